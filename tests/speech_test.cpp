// What a listener hears: game texts turned for the ear, the place said after a move and
// the reason a move failed, and no line said twice for one thing the player did.
#include "support/recording_host.h"
#include "support/world_game.h"
#include "ui/speech.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace lanyu {
namespace {

using testing::WorldGame;

TEST(Spoken, LineBreaksBecomePausesAndAwkwardSignsBecomeWords) {
    struct Case {
        const char* text;
        const char* heard;
    };
    const Case cases[] = {
        {"风云的家：\r\n东，街道", "风云的家：东，街道"}, // a break after a pause adds none
        {"体力下限：0\r\n法力消耗：5",
         "体力下限：0，法力消耗：5"}, // a break without one gets a comma
        {"第一行\r\n\r\n", "第一行"}, // trailing breaks are dropped
        {"\r\n开头", "开头"},
        {"数量必须在1~100之间！", "数量必须在1至100之间！"},
        {"吟道：\r\n　　青锋未尽平生志，\r\n　　一缕残魂", "吟道：青锋未尽平生志，一缕残魂"},
        {"游戏过关!\r\n尽请期待,谢谢!", "游戏过关！尽请期待，谢谢！"},
        // a sentence ended inside quotes or brackets is a pause: no comma after them
        {"A说：“是B打破的。”\r\nB说：“不是我。”", "A说：“是B打破的。”B说：“不是我。”"},
        {"“断了他一条后路！”\r\n（犬舍在西南角。）", "“断了他一条后路！”（犬舍在西南角。）"},
        {"上联是“二三四五”\r\n下联", "上联是“二三四五”，下联"}, // a quoted word is no pause
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(spoken(c.text), c.heard) << c.text;
}

// A blow said ahead of the box's drawing (because a fall and its message box follow it)
// is not said again, and the drawing still says whose turn it is, even when it has not
// changed; a drawing with nothing new says nothing.
TEST(BattleSpeech, ABlowSaidAheadOfTheDrawingStillBringsTheTurn) {
    testing::RecordingHost host;
    Speech speech(host);
    speech.battle_started(1);
    speech.say(speech.battle_news("", "风云准备进攻！", 1, "盗贼", false));
    speech.battle_message();
    speech.say_battle_message("风云一招长拳正中盗贼。");
    host.said.push_back("(盗贼被打败了)");
    speech.say(speech.battle_news("风云一招长拳正中盗贼。", "风云准备进攻！", 1, "盗贼", false));
    speech.say(speech.battle_news("风云一招长拳正中盗贼。", "风云准备进攻！", 1, "盗贼", false));
    const std::vector<std::string> heard{"风云准备进攻！", "风云一招长拳正中盗贼。",
                                         "(盗贼被打败了)", "风云准备进攻！"};
    EXPECT_EQ(host.said, heard);
}

TEST(Spoken, ASentenceEndsInAFullStopUnlessItEndsAlready) {
    const std::pair<const char*, const char*> cases[] = {
        {"街道", "街道。"},
        {"前方是山崖。", "前方是山崖。"},
        {"野猪没有受伤!", "野猪没有受伤!"}, // the narrow mark the battle box writes
        {"谁？", "谁？"},
        // the quote or bracket closes a sentence that has ended already
        {"小男孩问：“你见过将军吗？”", "小男孩问：“你见过将军吗？”"},
        {"钱大夫说：“诊金八十。”", "钱大夫说：“诊金八十。”"},
        {"（客店在京一街西头。）", "（客店在京一街西头。）"},
        {"上联是“二三四五”", "上联是“二三四五”。"},       // a quoted word ends no sentence
        {"念叨：“八卦之象也……”", "念叨：“八卦之象也……”"}, // trailing off ends it too
        {"", ""},
    };
    for (const auto& [text, heard] : cases) EXPECT_EQ(sentence(text), heard) << text;
}

class SpeechTest : public WorldGame {};

TEST_F(SpeechTest, AStepSaysThePlaceWhatIsAheadAndTheWaysThatAreOpen) {
    // West of the street in the music lane; east of the street stands the gated cliff.
    stand(3, 4, 6, 1);
    host.said.clear();
    ASSERT_TRUE(type(U"f"));
    // The cliff is ahead but locked, so it is no way to go; north is empty space. The house
    // to the south is new beside the hero (the square he came from had the street there).
    ASSERT_EQ(host.said.size(), 1u);
    EXPECT_EQ(host.said[0], "街道。前方是山崖。南，民宅（门）。可去西、南。");
}

TEST_F(SpeechTest, AMoveThatFailsSaysWhy) {
    struct Case {
        int x, y, z, facing;
        char32_t key;
        const char* heard;
    };
    const Case cases[] = {
        {4, 4, 6, 1, U'f', "面向东，前方是山崖，还去不得。"}, // locked by the story
        {4, 4, 6, 4, U'e', "面向北，前方无路。"},             // empty space
        {4, 7, 6, 4, U'e', "面向北，前方是药店，过不去。"},   // an object
        {4, 7, 6, 4, U'x', "这里没有向下的路。"},
        {4, 7, 6, 4, U'w', "这里没有向上的路。"},
        {4, 7, 6, 0, U'g', "还没有面向哪一方，先走一步吧。"},
        {4, 7, 6, 3, U'd', "前方没有可动用的东西。"},
    };
    for (const Case& c : cases) {
        stand(c.x, c.y, c.z, c.facing);
        host.said.clear();
        ASSERT_TRUE(type(std::u32string(1, c.key)));
        ASSERT_EQ(host.said.size(), 1u) << c.heard;
        EXPECT_EQ(host.said[0], c.heard);
    }
}

TEST_F(SpeechTest, TheSameLineIsSaidOncePerEventAndAgainForTheNextPress) {
    stand(4, 7, 6, 4);
    host.said.clear();
    game.speech.begin_event();
    game.speech.say("前方无路。");
    game.speech.say("前方无路。");
    game.speech.end_event(game);
    ASSERT_TRUE(type(U"xx"));
    const std::vector<std::string> heard{"前方无路。", "这里没有向下的路。", "这里没有向下的路。"};
    EXPECT_EQ(host.said, heard);
}

TEST_F(SpeechTest, ThePlaceIsSaidWhenAnEventEndsBackInTheSceneBoxOnly) {
    stand(4, 7, 6, 3);
    // The item panel and back: the place again, once.
    host.said.clear();
    ASSERT_TRUE(game.key_down(ControlId::文字编辑框, {key::function(2), no_modifier}));
    EXPECT_TRUE(host.said.empty());
    ASSERT_TRUE(game.key_down(ControlId::物品列表框, {key::escape, no_modifier}));
    ASSERT_EQ(host.said.size(), 1u);
    EXPECT_EQ(host.said[0].substr(0, std::string("平地。").size()), "平地。");
    // A signpost read with the act key: its page, and the place only once the book closes.
    stand(3, 7, 6, 4);
    host.said.clear();
    ASSERT_TRUE(type(U"d"));
    EXPECT_EQ(host.said, std::vector<std::string>{"路牌一"});
    ASSERT_TRUE(game.key_down(ControlId::情节编辑框, {key::enter, no_modifier}));
    ASSERT_TRUE(esc());
    const std::vector<std::string> heard{"路牌一", "路牌二", "平地。前方是路牌。可去东、南。"};
    EXPECT_EQ(host.said, heard);
}

// The story log keeps what was said and what message boxes showed, as heard; the repeat
// key says the last event's lines again, and where-am-I is heard and repeated but is no
// part of the story.
TEST_F(SpeechTest, TheStoryLogKeepsTheStoryAndTheRepeatKeySaysTheLastAgain) {
    const auto key = [&](int f) {
        return game.key_down(ControlId::文字编辑框, {key::function(f), no_modifier});
    };
    const StoryLog& log = game.speech.log();
    const std::size_t start = log.end();
    stand(4, 7, 6, 4);
    ASSERT_TRUE(type(U"x"));
    host.said.clear();
    ASSERT_TRUE(key(9));
    EXPECT_EQ(host.said, std::vector<std::string>{"这里没有向下的路。"});
    // The cupboard's box: its text is kept with its line break as a pause.
    stand(8, 7, 6, 4);
    ASSERT_TRUE(type(U"d"));
    ASSERT_FALSE(host.messages.empty());
    const std::string shown =
        spoken(host.messages.back().substr(host.messages.back().find('|') + 1));
    host.said.clear();
    ASSERT_TRUE(key(9));
    ASSERT_EQ(host.said.size(), 1u);
    EXPECT_NE(host.said[0].find(shown), std::string::npos) << host.said[0];
    ASSERT_TRUE(key(7));
    ASSERT_TRUE(key(9));
    ASSERT_EQ(host.said.size(), 3u);
    EXPECT_EQ(host.said[1], where_line(game));
    EXPECT_EQ(host.said[2], host.said[1]);
    std::vector<std::string> kept;
    for (std::size_t n = start; n < log.end(); ++n) kept.push_back(log.line(n));
    ASSERT_GE(kept.size(), 2u);
    EXPECT_EQ(kept.front(), "这里没有向下的路。");
    EXPECT_NE(std::find(kept.begin(), kept.end(), shown), kept.end());
    for (const std::string& line : kept) EXPECT_NE(line, where_line(game)) << "F7 is no story";
}

TEST(StoryLogLines, TheOldestDropOffTheTopAndNumbersRunOn) {
    StoryLog log;
    for (std::size_t n = 0; n < StoryLog::capacity + 3; ++n)
        log.add("第" + std::to_string(n) + "句");
    EXPECT_EQ(log.first(), 3u);
    EXPECT_EQ(log.end(), StoryLog::capacity + 3);
    EXPECT_EQ(log.line(3), "第3句");
    EXPECT_EQ(log.line(log.end() - 1), "第" + std::to_string(StoryLog::capacity + 2) + "句");
    log.event_begun();
    log.add("甲。");
    log.add("乙。");
    EXPECT_EQ(log.last_heard(), "甲。 乙。");
    log.event_begun();
    EXPECT_EQ(log.last_heard(), "甲。 乙。") << "an event that says nothing keeps the last";
}

// Where-am-I: the chapter, the square and its position, the facing and what is ahead,
// every neighbour unlike this square with doors marked, stairs, the walking exits, and
// where only a jump lands.
TEST_F(SpeechTest, WhereAmINamesTheNeighboursTheDoorsAndTheJumps) {
    struct Case {
        int x, y, z, facing;
        const char* heard;
    };
    const Case cases[] = {
        {3, 3, 6, 1,
         "第一章，魔法师的诅咒。街道，X1，Y1，Z0，面向东。前方是民宅。东，民宅（门）；北，平地。"
         "可去东、北。"},
        // the square above the one ahead, over open air: a jump up
        {7, 9, 6, 1,
         "第一章，魔法师的诅咒。平地，X5，Y7，Z0，面向东。前方无路。西，屋檐下（门）；南，医院。"
         "可去西。跳上可向东到平地。"},
        // stairs here, and open air with a cellar under it: a jump down
        {4, 9, 6, 4,
         "第一章，魔法师的诅咒。地窖口，X2，Y7，Z0，面向北。前方无路。东，绳梯；西，楼梯间；"
         "南，药店。这里有楼梯。可去东、西。跳下可向北到地下室。"},
        // a gap with land beyond: a leap; neighbours like this square go unnamed
        {3, 5, 6, 1,
         "第一章，魔法师的诅咒。平地，X1，Y3，Z0，面向东。前方无路。可去南、北。"
         "跳远可向东到平地。"},
    };
    for (const Case& c : cases) {
        stand(c.x, c.y, c.z, c.facing);
        EXPECT_EQ(where_line(game), c.heard);
    }
}

} // namespace
} // namespace lanyu
