// The terminal session driven through a screen of the test's own: what the game shows
// lands in the transcript once and in order, the keys reach the game as the window's do,
// and dialogs are questions answered from the keyboard.
#include "party/lists.h"
#include "session.h"
#include "text.h"
#include "tty_host.h"

#include <deque>
#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace lanyu::tty {
namespace {

using Name = TermKey::Name;

// Keys from a queue; when they run out the terminal has gone away.
class FakeScreen final : public Screen {
public:
    std::deque<Input> inputs;
    Frame last;
    int shows = 0;

    // Each page shown: its first row, its status line, the row the cursor is on.
    struct Page {
        std::string first;
        std::string status;
        std::string at_cursor;
    };
    std::vector<Page> pages;

    void show(const Frame& frame) override {
        last = frame;
        ++shows;
        if (!frame.page) return;
        const auto& rows = *frame.page;
        pages.push_back({rows.empty() ? "" : rows.front(), frame.status,
                         frame.page_cursor < rows.size() ? rows[frame.page_cursor] : ""});
    }
    Input next(std::optional<Clock::time_point>) override {
        if (inputs.empty()) return Input{Input::Kind::hang_up, {}};
        Input input = inputs.front();
        inputs.pop_front();
        return input;
    }
    int text_width() const override { return 40; }
    // 24 rows less the input line and the status line, which wraps as a terminal's does.
    int text_height() const override {
        return 23 - static_cast<int>(wrap(last.status, text_width()).size());
    }

    void type(std::u32string_view text, unsigned modifiers = no_modifier) {
        for (char32_t ch : text) {
            TermKey key;
            key.ch = ch;
            key.modifiers = modifiers;
            inputs.push_back({Input::Kind::key, key});
        }
    }
    void press(Name name, int number = 0, unsigned modifiers = no_modifier) {
        TermKey key;
        key.name = name;
        key.number = number;
        key.modifiers = modifiers;
        inputs.push_back({Input::Kind::key, key});
    }
};

struct Played {
    FakeScreen screen;
    TtyHost host{std::filesystem::temp_directory_path(), LANYU_DATA_DIR,
                 std::filesystem::temp_directory_path(), nullptr};
    Game game{host, 1};
    Session session{game, screen};

    Played() { host.attach(session); }

