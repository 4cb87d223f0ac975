// Ends the application once anything in a window has been painted for the first time,
// the end of start-up as the player sees it, and prints the moment it happened.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <cstdio>
#include <ctime>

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
            // The wall clock, for the measuring script to set against the moment it
            // started the process.
            timespec now{};
            clock_gettime(CLOCK_REALTIME, &now);
            std::printf("first_paint_ns %lld\n", now.tv_sec * 1000000000LL + now.tv_nsec);
            std::fflush(stdout);
            // exit, not quit: quit would offer the game's main window a close event, which
            // the game answers by asking the player. Leaving from inside the paint also
            // leaves whatever the event loop holds queued after it.
            QCoreApplication::exit(0);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QWidget& window_;
    bool seen_ = false;
};
