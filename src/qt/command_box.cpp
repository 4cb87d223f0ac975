#include "command_box.h"

#include "text.h"
#include "widget_events.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QTextBlock>
#include <cmath>

namespace lanyu::qt {

namespace {

// Keys that only move the caret and scroll the text, so a long page can be read, by eye
// or line by line with a screen reader. None of them is a command of the game.
bool scrolls(const QKeyEvent& event) {
    switch (event.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

// What a screen reader would hear of a text put in: the old text taken out, the new one
// put in, the caret moved. Readers speak these of the box in focus, so the replaced
// page came out as a run of blanks and then once more as the game's line.
bool tells_of_text(QAccessible::Event kind) {
    switch (kind) {
    case QAccessible::TextInserted:
    case QAccessible::TextRemoved:
    case QAccessible::TextUpdated:
    case QAccessible::TextCaretMoved:
    case QAccessible::TextSelectionChanged:
    case QAccessible::TextAttributeChanged:
    case QAccessible::TextColumnChanged:
        return true;
    default:
        return false;
    }
}

QObject* quiet_box = nullptr;
QAccessible::UpdateHandler passed_on = nullptr;

// Keeps the text events of `quiet_box` from the screen reader and passes every other on
// as it would have gone.
void quiet_text_events(QAccessibleEvent* event) {
    if (event->object() == quiet_box && tells_of_text(event->type())) return;
    QAccessible::installUpdateHandler(passed_on);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(quiet_text_events);
}

bool is_tab(const QKeyEvent& event) {
    return (event.key() == Qt::Key_Tab || event.key() == Qt::Key_Backtab) &&
           !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier));
}

} // namespace

CommandBox::CommandBox(ControlId id, WidgetEvents& events, QWidget* parent)
    : QPlainTextEdit(parent), id_(id), events_(events) {
    setReadOnly(true);
    // A caret the arrow keys move, line by line, which a screen reader follows.
    setTextInteractionFlags(Qt::TextSelectableByKeyboard);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Letters are commands here: an input method would hold them back as syllables.
    setAttribute(Qt::WA_InputMethodEnabled, false);
}

QVariant CommandBox::inputMethodQuery(Qt::InputMethodQuery query) const {
    // An input method asks the box with the focus whether it takes composed text before it
    // holds a key back, and a text box says yes whatever its attribute says: with ibus
    // running, the hero's commands came out as pinyin and never reached the game.
    if (query == Qt::ImEnabled) return false;
    return QPlainTextEdit::inputMethodQuery(query);
}

void CommandBox::show_text(std::string_view content) {
    // Setting the same text again would scroll the box back to its top.
    if (content == shown_) return;
    shown_ = content;
    quiet_box = this;
    passed_on = QAccessible::installUpdateHandler(quiet_text_events);
    setPlainText(display_text(content));
    // Reading starts at the top of what is new, or on the line that matters most.
    QTextCursor caret(document());
    caret.movePosition(QTextCursor::NextBlock, QTextCursor::MoveAnchor, reading_line_);
    setTextCursor(caret);
    ensureCursorVisible();
    QAccessible::installUpdateHandler(passed_on);
    quiet_box = nullptr;
}

int CommandBox::content_height() const {
    qreal text = 2 * document()->documentMargin();
    for (QTextBlock block = document()->firstBlock(); block.isValid(); block = block.next())
        text += blockBoundingRect(block).height();
    // The frame and margins around the text: what the box is taller than its text area.
    const int around = height() - viewport()->height();
    return static_cast<int>(std::ceil(text)) + around;
}

bool CommandBox::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // The menus' shortcuts win over the box; every other key comes as a key press.
        event->ignore();
        return true;
    }
    if (event->type() == QEvent::KeyPress) {
        // Tab is no command: it moves the focus, which the focus event reports.
        auto* key = static_cast<QKeyEvent*>(event);
        if (is_tab(*key)) {
            focusNextPrevChild(key->key() == Qt::Key_Tab);
            return true;
        }
    }
    return QPlainTextEdit::event(event);
}

void CommandBox::keyPressEvent(QKeyEvent* event) {
    if (scrolls(*event)) {
        QPlainTextEdit::keyPressEvent(event);
        return;
    }
    // Everything else is the game's, including Space, which would page the text down.
    event->accept();
    events_.key_pressed(id_, *event);
}

void CommandBox::focusInEvent(QFocusEvent* event) {
    QPlainTextEdit::focusInEvent(event);
    events_.focused(id_);
}

} // namespace lanyu::qt
