// The game's window with a real Chinese input method: run by run.sh on a private X server
// with a private D-Bus session and ibus with its pinyin engine, keys typed as real X key
// events (xdotool). Three things must hold:
//
// - a riddle's input box composes Chinese: pinyin typed into it becomes Chinese characters;
// - letters typed into the scene box reach the game as commands: the hero moves;
// - letters typed into the battle box reach the game as commands: the fight answers.
//
// Prints what it saw at each step; on failure a line starting with FAIL: says what was
// expected and what came instead, and the exit code is 1.
#include "program.h"
#include "script.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTest>
#include <QTimer>
#include <chrono>
#include <cstdio>
#include <functional>
#include <string>

namespace {

using lanyu::ControlId;
using namespace std::chrono_literals;

// How long ibus may take to reach the window after it starts: its engine loads its
// dictionary the first time it is asked, which a busy machine stretches.
constexpr auto input_method_start = 60s;
constexpr auto step_timeout = 5s;
// The riddle of chapter 2 whose answer is a four-character idiom, and its pinyin.
constexpr int idiom_riddle = 8;
constexpr const char* idiom_pinyin = "yangmeituqi";

bool failed = false;

void say(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
}

void fail(const std::string& line) {
    failed = true;
    say("FAIL: " + line);
}

bool wait_for(const std::function<bool()>& done, std::chrono::milliseconds timeout) {
    return QTest::qWaitFor(done, static_cast<int>(timeout.count()));
}

// Real key events from the X server, as a keyboard sends them, to the focused window.
bool xdotool(const QStringList& arguments) {
    QProcess tool;
    tool.start(QStringLiteral("xdotool"), arguments);
    if (!tool.waitForFinished(10000) || tool.exitCode() != 0) {
        say("xdotool " + arguments.join(u' ').toStdString() +
            " failed: " + tool.readAllStandardError().toStdString());
        return false;
    }
    return true;
}

bool type_keys(const QString& letters) {
    return xdotool(
        {QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), letters});
}

bool press_key(const QString& key) {
    return xdotool({QStringLiteral("key"), key});
}

// Makes a window the one that takes the keyboard: asked of the window system by Qt, and
// by xdotool when that is not enough.
bool focus_window(QWidget& window) {
    window.activateWindow();
    if (wait_for([&] { return window.isActiveWindow(); }, 3s)) return true;
    xdotool(
        {QStringLiteral("windowfocus"), QStringLiteral("--sync"), QString::number(window.winId())});
    return wait_for([&] { return window.isActiveWindow(); }, step_timeout);
}

bool has_chinese(const QString& text) {
    for (const QChar ch : text)
        if (ch.unicode() >= 0x4E00 && ch.unicode() <= 0x9FFF) return true;
    return false;
}

bool has_latin_letter(const QString& text) {
    for (const QChar ch : text)
        if ((ch >= u'a' && ch <= u'z') || (ch >= u'A' && ch <= u'Z')) return true;
    return false;
}

// Counts what reaches a widget: key presses, and the input method's composing events.
class Arrivals : public QObject {
public:
    int keys = 0;
    int compositions = 0;
    QStringList preedits;

    void watch(QWidget* widget) { widget->installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::KeyPress) ++keys;
        if (event->type() == QEvent::InputMethod) {
            ++compositions;
            const auto* composing = static_cast<QInputMethodEvent*>(event);
            if (!composing->preeditString().isEmpty()) preedits << composing->preeditString();
        }
        return QObject::eventFilter(watched, event);
    }
};

// The game's hooks of the script driver, for setting a game up.
class Setup final : public lanyu::script::Console {
public:
    explicit Setup(lanyu::qt::Program& program) : program_(program) {}

    void run(const std::string& line) {
        const auto parsed = lanyu::script::parse_script(line + "\n");
        const auto& commands = std::get<lanyu::script::Script>(parsed).commands;
        for (const auto& command : commands)
            lanyu::script::run_command(program_.game(), *this, command);
        program_.view().sync();
    }

    void queue(lanyu::script::Answer) override {}
    void emit(const std::string&) override {}

private:
    lanyu::qt::Program& program_;
};

// Answers every message box with OK as it opens, so the game's handlers go on.
void keep_answering_message_boxes(QObject& owner) {
    auto* timer = new QTimer(&owner);
    QObject::connect(timer, &QTimer::timeout, [] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            say("message: " + box->text().left(40).toStdString());
            box->accept();
        }
    });
    timer->start(100);
}

