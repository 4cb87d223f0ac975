// The game's multi-line boxes: read-only text whose typed keys are commands, never text.
#pragma once

#include "ui/ids.h"

#include <QPlainTextEdit>
#include <string>
#include <string_view>

namespace lanyu::qt {

class WidgetEvents;

class CommandBox : public QPlainTextEdit {
public:
    CommandBox(ControlId id, WidgetEvents& events, QWidget* parent);

    // A new text from the game, put in without a word to the screen reader: the game says
    // what is new in it (the page, the place, the blow), once. The caret rests on
    // `reading_line`, the line a listener coming back to the box meets first.
    void show_text(std::string_view content);
    void set_reading_line(int line) { reading_line_ = line; }
    // The height the box needs to show its whole text at its present width, frame included.
    int content_height() const;

    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    ControlId id_;
    WidgetEvents& events_;
    std::string shown_;
    int reading_line_ = 0;
};

} // namespace lanyu::qt
