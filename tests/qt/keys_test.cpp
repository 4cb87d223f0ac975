// Qt's key events as the game's keys, typed characters, shortcuts and Alt letters.
#include "keys.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

namespace lanyu::qt {
namespace {

// Builds a plain key press; the typed text defaults to empty, so the key-code cases below depend
// only on the key and the modifiers held.
QKeyEvent press(int qt_key, Qt::KeyboardModifiers held = Qt::NoModifier, const QString& text = {}) {
    return QKeyEvent(QEvent::KeyPress, qt_key, held, text);
}

// game_key turns a Qt key and its modifiers into the game's KeyPress; an empty optional means the
// game gets no key down at all. For example, Qt reports Shift+Tab as Key_Backtab, and that is
// expected back as tab with shift.
TEST(QtKeys, KeyEventsBecomeTheGamesKeyCodes) {
    struct Case {
        int qt_key;
        Qt::KeyboardModifiers held;
        std::optional<KeyPress> expected;
    };
    const Case cases[] = {
        {Qt::Key_F, Qt::NoModifier, KeyPress{'F', no_modifier}},
        {Qt::Key_F, Qt::ShiftModifier, KeyPress{'F', shift}},
        {Qt::Key_7, Qt::NoModifier, KeyPress{'7', no_modifier}},
        // A keypad digit is the digit; the keypad flag is not a modifier of the game's.
        {Qt::Key_1, Qt::KeypadModifier, KeyPress{'1', no_modifier}},
        {Qt::Key_F1, Qt::NoModifier, KeyPress{key::f1, no_modifier}},
        {Qt::Key_F12, Qt::NoModifier, KeyPress{key::f12, no_modifier}},
        {Qt::Key_F7, Qt::ShiftModifier, KeyPress{key::function(7), shift}},
        {Qt::Key_S, Qt::ControlModifier, KeyPress{'S', ctrl}},
        {Qt::Key_F, Qt::AltModifier, KeyPress{'F', alt}},
        {Qt::Key_Escape, Qt::NoModifier, KeyPress{key::escape, no_modifier}},
        {Qt::Key_Return, Qt::NoModifier, KeyPress{key::enter, no_modifier}},
        {Qt::Key_Enter, Qt::KeypadModifier, KeyPress{key::enter, no_modifier}},
        {Qt::Key_Backspace, Qt::NoModifier, KeyPress{key::backspace, no_modifier}},
        {Qt::Key_Space, Qt::NoModifier, KeyPress{key::space, no_modifier}},
        {Qt::Key_Tab, Qt::NoModifier, KeyPress{key::tab, no_modifier}},
        {Qt::Key_Backtab, Qt::NoModifier, KeyPress{key::tab, shift}},
        // Keys the game has no code for are not reported as key downs.
        {Qt::Key_Left, Qt::NoModifier, std::nullopt},
        {Qt::Key_Comma, Qt::NoModifier, std::nullopt},
        {Qt::Key_F13, Qt::NoModifier, std::nullopt},
        {Qt::Key_Shift, Qt::ShiftModifier, std::nullopt},
    };
    // Each case is built without text, so a typed character can never stand in for the key code.
    for (const Case& c : cases) {
        const QKeyEvent event = press(c.qt_key, c.held);
        // The Qt key is printed in hex so a failing case can be matched against Qt's key
        // constants.
        EXPECT_EQ(game_key(event), c.expected) << "Qt key " << std::hex << c.qt_key;
    }
}

// typed_characters keeps the printable text of a press. Anything typed with Ctrl or Alt held, and
// control characters such as return, escape, backspace, tab and delete, give an empty string,
// while a full-width comma still counts.
TEST(QtKeys, OnlyPrintableCharactersTypedWithoutCtrlOrAltCount) {
    struct Case {
        Qt::KeyboardModifiers held;
        QString text;
        std::u32string expected;
    };
    const Case cases[] = {
        {Qt::NoModifier, "f", U"f"},        {Qt::ShiftModifier, "F", U"F"},
        {Qt::NoModifier, " ", U" "},        {Qt::NoModifier, "，", U"，"},
        {Qt::ControlModifier, "\x13", U""}, {Qt::AltModifier, "f", U""},
        {Qt::NoModifier, "\r", U""},        {Qt::NoModifier, "\x1b", U""},
        {Qt::NoModifier, "\b", U""},        {Qt::NoModifier, "\t", U""},
        {Qt::NoModifier, "\x7f", U""},
    };
    for (const Case& c : cases) {
        // Key_unknown leaves only the text and modifiers to decide each case.
        const QKeyEvent event = press(Qt::Key_unknown, c.held, c.text);
        EXPECT_EQ(typed_characters(event), c.expected) << c.text.toStdString();
    }
}

// key_sequence turns a game key into a menu shortcut; a code the game has no key for gives an
// empty sequence.
TEST(QtKeys, MenuShortcutsReadAsQtKeySequences) {
    EXPECT_EQ(key_sequence({key::function(7), shift}), QKeySequence("Shift+F7"));
    EXPECT_EQ(key_sequence({'S', ctrl}), QKeySequence("Ctrl+S"));
    EXPECT_EQ(key_sequence({key::f1, no_modifier}), QKeySequence("F1"));
    EXPECT_EQ(key_sequence({key::escape, no_modifier}), QKeySequence("Esc"));
    EXPECT_TRUE(key_sequence({0x25, no_modifier}).isEmpty()); // no such key of the game's
}

// mnemonic_letter returns the letter after a single ampersand, upper-cased ('s' gives 'S'). A
// doubled ampersand is a literal and is skipped, so "R&&D (&B)" gives 'B'. No ampersand, or a
// trailing one with nothing after it, gives 0.
TEST(QtKeys, TheAltLetterOfACaption) {
    EXPECT_EQ(mnemonic_letter("服用(&F)"), 'F');
    EXPECT_EQ(mnemonic_letter("升级提示(&s)"), 'S');
    EXPECT_EQ(mnemonic_letter("全部不选 (&X)"), 'X');
    EXPECT_EQ(mnemonic_letter("R&&D (&B)"), 'B');
    EXPECT_EQ(mnemonic_letter("个人信息"), 0);
    EXPECT_EQ(mnemonic_letter("尾巴&"), 0);
}

} // namespace
} // namespace lanyu::qt
