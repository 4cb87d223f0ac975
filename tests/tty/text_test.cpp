// Chinese in a terminal: widths, wrapping at the edge, and full-width letters as commands.
#include "keys.h"
#include "text.h"

#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>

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

TEST(TtyText, ADocumentIsReflowedToTheScreensWidth) {
    const std::vector<std::string> document = {
        "标题",
        "====",
        "",
        "甲乙丙丁戊己庚辛壬癸甲乙丙丁戊己庚辛壬癸甲乙丙丁戊己庚辛壬癸",
        "子丑寅卯。",
        "短的一行。",
        "　　场景框　　显示主角所在的地点、四周和上下能看到的地方、主角面朝的方向",
        "　　　　　　　和坐标。",
        "　　情节框　　剧情和对话。",
        "　・走不过去时主角仍会转身，只是原地不动，并有一声碰壁的声音；有些地方要",
        "　　等剧情。",
        "　种族　　　体格　悟性",
        "　人族　　　 10　  17",
        "1. 第一项。",
        "2. 下一项，写得比较长，长到一行放不下。",
    };
    // The prose joined and filled; a short line ends its paragraph. A label's gap closes
    // where it is deeper than half the screen, and its later rows hang under the text;
    // a bullet's under the text past the bullet. A table's rows and the items stand apart.
    const std::vector<std::pair<std::size_t, std::string>> expected = {
        {0, "标题"},
        {1, "===="},
        {2, ""},
        {3, "甲乙丙丁戊己庚辛壬癸甲乙"},
        {3, "丙丁戊己庚辛壬癸甲乙丙丁"},
        {3, "戊己庚辛壬癸子丑寅卯。"},
        {5, "短的一行。"},
        {6, "　　场景框　显示主角所在"},
        {6, "　　　的地点、四周和上下"},
        {6, "　　　能看到的地方、主角"},
        {6, "　　　面朝的方向和坐标。"},
        {8, "　　情节框　剧情和对话。"},
        {9, "　・走不过去时主角仍会转"},
        {9, "　　身，只是原地不动，并"},
        {9, "　　有一声碰壁的声音；有"},
        {9, "　　些地方要等剧情。"},
        {11, "　种族　　　体格　悟性"},
        {12, "　人族　　　 10　  17"},
        {13, "1. 第一项。"},
        {14, "2. 下一项，写得比较长，"},
        {14, "　长到一行放不下。"},
    };
    EXPECT_EQ(reflow(document, 24), expected);
    // Wider, the label keeps its gap and the text its column.
    std::vector<std::string> wide;
    for (auto& [line, row] : reflow(document, 60))
        if (line == 6) wide.push_back(row);
    EXPECT_EQ(wide, (std::vector<std::string>{
                        "　　场景框　　显示主角所在的地点、四周和上下能看到的地方、主",
                        "　　　　　　　角面朝的方向和坐标。",
                    }));
}

// The game's own two documents, at the widths a terminal plays at: every row fits, and
// every character is kept, in order.
TEST(TtyText, TheHelpDocumentsFitEveryWidthWhole) {
    auto visible = [](std::string_view text) {
        std::string out;
        for (char32_t ch : to_u32(text))
            if (ch != U' ' && ch != U'\u3000' && ch != U'\n' && ch != U'\r') append_utf8(out, ch);
        return out;
    };
    for (const char* name : {"readme.txt", "instruction.txt"}) {
        std::ifstream in(std::string(LANYU_DATA_DIR) + "/" + name);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        ASSERT_FALSE(text.empty()) << name;
        const auto lines = split_lines(text);
        for (int width : {80, 40, 23}) {
            std::string joined;
            std::size_t previous = 0;
            for (const auto& [line, row] : reflow(lines, width)) {
                EXPECT_LE(text_width(row), width) << name << " at " << width << ": " << row;
                EXPECT_GE(line, previous) << name << " at " << width << ": " << row;
                previous = line;
                joined += row;
            }
            const std::string shown = visible(joined);
            const std::string written = visible(text);
            const auto differ =
                std::mismatch(shown.begin(), shown.end(), written.begin(), written.end());
            EXPECT_TRUE(differ.first == shown.end() && differ.second == written.end())
                << name << " at " << width << " differs at byte " << differ.first - shown.begin();
        }
    }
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
