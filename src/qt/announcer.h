// The game's spoken lines in the window: handed to the screen reader, kept for the
// story log, and the last one ready to be said again.
//
// Up to Qt 6.7 a line is spoken by showing it in a widget whose accessible role is
// Notification, which screen readers read in full as it appears; from Qt 6.8 on, by
// an announcement event. Lines that come together (one key often makes several) are
// spoken as one, so none is cut off by the next and none is said twice.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <functional>

class QWidget;

namespace lanyu::qt {

class NotificationLabel;

class Announcer : public QObject {
public:
    // The notification widget lives in `window` (the main window's client area).
    explicit Announcer(QWidget& window);

    // A line of the game: spoken soon, once, and kept.
    void add(const QString& line);
    // Says the last spoken text again.
    void repeat();

    // Everything the game has said since the program started, in order.
    const QStringList& history() const { return history_; }
    // The text last handed to the screen reader, and how many times anything was.
    const QString& last_spoken() const { return last_spoken_; }
    int spoken_count() const { return spoken_count_; }
    // The widget that carries the line (its accessible role is Notification).
    QWidget& notification() const;

    // Called for every new line (the story log follows along).
    void on_line(std::function<void(const QString&)> listener) { listener_ = std::move(listener); }

private:
    void flush();
    void speak(const QString& text);

    NotificationLabel* label_;
    QTimer timer_;
    QStringList pending_;
    QStringList history_;
    QString last_spoken_;
    int spoken_count_ = 0;
    std::function<void(const QString&)> listener_;
};

} // namespace lanyu::qt
