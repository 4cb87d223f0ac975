// Chapter 2's constants: music, quest tools, the teleport item, the chapter's end,
// sounds and the riddles.
#include "content/chapter_data.h"
#include "content/loaders.h"
#include "game.h"

#include <array>

namespace lanyu::chapter2 {

namespace {

constexpr std::array<std::string_view, 4> area_music{"lyu1", "lyu2", "yixiu1", "lyu4"};

// clang-format off
// No. name       place   description
constexpr std::array tools{
    ToolRow{1,  "小布偶", "",     "这是一个缝得很仔细的小布偶，看得出做它的人很用心。"},
    ToolRow{11, "千变丹", "谷底", "这是一颗传说中的千变丹，服下后可以变成别人的模样。"},
    ToolRow{12, "请柬",   "",     "这是一张烫金的请柬，持有它的人可以进入将军府。"},
};

constexpr TeleportRow teleport{12, 44, 6, 30, 15,
    "一阵天旋地转之后，已经回到了京都城。",
    "可以在非战斗状态下送主人公及其朋友回到京都城中心。"};

constexpr ChapterEndRow chapter_end{.need_progress_3 = 6, .gold = 100, .exp = 300, .sound = "yixiu2",
                                    .music = "yixiu2"};

constexpr std::array<NumberedSound, 6> plot_sounds{{
    {2, "scene10"}, {3, "scene11"}, {4, "scene12"}, {12, "scene13"}, {13, "scene12"}, {14, "scene14"}}};
constexpr std::array<NumberedSound, 1> story_sounds{{{1, "scene17"}}};
constexpr std::array<NumberedSound, 6> talk_sounds{{
    {1, "marylaugh"}, {2, "scene15"}, {3, "madmanlaugh"}, {4, "scene16"}, {5, "scene16"}, {6, "dart"}}};

// The riddles are asked after the scenes of the same number.
// No. title           input    initial       answers                     prompt
constexpr std::array riddles{
    RiddleRow{3,  "神秘人的问题", Input::number, "25252525",  {"104950", "495010"},
        "依次填写第一个箱子中的白球、黑球，第二个箱子中的白球、黑球的数目，如：20253025。",
        "神秘人摇了摇头，说道：再仔细想想，要用开放性思维哦！"},
    RiddleRow{6,  "彩旗的问题",   Input::text,   "N",         {"y红", "Y红"},
        "先在下面的编辑框中填入Y或N表示是否有旗，如果填Y，则在后面再写上旗的颜色，如：Y蓝。",
        "答错了……"},
    RiddleRow{7,  "诚实与说谎",   Input::text,   "AB",        {"AB", "ab"},
        "依次在下面填入说真话和打破水缸的孩子的代号，如：AB",
        "答错了，这题要好好推理一下，可以用排除法。"},
    RiddleRow{8,  "猜成语",       Input::text,   "羊入虎口",  {"扬眉吐气", "羊没吐气"},
        "填入一个四字成语，如：羊入虎口",
        "答错了……"},
    RiddleRow{9,  "三张数字卡片", Input::number, "216",       {"129"},
        "分别填写三张卡片上的数字，如：216",
        "答错了，思路要开阔些！"},
    RiddleRow{10, "猜成语",       Input::text,   "乱七八糟",  {"缺一少十", "缺衣少食"},
        "填写一个四字成语，如：乱七八糟",
        "答错了……"},
    RiddleRow{11, "弥生的问题",   Input::number, "20",        {"39"},
        "填入一个数字，如：20",
        "答错了……"},
    RiddleRow{14, "将军的问题",   Input::number, "10",        {"3"},
        "填入病狗的数目，如：10",
        "将军笑咪咪地摇摇头道：不对不对，聪明的一休怎么也有翻船的时候啊？！呵呵呵呵……"},
};
// clang-format on
static_assert(std::size(riddles) == 8);

} // namespace

void load_misc(Game& game) {
    GameState& state = game.state;
    write_music(state, area_music, "lyu4");
    write_teleport_item(state, teleport);
    write_tools(state, tools);
    write_chapter_end(state, 2, chapter_end);
    write_plot_sounds(state, plot_sounds);
    write_story_sounds(state, story_sounds);
    write_talk_sounds(state, talk_sounds);

    const std::string& hero = state.hero.name;
    // Each right answer is told in the voice of the one who asked.
    const std::array<std::pair<int, std::string>, 8> right_texts{{
        {3, "回答正确！\r\n神秘人拍手笑道：第一个箱子里放一个白球，其余四十九个白球和五十个黑球都放"
            "进第二个箱子，"
            "摸到白球的机会就最大了。"},
        {6, "回答正确！\r\n" + hero + "笑道：小意思！"},
        {7, "回答正确！\r\n老婆婆点头道：说真话的是A，打破水缸的是B，一点不错。"},
        {8, "回答正确！\r\n掌柜的笑道：羊没了嘴，正是“扬眉吐气”。"},
        {9, "回答正确！\r\n孩子们欢呼道：把6倒过来就是9，三张卡片是1、2、9！"},
        {10, "回答正确！\r\n掌柜的笑道：一二三四五六七八九，缺了一，少了十，正是“缺衣少食”。"},
        {11, "回答正确！\r\n弥生微笑道：" + hero + "果然聪明。"},
        {14, "回答正确！\r\n将军哈哈大笑道：三天后响了三枪，病狗正是三条！"},
    }};
    write_riddles(state, riddles, "question");
    // The story battles' music, and the sound after the assassin's defeat.
    int formation = 11;
    for (const char* music :
         {"smallboss2", "smallboss1", "smallboss1", "smallboss3", "smallboss3", "bigboss3"})
        state.formation_table[formation++].music = music;
    state.formation_table[12].after_sound = "yixiu1";
    for (const auto& [number, text] : right_texts) state.puzzle_table[number].right_text = text;
}

} // namespace lanyu::chapter2
