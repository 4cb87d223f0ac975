/*
 * Translates between Qt key values and the game's key codes in both directions. Letters and digits
 * pass through unchanged, F1 to F12 move by their offset from F1, and the remaining keys go
 * through one shared table. game_key also adds the Shift, Ctrl and Alt bits, typed_characters
 * keeps only printable text, and key_sequence turns a game key into a menu shortcut.
 */
#include "keys.h"

#include <QKeyEvent>

namespace lanyu::qt {

namespace {

// clang-format off
// Qt key                  game key code
constexpr std::pair<int, int> named_keys[] = {
    {Qt::Key_Escape,       key::escape},
    {Qt::Key_Return,       key::enter},
    {Qt::Key_Enter,        key::enter},     // the keypad's Enter
    {Qt::Key_Backspace,    key::backspace},
    {Qt::Key_Space,        key::space},
    {Qt::Key_Tab,          key::tab},
    {Qt::Key_Backtab,      key::tab},       // Shift+Tab
};
// clang-format on

std::optional<int> game_code(int qt_key) {
    // Letters and digits have the same codes on both sides (upper-case ASCII).
    if ((qt_key >= Qt::Key_A && qt_key <= Qt::Key_Z) ||
        (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9))
        return qt_key;
    // The offset from F1 carries over, so Qt::Key_F5 gives key::f1 + 4.
    if (qt_key >= Qt::Key_F1 && qt_key <= Qt::Key_F12) return key::f1 + (qt_key - Qt::Key_F1);
    for (const auto& [qt, game] : named_keys)
        if (qt == qt_key) return game;
    return std::nullopt;
}

std::optional<int> qt_key(int code) {
    if ((code >= 'A' && code <= 'Z') || (code >= '0' && code <= '9')) return code;
    if (code >= key::f1 && code <= key::f12) return Qt::Key_F1 + (code - key::f1);
    // The first matching row wins, so key::enter gives Qt::Key_Return and key::tab gives
    // Qt::Key_Tab, never the keypad Enter or Backtab.
    for (const auto& [qt, game] : named_keys)
        if (game == code) return qt;
    return std::nullopt;
}

} // namespace

std::optional<KeyPress> game_key(const QKeyEvent& event) {
    auto code = game_code(event.key());
    if (!code) return std::nullopt;
    KeyPress press{*code, no_modifier};
    const Qt::KeyboardModifiers held = event.modifiers();
    // Backtab already means Shift+Tab, so Shift is set even when the event's modifiers leave it
    // out.
    if (held & Qt::ShiftModifier || event.key() == Qt::Key_Backtab) press.modifiers |= shift;
    if (held & Qt::ControlModifier) press.modifiers |= ctrl;
    if (held & Qt::AltModifier) press.modifiers |= alt;
    return press;
}

std::u32string typed_characters(const QKeyEvent& event) {
    // A Ctrl or Alt chord counts only as a command and types nothing.
    if (event.modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return {};
    std::u32string typed;
    for (char32_t ch : event.text().toUcs4())
        if (ch >= 0x20 && ch != 0x7F && !(ch >= 0x80 && ch < 0xA0)) typed += ch;
    return typed;
}

QKeySequence key_sequence(KeyPress key) {
    auto qt = qt_key(key.code);
    // A code with no Qt key gives an empty sequence, which shows as no shortcut.
    if (!qt) return {};
    Qt::KeyboardModifiers held;
    if (key.modifiers & shift) held |= Qt::ShiftModifier;
    if (key.modifiers & ctrl) held |= Qt::ControlModifier;
    if (key.modifiers & alt) held |= Qt::AltModifier;
    return QKeySequence(QKeyCombination(held, static_cast<Qt::Key>(*qt)));
}

} // namespace lanyu::qt
