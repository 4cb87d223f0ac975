// Key latency: the game's program exactly as lanyu builds it, a new game, and then steps
// typed into the scene box, east into the street and west back home, each timed from the
// key press until the frame that paints the new scene text has been drawn. Prints the
// median, the 99th percentile and the slowest step against one frame at 60 Hz, and the
// same for the main thread's processor time, which other programs on a busy machine do
// not stretch.
//
//   lanyu_key_latency_probe [STEPS]        (default 1000)
//
// Exits 1, naming the step, when a key paints no new scene text within two seconds.
#include "program.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace {

using lanyu::ControlId;
using Clock = std::chrono::steady_clock;

constexpr double frame_ms = 1000.0 / 60.0;

double thread_cpu_ms() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

struct Spread {
    double median, p99, max;
};

Spread spread(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    const auto at = [&](double share) {
        return times[std::min(times.size() - 1, static_cast<std::size_t>(share * times.size()))];
    };
    return {at(0.5), at(0.99), times.back()};
}

class KeyLatency : public QObject {
public:
    KeyLatency(lanyu::qt::GameView& view, int steps)
        : view_(view), box_(static_cast<QPlainTextEdit*>(view.widget(ControlId::文字编辑框))),
          steps_(steps) {
        box_->viewport()->installEventFilter(this);
        stalled_.setSingleShot(true);
        connect(&stalled_, &QTimer::timeout, this, [this] {
            std::printf("FAIL: step %zu painted no new scene text within 2 s; the focus is on "
                        "%s\n",
                        times_ms_.size() + 1,
                        lanyu::control_name(view_.game().ui.focus().control).data());
            QCoreApplication::exit(1);
        });
    }

    void press() {
        before_ = box_->toPlainText();
        waiting_ = true;
        stalled_.start(2000);
        const Qt::Key key = times_ms_.size() % 2 == 0 ? Qt::Key_F : Qt::Key_S;
        pressed_ = Clock::now();
        pressed_cpu_ms_ = thread_cpu_ms();
        // Through the window, as the platform delivers a key: shortcuts first, then the
        // widget with the focus.
        QTest::keyClick(view_.window(lanyu::WindowId::MainWindow).windowHandle(), key);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && waiting_ && box_->toPlainText() != before_) {
            waiting_ = false;
            // The rest of the window is painted in the same pass; the frame is done when
            // a queued call runs.
            QTimer::singleShot(0, this, [this] { frame_done(); });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void frame_done() {
        stalled_.stop();
        times_ms_.push_back(
            std::chrono::duration<double, std::milli>(Clock::now() - pressed_).count());
        cpu_ms_.push_back(thread_cpu_ms() - pressed_cpu_ms_);
        if (static_cast<int>(times_ms_.size()) < steps_) {
            QTimer::singleShot(0, this, [this] { press(); });
            return;
        }
        report();
        QCoreApplication::exit(0);
    }

    void report() {
        const Spread wall = spread(times_ms_), cpu = spread(cpu_ms_);
        const auto within = std::count_if(times_ms_.begin(), times_ms_.end(),
                                          [](double ms) { return ms <= frame_ms; });
        std::printf("key_to_paint steps %zu median_ms %.2f p99_ms %.2f max_ms %.2f frame_ms %.1f "
                    "within_one_frame %.1f%%\n",
                    times_ms_.size(), wall.median, wall.p99, wall.max, frame_ms,
                    100.0 * static_cast<double>(within) / static_cast<double>(times_ms_.size()));
        std::printf("main_thread_cpu median_ms %.2f p99_ms %.2f max_ms %.2f\n", cpu.median, cpu.p99,
                    cpu.max);
    }

    lanyu::qt::GameView& view_;
    QPlainTextEdit* box_;
    int steps_;
    QTimer stalled_;
    QString before_;
    bool waiting_ = false;
    Clock::time_point pressed_;
    double pressed_cpu_ms_ = 0;
    std::vector<double> times_ms_;
    std::vector<double> cpu_ms_;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    lanyu::qt::configure_application(app);
    const int steps = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1000;
    lanyu::qt::Program program;
    lanyu::qt::GameView& view = program.view();

    // A new game as the player starts one: 进入新游戏, 确定, and Esc on the opening pages.
    view.action(lanyu::MenuId::进入新游戏)->trigger();
    static_cast<QAbstractButton*>(view.widget(ControlId::确定按钮))->click();
    QTest::keyClick(view.widget(ControlId::情节编辑框), Qt::Key_Escape);
    if (view.game().ui.focus().control != ControlId::文字编辑框) {
        std::printf("FAIL: the new game did not reach the scene box; the focus is on %s\n",
                    lanyu::control_name(view.game().ui.focus().control).data());
        return 1;
    }
    KeyLatency probe(view, steps);
    QTimer::singleShot(0, &probe, [&] { probe.press(); });
    return app.exec();
}