// Runs inside the riddle's input box: pinyin typed into its text field must come out as
// Chinese. Typing is tried again until ibus has reached the window.
void compose_in_riddle_box() {
    QInputDialog* dialog = nullptr;
    if (!wait_for(
            [&] {
                return (dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget()));
            },
            step_timeout)) {
        fail("the riddle's input box did not open");
        return;
    }
    auto* field = dialog->findChild<QLineEdit*>();
    if (!field || !focus_window(*dialog)) {
        fail("the riddle's input box did not take the keyboard");
        dialog->reject();
        return;
    }
    Arrivals arrivals;
    arrivals.watch(field);
    const auto give_up = std::chrono::steady_clock::now() + input_method_start;
    QString text;
    for (int attempt = 1; std::chrono::steady_clock::now() < give_up; ++attempt) {
        field->clear();
        field->setFocus();
        type_keys(QString::fromLatin1(idiom_pinyin));
        // The first candidate is taken with Space once the engine has shown it.
        wait_for([&] { return !arrivals.preedits.isEmpty(); }, 2s);
        press_key(QStringLiteral("space"));
        wait_for([&] { return has_chinese(field->text()); }, step_timeout);
        text = field->text();
        if (has_chinese(text)) break;
        say("attempt " + std::to_string(attempt) + ": the box holds '" + text.toStdString() +
            "'; ibus is not composing yet");
        QTest::qWait(1000);
    }
    say("riddle box: typed " + std::string(idiom_pinyin) + " and Space, composing '" +
        arrivals.preedits.value(arrivals.preedits.size() - 1).toStdString() + "', holds '" +
        text.toStdString() + "'");
    if (!has_chinese(text) || has_latin_letter(text))
        fail("the riddle's box did not compose Chinese from pinyin within " +
             std::to_string(input_method_start.count()) + " s; it holds '" + text.toStdString() +
             "' (is ibus running with the libpinyin engine, and QT_IM_MODULE=ibus?)");
    dialog->accept();
}

// Letters into a command box, one at a time until `reached` comes true: each must arrive
// as a key press, none as composition.
bool letters_reach(lanyu::qt::GameView& view, ControlId box, const QString& letters,
                   const std::function<bool()>& reached, const std::string& what) {
    const std::string name(lanyu::control_name(box));
    auto* widget = static_cast<QPlainTextEdit*>(view.widget(box));
    QWidget& window = view.window(lanyu::WindowId::MainWindow);
    if (!focus_window(window) || !wait_for([&] { return widget->hasFocus(); }, step_timeout)) {
        fail(name + " did not take the keyboard");
        return false;
    }
    Arrivals arrivals;
    arrivals.watch(widget);
    QString typed;
    bool done = false;
    for (const QChar letter : letters) {
        typed += letter;
        type_keys(letter);
        wait_for([&] { return arrivals.keys + arrivals.compositions >= typed.size(); },
                 step_timeout);
        if ((done = reached())) break;
    }
    say(name + ": typed " + typed.toStdString() + ", " + std::to_string(arrivals.keys) +
        " key presses arrived, " + std::to_string(arrivals.compositions) +
        " composing events; it shows '" +
        widget->toPlainText().left(30).replace(u'\n', u' ').toStdString() + "'");
    if (arrivals.compositions > 0)
        fail("the input method composed in " + name + ": its letters are commands");
    if (!done) fail("letters typed into " + name + " did not " + what);
    return done && arrivals.compositions == 0;
}

void run(lanyu::qt::Program& program) {
    lanyu::qt::GameView& view = program.view();
    const lanyu::GameState& state = program.game().state;
    Setup setup(program);
    if (!focus_window(view.window(lanyu::WindowId::MainWindow))) {
        fail("the main window never took the keyboard");
        return;
    }
    // A new game, moved on to chapter 2, which has riddles with Chinese answers.
    for (const char* line : {"menu 进入新游戏(&N)", "click 确定按钮", "key 情节编辑框 Esc",
                             "call chapter_reward", "key 情节编辑框 Esc"})
        setup.run(line);
    if (state.chapter != 2 || view.game().ui.focus().control != ControlId::文字编辑框) {
        fail("the set-up did not reach chapter 2's scene box");
        return;
    }

    QTimer::singleShot(0, [] { compose_in_riddle_box(); });
    setup.run("call ask_riddle " + std::to_string(idiom_riddle));
    if (failed) return;
    say(state.progress_1 > 0
            ? "the game took the composed answer as right"
            : "the game took the composed answer (another candidate than the riddle's)");

    const int x = state.pos_x, y = state.pos_y;
    letters_reach(
        view, ControlId::文字编辑框, QStringLiteral("efsc"),
        [&] { return state.pos_x != x || state.pos_y != y; }, "move the hero");

    setup.run("set hero.battle_skills.1 1");
    setup.run("call start_encounter 11");
    setup.run("focus 战斗编辑框");
    if (state.in_battle != 1) {
        fail("the set-up did not start a fight");
        return;
    }
    const std::string line = state.battle_lines[1];
    letters_reach(
        view, ControlId::战斗编辑框, QStringLiteral("u"),
        [&] { return state.battle_lines[1] != line; }, "answer in the fight");
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    lanyu::qt::configure_application(app);
    if (QGuiApplication::platformName() != QStringLiteral("xcb")) {
        say("FAIL: this probe needs an X server (QT_QPA_PLATFORM=xcb), not " +
            QGuiApplication::platformName().toStdString());
        return 1;
    }
    say("input method module: " + qEnvironmentVariable("QT_IM_MODULE").toStdString());
    lanyu::qt::Program program;
    keep_answering_message_boxes(program.view().window(lanyu::WindowId::MainWindow));
    QTimer watchdog;
    QObject::connect(&watchdog, &QTimer::timeout, [] {
        say("FAIL: the probe did not finish within 180 s");
        std::fflush(stdout);
        std::_Exit(1);
    });
    watchdog.start(180000);
    QTimer::singleShot(0, [&] {
        run(program);
        say(failed ? "input method: FAILED" : "input method: passed");
        QCoreApplication::exit(failed ? 1 : 0);
    });
    return app.exec();
}
