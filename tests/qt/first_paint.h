// Ends the application once its window has drawn its first frame, the end of start-up as
// the player sees it, and prints the moment it happened.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <ctime>

// The wall clock in nanoseconds, for a measuring script to set against the moment it
// started the process.
inline long long wall_clock_ns() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

class QuitOnFirstPaint : public QObject {
public:
    explicit QuitOnFirstPaint(QWidget& window) : QObject(&window), window_(window) {
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A window whose children cover it is never painted itself; its children are.
        auto* widget = qobject_cast<QWidget*>(watched);
        if (event->type() == QEvent::Paint && !seen_ && widget && widget->window() == &window_) {
            seen_ = true;
            // Every widget of the window is painted in this one pass and the frame handed
            // to the screen at its end; a queued call runs once that is done.
            QTimer::singleShot(0, this, [] {
                std::printf("first_paint_ns %lld\n", wall_clock_ns());
                std::fflush(stdout);
                // exit, not quit: quit would offer the game's main window a close event,
                // which the game answers by asking the player.
                QCoreApplication::exit(0);
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
    bool seen_ = false;
};
