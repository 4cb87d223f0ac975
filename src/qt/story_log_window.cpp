#include "story_log_window.h"

#include "announcer.h"
#include "placement.h"
#include "text.h"
#include "ui/story_log.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QTextBlock>
#include <QVBoxLayout>

namespace lanyu::qt {

namespace {

// How often an open log looks for new lines: a message box adds one without a word.
constexpr int follow_ms = 200;

} // namespace

StoryLogWindow::StoryLogWindow(const StoryLog& log, Announcer& announcer, QMenu& help_menu,
                               std::function<void(KeyPress)> listening_key)
    : QWidget(nullptr, Qt::Window), log_(log), announcer_(announcer), search_(new QLineEdit(this)),
      text_(new QPlainTextEdit(this)),
      // The menu hangs from the main window's menu bar.
      anchor_(help_menu.parentWidget() ? help_menu.parentWidget()->window() : nullptr) {
    setWindowTitle(QStringLiteral("剧情记录"));
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(560, 420);
    auto* label = new QLabel(QStringLiteral("查找(&F)："), this);
    label->setBuddy(search_);
    search_->setAccessibleName(QStringLiteral("查找"));
    search_->setAccessibleDescription(QStringLiteral(
        "输入要找的字，回车从最新的一句往前找并读出找到的一句，再按回车接着找，Esc键关闭。"));
    text_->setReadOnly(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    text_->setAccessibleName(QStringLiteral("剧情记录"));
    text_->setAccessibleDescription(
        QStringLiteral("游戏说过的每一句话和每个提示框，最新的在最后。上下方向键逐行阅读，回车接着"
                       "查找，Esc键关闭。"));
    text_->installEventFilter(this);
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(search_);
    layout->addLayout(row);
    layout->addWidget(text_);
    setTabOrder(text_, search_);
    QObject::connect(search_, &QLineEdit::returnPressed, this, [this] { find_next(); });

    // Followed only while open: a hidden log would only send the screen reader the moves
    // of its caret.
    follow_timer_.setInterval(follow_ms);
    QObject::connect(&follow_timer_, &QTimer::timeout, this, [this] {
        if (isVisible())
            follow();
        else
            follow_timer_.stop();
    });

    help_menu.addSeparator();
    where_action_ = help_menu.addAction(QStringLiteral("我在哪里(&W)"));
    where_action_->setShortcut(QKeySequence(Qt::Key_F7));
    open_action_ = help_menu.addAction(QStringLiteral("剧情记录(&L)"));
    open_action_->setShortcut(QKeySequence(Qt::Key_F8));
    repeat_action_ = help_menu.addAction(QStringLiteral("重复上一句(&R)"));
    repeat_action_->setShortcut(QKeySequence(Qt::Key_F9));
    for (QAction* action : {where_action_, open_action_, repeat_action_}) {
        // Every window of the game answers them, this one too.
        action->setShortcutContext(Qt::ApplicationShortcut);
    }
    QObject::connect(open_action_, &QAction::triggered, this, [this] { open(); });
    QObject::connect(repeat_action_, &QAction::triggered, this, [listening_key] {
        listening_key({key::function(9), no_modifier});
    });
    QObject::connect(where_action_, &QAction::triggered, this, [listening_key] {
        listening_key({key::function(7), no_modifier});
    });
}

void StoryLogWindow::follow() {
    if (shown_end_ < log_.first()) {
        // Lines dropped off the top of the game's log since: start the text afresh.
        text_->clear();
        shown_end_ = log_.first();
    }
    for (; shown_end_ < log_.end(); ++shown_end_)
        text_->appendPlainText(to_qstring(log_.line(shown_end_)));
}

void StoryLogWindow::open() {
    if (!isVisible()) {
        text_->clear();
        shown_end_ = log_.first();
        follow();
        // Over the middle of the game's window, as its other windows open.
        if (anchor_ && anchor_->isVisible()) centre_over(*this, *anchor_);
        follow_timer_.start();
    }
    show();
    raise();
    activateWindow();
    text_->moveCursor(QTextCursor::End);
    text_->moveCursor(QTextCursor::StartOfBlock);
    text_->setFocus(Qt::OtherFocusReason);
}

bool StoryLogWindow::find_next() {
    const QString wanted = search_->text();
    if (wanted.isEmpty()) return false;
    // From the newest line back, as a player looks for what happened last: a new search
    // starts below the last line, each Enter goes one find further back, and past the
    // oldest it starts at the newest again.
    const auto from_the_end = [this] {
        QTextCursor end = text_->textCursor();
        end.movePosition(QTextCursor::End);
        text_->setTextCursor(end);
    };
    if (!text_->textCursor().hasSelection()) from_the_end();
    if (!text_->find(wanted, QTextDocument::FindBackward)) {
        from_the_end();
        if (!text_->find(wanted, QTextDocument::FindBackward)) {
            announcer_.add(QStringLiteral("没有找到“") + wanted + QStringLiteral("”。"));
            return false;
        }
    }
    // The whole line is what the player is looking for, not the word he typed.
    announcer_.add(text_->textCursor().block().text());
    return true;
}

bool StoryLogWindow::eventFilter(QObject* watched, QEvent* event) {
    // Enter in the text finds the next line as it does in the search field.
    if (watched == text_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            key->modifiers() == Qt::NoModifier && !search_->text().isEmpty()) {
            find_next();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void StoryLogWindow::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace lanyu::qt
