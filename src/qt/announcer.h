// The game's spoken lines in the window, handed to the screen reader. (The game keeps
// them for the story log and the repeat key itself.)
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

class QWidget;

namespace lanyu::qt {

class NotificationLabel;

class Announcer : public QObject {
public:
    // The notification widget lives in `window` (the main window's client area).
    explicit Announcer(QWidget& window);

    // A line of the game: spoken soon, once.
    void add(const QString& line);

    // The text last handed to the screen reader, and how many times anything was.
    const QString& last_spoken() const { return last_spoken_; }
    int spoken_count() const { return spoken_count_; }
    // The widget that carries the line (its accessible role is Notification).
    QWidget& notification() const;

private:
    void flush();
    void speak(const QString& text);

    NotificationLabel* label_;
    QTimer timer_;
    QStringList pending_;
    QString last_spoken_;
    int spoken_count_ = 0;
};

} // namespace lanyu::qt
