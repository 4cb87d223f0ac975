// The story log in a window: every line the game has said and every message box it has
// shown (the game keeps them), read and searched from the keyboard. Its menu items and
// the where-am-I and repeat keys hang in the 帮助 menu and answer in every window.
#pragma once

#include "ui/keys.h"

#include <QTimer>
#include <QWidget>
#include <cstddef>
#include <functional>

class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QAction;

namespace lanyu {
class StoryLog;
}

namespace lanyu::qt {

class Announcer;

class StoryLogWindow : public QWidget {
public:
    // `listening_key` hands F7 and F9 to the game.
    StoryLogWindow(const StoryLog& log, Announcer& announcer, QMenu& help_menu,
                   std::function<void(KeyPress)> listening_key);

    // Shows the log with the caret on its newest line.
    void open();
    // Finds the next line holding the search text, going back from the newest line and
    // round again, and says the line found.
    bool find_next();

    QPlainTextEdit& text() const { return *text_; }
    QLineEdit& search() const { return *search_; }
    QAction& open_action() const { return *open_action_; }
    QAction& repeat_action() const { return *repeat_action_; }
    QAction& where_action() const { return *where_action_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Appends the lines the game has kept since the window last looked.
    void follow();

    const StoryLog& log_;
    Announcer& announcer_;
    QLineEdit* search_;
    QPlainTextEdit* text_;
    QWidget* anchor_; // the window the log opens centred on
    QAction* open_action_;
    QAction* repeat_action_;
    QAction* where_action_;
    QTimer follow_timer_;
    std::size_t shown_end_ = 0; // the log's lines up to here are in the text
};

} // namespace lanyu::qt
