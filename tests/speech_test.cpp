// What a listener hears: game texts turned for the ear, the place said after a move and
// the reason a move failed, and no line said twice for one thing the player did.
#include "support/recording_host.h"
#include "support/world_game.h"
#include "ui/speech.h"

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
    // The cliff is ahead but locked, so it is no way to go; north is empty space.
    ASSERT_EQ(host.said.size(), 1u);
    EXPECT_EQ(host.said[0], "街道。前方是山崖。可去西、南。");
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

} // namespace
} // namespace lanyu
