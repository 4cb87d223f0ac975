// Chapter 2's constants: music, quest tools, the teleport item, the chapter's end,
// sounds and the riddles.
#include "content/chapter_data.h"
#include "content/loaders.h"
#include "game.h"

#include <array>

namespace lanyu::chapter2 {

namespace {

// Four track names, kept in this order when passed to write_music together with "lyu4", which is
// also the last entry here.
constexpr std::array<std::string_view, 4> area_music{"lyu1", "lyu2", "yixiu1", "lyu4"};

// clang-format off
// No. name       place   description
constexpr std::array tools{
    ToolRow{1,  "小布偶", "",     "这是一个缝得很仔细的小布偶，看得出做它的人很用心。"},
    ToolRow{11, "千变丹", "谷底", "这是一颗传说中的千变丹，服下后可以变成别人的模样。", {3, 3}}, // swallowed at the madman's tunnel
    ToolRow{12, "请柬",   "",     "这是一张烫金的请柬，持有它的人可以进入将军府。"},
};

constexpr TeleportRow teleport{12, 44, 6, 30, 15,
    "一阵天旋地转之后，已经回到了京都城。",
    "可以在非战斗状态下送主人公及其朋友回到京都城中心。"};

// The chapter's end needs progress_3 to reach 6. It pays 100 gold and 300 experience and plays
// "yixiu2" as both sound and music. write_chapter_end files it under chapter 2.
constexpr ChapterEndRow chapter_end{.need_progress_3 = 6, .gold = 100, .exp = 300, .sound = "yixiu2",
                                    .music = "yixiu2"};

// Each entry pairs a number with a sound name. A name may repeat: plot numbers 4 and 13 both play
// "scene12", and talk numbers 4 and 5 both play "scene16".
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

// Every table is written into game.state through the shared loaders. The right-answer texts are
// set only after write_riddles has filled the puzzle table for these numbers. They cannot be
// constexpr like the rows above, because three of them splice in the hero's name at run time.
void load_misc(Game& game) {
    GameState& state = game.state;
    write_music(state, area_music, "lyu4");
    write_teleport_item(state, teleport);
    write_tools(state, tools);
    write_chapter_end(state, 2, chapter_end);
    write_plot_sounds(state, plot_sounds);
    write_story_sounds(state, story_sounds);
    write_talk_sounds(state, talk_sounds);

    // A reference into the state. Each text that uses it builds a new std::string by
    // concatenation, so a name changed after loading does not show in these texts.
    const std::string& hero = state.hero.name;
    // Each right answer is told in the voice of the one who asked, and says where to go next.
    const std::array<std::pair<int, std::string>, 8> right_texts{{
        {3, "回答正确！\r\n神秘人轻笑一声：第一只箱子只放一个白球，我若挑中它，准能摸到白球；"
            "其余四十九个白球和五十个黑球全放进第二只箱子，挑中它也还有将近一半的机会。合起来，"
            "四回里差不多能赢三回。\r\n她让开道路：智，你有了。至于勇……咱们京城里见。"},
        {6, "回答正确！\r\n" + hero +
                "笑道：小意思！\r\n韩老七一拍大腿：对呀！要是没挂旗，三个人说的全是瞎话，"
                "不合“只有一个说实话”；所以甲说的是实话，乙、丙都在瞎说，那旗不黄也不蓝，"
                "只能是红旗！\r\n雾散了些，旗杆顶上果然露出一角红旗。韩老七望着城里笑道："
                "京一街王婆婆家的院子又吵翻天了，你去帮她断断官司吧。"},
        {7, "回答正确！\r\n王婆婆一拍手：可不是嘛！A说是B，D说A在说谎，这两句总有一句是真的；"
            "只有一个人说真话，那B和C说的都是假话。B说“不是我”是假话，缸就是B打破的，"
            "A说的正是真话！\r\n那个叫B的孩子红着脸认了错。话音未落，墙头上一道黑影一闪，"
            "往京一街北边的小巷去了——那身黑斗篷，正是山谷口的神秘人！"},
        {8, "回答正确！\r\n胖掌柜一拍大腿：妙！羊憋着气没吐出来，就是“羊没吐气”，念出来正是"
            "“扬眉吐气”！\r\n那穿男装的姑娘眼睛一亮，冲" +
                hero + "点了点头，起身下楼去了。"},
        {9, "回答正确！\r\n孔先生哈哈大笑：好！把6倒过来，不就是9么？1、2、9排成129，正好是"
            "43的三倍。做学问就要这样，不能死守着眼前的样子。\r\n他指着银针道：B、S是西洋人的"
            "字母。老朽的同窗柳秀才住在京三街，前几天夜里他在西谷见过一伙人，腰牌上就刻着这两个"
            "字，你去问问他。"},
        {10, "回答正确！\r\n柳秀才苦笑道：一到十偏偏缺了一、少了十，“缺一少十”，正是“缺衣少食”；"
             "横批“南北”，便是家里“没有东西”。让人见笑了。\r\n他压低声音：那夜我在西谷见到一伙"
             "佩剑的人牵着几条怪狗……还有，常来接济寒舍的那位姑娘说，茶楼出事那晚，她挂在"
             "腰间的布偶被刀风削断了绳子，掉出了窗外；前晚我亲眼看见一只乌鸦叼着个布偶，飞上了"
             "西山峰顶那棵老松。"},
        {11, "回答正确！\r\n弥生拍手笑道：四个四个数剩三，五个五个数剩四，再添一个就能被二十"
             "整除，所以不是19、39，就是59；能被三整除的只有39。你果然聪明！\r\n她收起笑容："
             "师父查到，西谷有个疯子用妖法养狗，替杀手BS卖命，他的地道只放自己人进去。东谷崖下的"
             "谷底有一颗千变丹，服了能变成别人的模样。"},
        {14, "回答正确！\r\n将军哈哈大笑：好一个一休！只有一条病狗，它的主人看不见别家有病狗，"
             "头一夜就会放箭；有两条，两个主人各看见一条，头一夜没见响箭，第二夜便知道自家的"
             "也病了；第三夜才有响箭，病狗正是三条！\r\n话音刚落，那端菜的仆人袖口一翻，一点寒光"
             "直射将军咽喉！" +
                 hero + "抢先一步挡开，那仆人一个翻身，逃进了西边的后花园！"},
    }};
    write_riddles(state, riddles, "question");
    // The story battles' music, and the sound after the assassin's defeat.
    int formation = 11;
    // formation starts at 11 and steps once per name, so six names cover formations 11 to 16.
    // Traced: 11 smallboss2, 12 and 13 smallboss1, 14 and 15 smallboss3, 16 bigboss3. Adding a
    // name also moves the last formation touched.
    for (const char* music :
         {"smallboss2", "smallboss1", "smallboss1", "smallboss3", "smallboss3", "bigboss3"})
        state.formation_table[formation++].music = music;
    // Formation 12 also gets music from the loop above. This line sets only its after_sound.
    state.formation_table[12].after_sound = "yixiu1";
    // Each riddle number is used directly as the index into puzzle_table. A number missing from
    // right_texts keeps whatever right_text write_riddles left there.
    for (const auto& [number, text] : right_texts) state.puzzle_table[number].right_text = text;
}

} // namespace lanyu::chapter2
