// The story log: every line the game has said since the program started (story pages,
// places, blows) in a read-only window, read and searched from the keyboard; and the
// key that says the last line again. Both are items of the 帮助 menu.
#pragma once

#include <QWidget>

class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QAction;

namespace lanyu::qt {

class Announcer;

class StoryLog : public QWidget {
public:
    StoryLog(Announcer& announcer, QMenu& help_menu);

    // Shows the log with the caret on its newest line.
    void open();
    // Finds the next line holding the search text, from the caret on, wrapping round.
    bool find_next();

    QPlainTextEdit& text() const { return *text_; }
    QLineEdit& search() const { return *search_; }
    QAction& open_action() const { return *open_action_; }
    QAction& repeat_action() const { return *repeat_action_; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    Announcer& announcer_;
    QLineEdit* search_;
    QPlainTextEdit* text_;
    QWidget* anchor_; // the window the log opens centred on
    QAction* open_action_;
    QAction* repeat_action_;
};

} // namespace lanyu::qt