    // A new game from the menu: Alt+F, 进入新游戏 by its letter, 确定 by its letter.
    void new_game() {
        screen.type(U"f", alt);
        screen.type(U"n");
        screen.type(U"o");
    }
    std::vector<std::string> lines() const {
        std::vector<std::string> all;
        const Transcript& transcript = session.transcript();
        for (std::size_t i = transcript.first_kept(); i < transcript.size(); ++i)
            all.push_back(transcript.line(i));
        return all;
    }
    std::vector<std::string> newest() const {
        std::vector<std::string> all;
        const Transcript& transcript = session.transcript();
        for (std::size_t i = transcript.newest_block(); i < transcript.size(); ++i)
            all.push_back(transcript.line(i));
        return all;
    }
    int count(std::string_view line) const {
        int found = 0;
        for (const std::string& each : lines()) found += each == line;
        return found;
    }
};

TEST(TtySession, ANewGameShowsTheCreationWindowThenThePrologueOnce) {
    Played played;
    played.new_game();
    played.session.run();
    EXPECT_TRUE(played.session.hung_up());
    EXPECT_EQ(played.count("【注册窗口】"), 1);
    EXPECT_EQ(played.count("姓名：风云"), 1);
    EXPECT_EQ(played.count("一卷用文字写成的江湖"), 1);
    EXPECT_EQ(played.count("风云的家："), 1);
    // The newest text is the event of 确定: the scene and the first page, in the order
    // the game wrote them.
    const auto newest = played.newest();
    ASSERT_FALSE(newest.empty());
    EXPECT_EQ(newest.front(), "风云的家：");
    EXPECT_EQ(newest.back(), "（回车翻页，Esc合上书页）");
    EXPECT_EQ(played.screen.last.input_label, "情节");
}

TEST(TtySession, AFullWidthLetterStepsAsItsAsciiLetterDoes) {
    Played ascii;
    ascii.new_game();
    ascii.screen.press(Name::escape);
    ascii.screen.type(U"fss");
    ascii.session.run();
    Played full;
    full.new_game();
    full.screen.press(Name::escape);
    full.screen.type(U"ｆｓｓ");
    full.session.run();
    EXPECT_EQ(full.lines(), ascii.lines());
    EXPECT_EQ(full.game.state.pos_x, ascii.game.state.pos_x);
    EXPECT_EQ(full.newest().back(), "坐标：X1；Y1；Z0。");
}

TEST(TtySession, AKeyThatChangesNothingOnScreenGetsTheGamesSpokenLine) {
    Played played;
    played.new_game();
    played.screen.press(Name::escape);
    played.screen.type(U"x"); // no stairs lead down from the start square
    played.session.run();
    EXPECT_EQ(played.newest(), std::vector<std::string>{"这里没有向下的路。"});
}

TEST(TtySession, APanelIsNumberedRowsChosenByTheirNumbers) {
    Played played;
    played.new_game();
    played.screen.press(Name::escape);
    played.session.run();
    // Two kinds of medicine in the bag, then the item panel.
    played.game.state.item_catalog[1].quantity = 2;
    played.game.state.item_catalog[2].quantity = 1;
    fill_item_list(played.game);
    played.screen.press(Name::function, 2);
    played.screen.type(U"2");
    played.session.run();
    const auto lines = played.lines();
    const auto header = std::find(lines.begin(), lines.end(), "携带物品；数量：");
    ASSERT_NE(header, lines.end());
    ASSERT_GE(lines.end() - header, 3);
    // The list numbers its rows itself; the number that chooses a row is that one.
    EXPECT_EQ(header[1].rfind("1、", 0), 0u) << header[1];
    EXPECT_EQ(header[2].rfind("2、", 0), 0u) << header[2];
    EXPECT_EQ(played.game.ui.control(ControlId::物品列表框).selected, 2);
    EXPECT_EQ(played.count("选中：" + header[2]), 1);
}

TEST(TtySession, TheShopsQuantityIsTypedOverTheOneItHeldAndALetterBuys) {
    Played played;
    played.new_game();
    played.screen.press(Name::escape);
    // Up the main street to the drugstore's counter, and d to be served.
    played.screen.type(U"effffffffeeeeeefffffffffeefcd");
    // The first goods by their number, Tab to the quantity, 3 over its 1, m for 买入.
    played.screen.type(U"1");
    played.screen.press(Name::tab);
    played.screen.type(U"3m");
    played.session.run();
    EXPECT_EQ(played.count("【药店】"), 1);
    EXPECT_EQ(played.count("风云买下了3份金疮药"), 1);
    // The gold left shows as the party list, always in the window's sight, shows it.
    EXPECT_EQ(played.count("人物总数：1；金币：1枚"), 1);
    EXPECT_EQ(played.game.state.item_catalog[1].quantity, 3);
}

TEST(TtySession, AHelpDocumentIsPagedAndSearched) {
    Played played;
    // 帮助 → 操作说明 from the menu, then a search, the next match, and a word not there.
    played.screen.press(Name::function, 10);
    played.screen.type(U"h1/");
    played.screen.type(U"存档");
    played.screen.press(Name::enter);
    played.screen.type(U"n/");
    played.screen.press(Name::backspace);
    played.screen.type(U"没有这个词");
    played.screen.press(Name::enter);
    played.screen.press(Name::escape);
    played.session.run();
    const auto& pages = played.screen.pages;
    ASSERT_GE(pages.size(), 4u);
    EXPECT_EQ(pages.front().first, "岚域　操作说明");
    EXPECT_NE(pages.front().status.find("操作说明　第1/"), std::string::npos)
        << pages.front().status;
    // Each match at the top of its page, the second further on than the first.
    std::vector<std::string> tops;
    for (const auto& page : pages)
        if (page.first.find("存档") != std::string::npos &&
            (tops.empty() || tops.back() != page.first))
            tops.push_back(page.first);
    ASSERT_GE(tops.size(), 2u);
    EXPECT_NE(tops[0], tops[1]);
    EXPECT_EQ(pages.back().first, tops[1]); // a word not found leaves the page where it was
    EXPECT_EQ(pages.back().status.rfind("没有找到“没有这个词”", 0), 0u) << pages.back().status;
    EXPECT_EQ(played.count("操作说明已关闭。"), 1);

    // Words the document broke across two lines are found in their paragraph.
    Played across;
    across.screen.press(Name::function, 10);
    across.screen.type(U"h1/菜单里的《游戏攻略》");
    across.screen.press(Name::enter);
    across.screen.type(U"n");
    across.session.run();
    const auto& seen = across.screen.pages;
    ASSERT_GE(seen.size(), 2u);
    EXPECT_EQ(seen[seen.size() - 2].first.rfind("《岚域》是一款", 0), 0u)
        << seen[seen.size() - 2].first;
    EXPECT_EQ(seen.back().status.rfind("再没有“菜单里的《游戏攻略》”", 0), 0u)
        << seen.back().status;
}

TEST(TtySession, WhereAmIRepeatAndTheStoryLogAnswerFromEveryBox) {
    Played played;
    played.new_game();
    played.screen.press(Name::escape);
    // Back and forth until the log is longer than a page, then north to the street.
    played.screen.type(U"ecececececececececececece");
    played.screen.press(Name::function, 7);
    played.screen.press(Name::function, 9);
    played.screen.press(Name::function, 2); // the item panel's list has the keys now
    played.screen.press(Name::function, 7);
    played.screen.press(Name::function, 8);
    played.screen.type(U"/风云的家");
    played.screen.press(Name::enter);
    played.screen.press(Name::escape);
    played.session.run();
    // The where line once for F7, once again for F9, once for F7 from the panel.
    const std::string where = "第一章，魔法师的诅咒。街道，X2，Y2，Z0，面向北。";
    int told = 0;
    for (const std::string& line : played.lines()) told += line.rfind(where, 0) == 0;
    EXPECT_EQ(told, 3);
    EXPECT_EQ(played.game.ui.focus().control, ControlId::物品列表框);
    // The log, longer than a page, opens on its newest line, and a search goes back to the
    // newest line that holds the words.
    const auto& pages = played.screen.pages;
    ASSERT_GE(pages.size(), 2u);
    EXPECT_EQ(pages.front().status.rfind("剧情记录　第", 0), 0u) << pages.front().status;
    EXPECT_EQ(pages.front().at_cursor,
              played.game.speech.log().line(played.game.speech.log().end() - 1));
    EXPECT_NE(pages.back().first.find("风云的家"), std::string::npos) << pages.back().first;
    EXPECT_EQ(pages.back().at_cursor, pages.back().first);
    EXPECT_EQ(played.count("剧情记录已关闭。"), 1);
}

TEST(TtySession, CtrlCAsksAsQuittingDoesAndEscapeKeepsTheGame) {
    Played played;
    played.screen.type(U"c", ctrl);
    played.screen.press(Name::escape);
    played.session.run();
    EXPECT_TRUE(played.game.running());
    EXPECT_EQ(played.count("提示：是否真的要退出游戏?"), 1);

    Played quitting;
    quitting.screen.type(U"c", ctrl);
    quitting.screen.press(Name::enter);
    quitting.session.run();
    EXPECT_FALSE(quitting.game.running());
    EXPECT_FALSE(quitting.session.hung_up());
}

TEST(TtySession, AQuestionOnTheInputLineTakesTypedTextAndNumbers) {
    Played played;
    played.screen.type(U"1２3");
    played.screen.press(Name::backspace);
    played.screen.type(U"x");
    played.screen.press(Name::enter);
    std::optional<std::string> answer;
    // The host's input box as a handler calls it.
    played.screen.inputs.push_front({Input::Kind::timeout, {}});
    answer = played.host.input_box("要买几件？", "买入", "", InputKind::integer);
    EXPECT_EQ(answer, "12"); // full-width digits count, letters do not go in
    EXPECT_EQ(played.count("要买几件？"), 1);
}

TEST(TtySession, AHangUpDuringAQuestionClosesItAndEndsThePlay) {
    Played played;
    played.screen.type(U"c", ctrl); // the quit question, then the terminal goes away
    played.session.run();
    EXPECT_TRUE(played.session.hung_up());
    EXPECT_TRUE(played.game.running()); // the question was closed as Cancel closes it
}

TEST(TtySession, TypedFileNamesAreTakenInTheSaveFolderWithTheSaveExtension) {
    FileDialogRequest save;
    save.kind = FileDialogKind::save;
    save.default_extension = "gsav";
    const std::filesystem::path folder = "/saves";
    EXPECT_EQ(TtyHost::resolve("save1", save, folder), "/saves/save1.gsav");
    EXPECT_EQ(TtyHost::resolve("save1.gsav", save, folder), "/saves/save1.gsav");
    EXPECT_EQ(TtyHost::resolve("/elsewhere/a", save, folder), "/elsewhere/a.gsav");
    FileDialogRequest open = save;
    open.kind = FileDialogKind::open;
    EXPECT_EQ(TtyHost::resolve("missing", open, folder), "/saves/missing.gsav");
}

TEST(TtySession, SavesAreLoadedFromTheirListTwiceInOneRun) {
    // A folder of the test's own, so that the list holds only the saves made here.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("lanyu-tty-list-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    FakeScreen screen;
    TtyHost host{folder, LANYU_DATA_DIR, folder, nullptr};
    Game game{host, 1};
    Session session{game, screen};
    host.attach(session);
    // Saved at home, then a step north and saved again under another name.
    screen.type(U"f", alt);
    screen.type(U"no");
    screen.press(Name::escape);
    screen.type(U"s", ctrl);
    screen.type(U"家");
    screen.press(Name::enter);
    screen.press(Name::enter);
    screen.type(U"e");
    screen.type(U"a", ctrl);
    screen.type(U"街");
    screen.press(Name::enter);
    screen.press(Name::enter);
    session.run();
    const auto saves = list_saves({folder}, game.state.chapter_count);
    // The two saves and the autosave the game wrote when the prologue closed.
    ASSERT_EQ(saves.size(), 3u);
    auto number = [&](std::string_view name) {
        for (std::size_t i = 0; i < saves.size(); ++i)
            if (saves[i].path.filename() == name) return std::to_string(i + 1);
        return std::string("?");
    };
    // Each by its number: home first, then the street, in the same run.
    for (const auto& [name, place] :
         {std::pair{"家.gsav", "坐标：X2；Y1；Z0。"}, {"街.gsav", "坐标：X2；Y2；Z0。"}}) {
        screen.type(U"f", alt);
        screen.type(U"c");
        screen.type(to_u32(number(name)));
        screen.press(Name::enter);
        session.run();
        const Transcript& shown = session.transcript();
        EXPECT_EQ(shown.line(shown.size() - 1), place) << name;
    }
    // The list was shown each time, newest first, a row a save.
    int lists = 0;
    for (std::size_t i = session.transcript().first_kept(); i < session.transcript().size(); ++i)
        lists += session.transcript().line(i) == "游戏记录，最新的在前：";
    EXPECT_EQ(lists, 2);
    std::filesystem::remove_all(folder);
}

TEST(TtySession, ASaveIsChosenByItsNumberOrAnyFileByItsName) {
    FileDialogRequest open;
    open.kind = FileDialogKind::open;
    open.default_extension = "gsav";
    const std::vector<SaveEntry> saves = {{"/saves/新.gsav", 2, {}}, {"/saves/旧.gsav", 1, {}}};
    const struct {
        std::string_view typed;
        std::filesystem::path file;
    } cases[] = {
        {"1", "/saves/新.gsav"},       {"2", "/saves/旧.gsav"},
        {"２", "/saves/旧.gsav"}, // typed full-width through an input method
        {"3", "/folder/3.gsav"},  // no such row: a file of that name
        {"0", "/folder/0.gsav"},       {"12", "/folder/12.gsav"},
        {"旅途", "/folder/旅途.gsav"}, {"/else/where.gsav", "/else/where.gsav"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(TtyHost::chosen(c.typed, saves, open, "/folder"), c.file) << c.typed;
}

TEST(TtyTranscript, TheNewestTextIsShownFromItsStartEvenWhenTallerThanTheScreen) {
    Transcript transcript;
    for (int i = 0; i < 30; ++i) transcript.add("旧" + std::to_string(i));
    transcript.begin_block();
    for (int i = 0; i < 12; ++i) transcript.add("新" + std::to_string(i));
    Layout layout;
    layout.update(transcript, 40);
    Viewport viewport;
    // It fits: shown at the bottom with older text above, the cursor at its start.
    auto view = viewport.view(layout, transcript.newest_block(), 20);
    EXPECT_EQ(view.top, 22u);
    EXPECT_EQ(layout.rows()[view.cursor].text, "新0");
    EXPECT_FALSE(view.more_below);
    // Too tall: its start at the top, the rest a page down.
    view = viewport.view(layout, transcript.newest_block(), 8);
    EXPECT_EQ(layout.rows()[view.top].text, "新0");
    EXPECT_EQ(view.cursor, view.top);
    EXPECT_TRUE(view.more_below);
    viewport.page_down(layout, transcript.newest_block(), 8, 8);
    view = viewport.view(layout, transcript.newest_block(), 8);
    EXPECT_EQ(layout.rows()[view.top].text, "新4");
    EXPECT_EQ(view.cursor, view.top);
}

TEST(TtyTranscript, AResizeLaysTheTextOutAgainWholeAndInOrder) {
    Transcript transcript;
    const std::string long_line =
        "风云一招长拳正中野狼，野狼似乎受了些轻伤，敌方准备进攻！（按空格键让敌人行动）";
    for (int i = 0; i < 6; ++i) transcript.add(std::to_string(i) + long_line);
    Layout layout;
    Viewport viewport;
    layout.update(transcript, 80);
    viewport.page_up(layout, transcript.newest_block(), 4, 4);
    const std::size_t reading = layout.rows()[viewport.view(layout, 0, 4).top].line;
    for (int width : {40, 80, 23}) {
        layout.update(transcript, width);
        std::string joined;
        for (const auto& row : layout.rows()) joined += row.text;
        std::string expected;
        for (int i = 0; i < 6; ++i) expected += std::to_string(i) + long_line;
        EXPECT_EQ(joined, expected) << width;
        // The line being read back stays at the top.
        EXPECT_EQ(layout.rows()[viewport.view(layout, 0, 4).top].line, reading) << width;
    }
}

} // namespace
} // namespace lanyu::tty
