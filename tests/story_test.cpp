// The plot box: paging, what closing it leads to, and the riddles asked after a scene.
#include "content/content.h"
#include "story/plot.h"
#include "support/world_game.h"

namespace lanyu {
namespace {

using testing::WorldGame;
using C = ControlId;
using Sounds = std::vector<std::string>;
using Messages = std::vector<std::string>;

class PlotBox : public WorldGame {
protected:
    void open(std::vector<std::string> pages, int after) { open_plot(game, pages, after); }
    bool key(int code) { return game.key_down(C::情节编辑框, {code, no_modifier}); }
};

// Opening the box moves focus to 情节编辑框 and disables 文字编辑框 and 战斗编辑框. Paging stays inside the book.
// Backspace on page 1 stays at 1. Enter on page 2 of two stays at 2 because page 3 is empty.
TEST_F(PlotBox, EnterAndBackspacePageWithinTheBook) {
    open({"一", "二"}, after_explore);
    EXPECT_EQ(plot(), "一");
    EXPECT_EQ(focused(), C::情节编辑框);
    EXPECT_FALSE(enabled(C::文字编辑框));
    EXPECT_FALSE(enabled(C::战斗编辑框));
    key(key::backspace);
    EXPECT_EQ(game.state.plot_page, 1);
    key(key::enter);
    EXPECT_EQ(plot(), "二");
    key(key::enter); // page 3 is empty: the book ends here
    EXPECT_EQ(game.state.plot_page, 2);
    key(key::backspace);
    EXPECT_EQ(plot(), "一");
    // Shift+Enter must not page, so the page stays at 1.
    game.key_down(C::情节编辑框, {key::enter, shift});
    EXPECT_EQ(game.state.plot_page, 1) << "only keys without modifiers page";

    // Ten full pages and twelve presses stop at page 10, so the last page is reached and not
    // passed.
    open(std::vector<std::string>(10, "页"), after_explore);
    for (int press = 0; press < 12; ++press) key(key::enter);
    EXPECT_EQ(game.state.plot_page, 10);
}

// The six-page book fills page 6, so the second open must clear it. After six presses the
// five-page book stays on "戊" instead of running on into a leftover "6".
TEST_F(PlotBox, ALongerBookReadBeforeLeavesNoPagesBehind) {
    open({"1", "2", "3", "4", "5", "6"}, after_chapter_end);
    open({"甲", "乙", "丙", "丁", "戊"}, after_explore);
    for (int press = 0; press < 6; ++press) key(key::enter);
    EXPECT_EQ(plot(), "戊");
    EXPECT_EQ(game.state.plot_pages[6], "");
}

// 保存游戏 is disabled first, so its re-enabling on Escape can be seen. Escape from page 1 of four
// runs the follow-up at once.
TEST_F(PlotBox, EscOnAnyPageRunsTheFollowUpAndGivesBackTheMenus) {
    game.ui.set_menu_enabled(MenuId::保存游戏, false);
    open({"一", "二", "三", "四"}, after_explore);
    key(key::escape);
    EXPECT_FALSE(enabled(C::情节编辑框));
    EXPECT_TRUE(enabled(C::文字编辑框));
    EXPECT_EQ(focused(), C::文字编辑框);
    EXPECT_TRUE(game.ui.menu(MenuId::保存游戏).enabled);
    EXPECT_EQ(game.state.plot_page, 1) << "Esc keeps the page; every opener sets it";
}

// Story event 1 in the test chapter has tool_reward 11 and after_action 1. Checking front() of
// sounds and messages proves the tool's "get" sound and message come first, before the companion's
// joining adds its own.
TEST_F(PlotBox, AStoryFollowUpGivesTheEventsToolBeforeItsCode) {
    stand(3, 3, 6);
    game.state.event_index = 1; // story event 1 gives tool 11, the first of chain 1
    open({"事件"}, after_story);
    key(key::escape);
    EXPECT_EQ(game.state.progress_5, 1);
    ASSERT_FALSE(host.sounds.empty());
    EXPECT_EQ(host.sounds.front(), "get");
    ASSERT_FALSE(host.messages.empty());
    EXPECT_EQ(host.messages.front(), "|风云得到了银钥匙")
        << "the tool comes before the code's joining";
    EXPECT_TRUE(in_party(game.state.companions[1])) << "code 1: 小比 joins";
    EXPECT_EQ(focused(), C::文字编辑框);
    EXPECT_TRUE(scene().ends_with("坐标：X1；Y1；Z0。"));

    host.sounds.clear();
    host.messages.clear();
    // Event 2 sets no tool_reward, so Escape must record no sound and no message at all.
    game.state.event_index = 2; // no tool
    open({"事件"}, after_story);
    key(key::escape);
    EXPECT_TRUE(host.sounds.empty());
    EXPECT_TRUE(host.messages.empty());
}

// The formation carries tool 12 and story battle 31. Closing gives the tool and resets
// battle_formation to blank_formation. It lowers progress_3 from 4 to 3 and sets progress_6 to 1.
TEST_F(PlotBox, AStoryBattlesFollowUpGivesItsToolAndClearsTheFormation) {
    game.state.battle_formation.tool_reward = 12;
    game.state.battle_formation.story_battle = 31;
    game.state.progress_3 = 4;
    open({"胜利"}, after_story_battle);
    key(key::escape);
    EXPECT_EQ(game.state.progress_5, 1);
    EXPECT_EQ(host.messages, Messages{"|风云得到了金刚锯"});
    EXPECT_EQ(game.state.battle_formation, game.state.blank_formation);
    EXPECT_EQ(game.state.progress_3, 3);
    EXPECT_EQ(game.state.progress_6, 1);
    EXPECT_EQ(focused(), C::文字编辑框);
}

// The game-over follow-up shows exactly one message and stops the game, so running() turns false.
TEST_F(PlotBox, GameOverEndsTheProgram) {
    open({"倒下了"}, after_game_over);
    key(key::escape);
    EXPECT_EQ(host.messages, Messages{"|游戏结束！"});
    EXPECT_FALSE(game.running());
}

// The riddles of chapter 2 and 3 as the chapters load them, asked through the plot box.
class Riddles : public WorldGame {
protected:
    // The chapter is set before loading, since load_chapter_content reads it to choose what to
    // load.
    void load_chapter(int chapter) {
        game.state.chapter = chapter;
        load_chapter_content(game);
    }
    // Closes the pages of riddle scene n with the answer given (nothing: cancelled).
    void answer(int n, std::optional<std::string> text) {
        // progress_1 starts one below n, so a right answer shows as progress_1 == n, which is what
        // right() tests. plot_flag picks riddle n.
        game.state.progress_1 = n - 1;
        game.state.plot_flag = n;
        open_plot(game, std::vector<std::string>{"题"}, after_riddle);
        // The answer is queued before Escape because the input box is asked during the follow-up.
        // Sounds and messages are cleared after opening, so only the closing's effects are
        // recorded.
        host.input_answers = {text};
        host.sounds.clear();
        host.messages.clear();
        game.key_down(C::情节编辑框, {key::escape, no_modifier});
    }
    bool right(int n) const { return game.state.progress_1 == n; }
};

// Each row expects the matching sound. Spaces are not trimmed ("Y 红", "39 "), the initial
// "25252525" is wrong, and a cancelled box counts as wrong. Afterwards focus is back on the scene
// box.
TEST_F(Riddles, AnswersAreComparedWholeWithLetterCase) {
    load_chapter(2);
    struct Case {
        int riddle;
        std::optional<std::string> answer;
        bool right;
    };
    const Case cases[] = {
        {6, "y红", true},    {6, "Y红", true},    {6, "Y 红", false},    {6, "y蓝", false},
        {7, "AB", true},     {7, "ab", true},     {7, "Ab", false},      {3, "25252525", false},
        {3, "495010", true}, {3, "104950", true}, {3, "abc", false},     {3, std::nullopt, false},
        {9, "129", true},    {14, "3", true},     {8, "羊没吐气", true}, {11, "39 ", false},
    };
    for (const Case& c : cases) {
        answer(c.riddle, c.answer);
        EXPECT_EQ(right(c.riddle), c.right) << c.riddle << " " << c.answer.value_or("(cancelled)");
        EXPECT_EQ(host.sounds.back(), c.right ? "yes" : "not");
        EXPECT_EQ(focused(), C::文字编辑框);
        EXPECT_FALSE(enabled(C::情节编辑框));
    }
}

TEST_F(Riddles, TheBoxIsPreFilledAndTellsTheRightOrWrongText) {
    load_chapter(2);
    answer(7, "AB");
    EXPECT_EQ(host.inputs.back(),
              "诚实与说谎|依次在下面填入说真话和打破水缸的孩子的代号，如：AB|AB|text");
    EXPECT_EQ(host.sounds, (Sounds{"question", "yes"}));
    answer(3, "25252525");
    // The last 17 characters are "|" plus the 8-digit initial, "|" and "integer" (1+8+1+7). This
    // shows riddle 3 asks for an integer pre-filled with its initial value.
    EXPECT_EQ(host.inputs.back().substr(host.inputs.back().size() - 17), "|25252525|integer");
    EXPECT_EQ(host.messages, Messages{"|神秘人摇了摇头，说道：再仔细想想，要用开放性思维哦！"});
    answer(6, "Y红");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_TRUE(host.messages[0].starts_with("|回答正确！\r\n风云笑道：小意思！\r\n"))
        << host.messages[0];

    load_chapter(3);
    answer(1, "天山水雷地风火泽");
    EXPECT_TRUE(right(1));
    EXPECT_EQ(host.sounds, Sounds{"yes"}) << "chapter 3's riddle has no sound of its own";
}

// The square at (12, 6, 6) holds event 1000. Typing "f" there plays scene 3 and sets plot_flag to
// 3. A wrong answer leaves progress_1 at 2, so the same keys play the scene again; the right
// answer raises it to 3 and ends it.
TEST_F(Riddles, AWrongAnswerLeavesTheSceneToPlayAgain) {
    stand(12, 6, 6);
    game.state.progress_1 = 2;
    host.input_answers = {"25252525"};
    type(U"f");
    EXPECT_EQ(plot(), "神秘人出了一道题。");
    EXPECT_EQ(game.state.plot_flag, 3);
    EXPECT_EQ(game.state.progress_1, 2) << "the scene alone does not count";
    esc();
    EXPECT_EQ(game.state.progress_1, 2);
    type(U"sf");
    EXPECT_TRUE(enabled(C::情节编辑框)) << "the scene plays again";
    host.input_answers = {"495010"};
    esc();
    EXPECT_EQ(game.state.progress_1, 3);
    type(U"sf");
    EXPECT_TRUE(enabled(C::文字编辑框)) << "answered: the scene is over";
}

} // namespace
} // namespace lanyu
