// Chinese in a terminal: widths, wrapping at the edge, and full-width letters as commands.
#include "keys.h"
#include "text.h"

#include <gtest/gtest.h>

namespace lanyu::tty {
namespace {

TEST(TtyText, WidthsCountWideAndAmbiguousCharactersTwice) {
    struct Case {
        const char* text;
        int width;
    } cases[] = {
        {"abc", 3},  {"风云", 4},   {"，。：；", 8}, // full-width marks
        {"“…”", 6},  {"—", 2},      {"　", 2},       // ambiguous, ideographic space
        {"Ｆ１", 4}, {"X2；Y1", 6}, {"", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(text_width(c.text), c.width) << c.text;
}

TEST(TtyText, LinesWrapByDisplayWidthAndNeverCutAWideCharacter) {
    const std::string line = "风云一招长拳正中野狼，野狼似乎受了些轻伤。“风儿，快走！”他喊道……"
                             "ABC DEF 坐标：X12；Y34；Z6。";
    for (int width : {40, 39, 21, 20, 7, 3}) {
        const auto rows = wrap(line, width);
        std::string joined;
        for (const std::string& row : rows) {
            EXPECT_LE(text_width(row), width) << width << ": " << row;
            joined += row;
        }
        // Only the spaces a row was broken at go; every character stays, in order.
        std::string without_spaces;
        for (char ch : line)
            if (ch != ' ') without_spaces += ch;
        std::string joined_without;
        for (char ch : joined)
            if (ch != ' ') joined_without += ch;
        EXPECT_EQ(joined_without, without_spaces) << width;
    }
}

TEST(TtyText, ClosingMarksStayWithTheTextBeforeThem) {
    // Twenty wide characters fill a 40-column row exactly; the comma that follows may not
    // start the next row alone, so the character before it goes down with it.
    const std::string line = "一二三四五六七八九十一二三四五六七八九十，后面的话。";
    const auto rows = wrap(line, 40);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_NE(rows[1].rfind("，", 0), 0u) << rows[1];
    EXPECT_EQ(rows[1].rfind("十，", 0), 0u) << rows[1];
}

TEST(TtyText, ANameAtTheRightEdgeMovesWholeToTheNextRow) {
    // 39 columns used, then a two-column character: it cannot go in the last column.
    const std::string line = std::string(39, 'a') + "风云";
    const auto rows = wrap(line, 40);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(text_width(rows[0]), 39);
    EXPECT_EQ(rows[1], "风云");
}

TEST(TtyText, GameTextsSplitAtTheirLineBreaks) {
    EXPECT_EQ(split_lines("风云的家：\r\n东，街道\r\n\r\n坐标"),
              (std::vector<std::string>{"风云的家：", "东，街道", "", "坐标"}));
    EXPECT_EQ(split_lines("a\nb\rc\td"), (std::vector<std::string>{"a", "b", "c    d"}));
}

TEST(TtyKeys, FullWidthLettersTypedThroughAnInputMethodAreCommands) {
    TermKey full_f;
    full_f.ch = U'ｆ';
    EXPECT_EQ(typed_char(full_f), U'f');
    EXPECT_EQ(game_key(full_f), (KeyPress{'F', no_modifier}));
    TermKey full_space;
    full_space.ch = U'　';
    EXPECT_EQ(game_key(full_space), (KeyPress{key::space, no_modifier}));
    TermKey chinese;
    chinese.ch = U'风';
    EXPECT_EQ(typed_char(chinese), U'风');
    EXPECT_FALSE(game_key(chinese));
}

TermKey named(TermKey::Name name, unsigned modifiers = no_modifier, int number = 0) {
    TermKey key;
    key.name = name;
    key.modifiers = modifiers;
    key.number = number;
    return key;
}

TermKey typed(char32_t ch, unsigned modifiers = no_modifier) {
    TermKey key;
    key.ch = ch;
    key.modifiers = modifiers;
    return key;
}

TEST(TtyKeys, TerminalSequencesAreReadAsKeys) {
    using N = TermKey::Name;
    struct Case {
        std::string bytes;
        TermKey key;
    } cases[] = {
        {"f", typed(U'f')},
        {"风", typed(U'风')},
        {"\r", named(N::enter)},
        {"\x7f", named(N::backspace)},
        {"\t", named(N::tab)},
        {"\x1b[Z", named(N::tab, shift)},
        {"\x13", typed(U's', ctrl)},
        {"\x03", typed(U'c', ctrl)},
        {"\x1bOP", named(N::function, no_modifier, 1)},
        {"\x1b[15~", named(N::function, no_modifier, 5)},
        {"\x1b[24~", named(N::function, no_modifier, 12)},
        {"\x1b[1;2P", named(N::function, shift, 1)},
        {"\x1b[18;2~", named(N::function, shift, 7)},
        {"\x1b[[A", named(N::function, no_modifier, 1)}, // the Linux console
        {"\x1b[A", named(N::up)},
        {"\x1bOB", named(N::down)},
        {"\x1b[5~", named(N::page_up)},
        {"\x1b[6~", named(N::page_down)},
        {"\x1b[H", named(N::home)},
        {"\x1b[4~", named(N::end)},
        {"\x1b"
         "f",
         typed(U'f', alt)},
        {"\x1b\n", named(N::escape)},
    };
    for (const Case& c : cases) {
        KeyDecoder decoder;
        decoder.feed(c.bytes);
        EXPECT_EQ(decoder.next(true), c.key) << c.bytes;
    }
}

TEST(TtyKeys, AKeyCutBetweenTwoReadsWaitsForItsRest) {
    KeyDecoder decoder;
    const std::string wind = "风";
    decoder.feed(wind.substr(0, 1));
    EXPECT_FALSE(decoder.next());
    decoder.feed(wind.substr(1));
    EXPECT_EQ(decoder.next(), typed(U'风'));

    // Esc alone may start a sequence: held until more comes or nothing will.
    decoder.feed("\x1b");
    EXPECT_FALSE(decoder.next());
    decoder.feed("[B");
    EXPECT_EQ(decoder.next(), named(TermKey::Name::down));
    decoder.feed("\x1b");
    EXPECT_EQ(decoder.next(true), named(TermKey::Name::escape));
}

} // namespace
} // namespace lanyu::tty
