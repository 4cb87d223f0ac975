// Chapter 3's constants: music, quest tools, the teleport item, the chapter's end,
// sounds and the riddle.
#include "content/chapter_data.h"
#include "content/loaders.h"
#include "game.h"

#include <array>

namespace lanyu::chapter3 {

namespace {

constexpr std::array<std::string_view, 3> area_music{"lyu5", "lyu2", "lyu3"};

// clang-format off
// No. name      place     description
constexpr std::array tools{
    ToolRow{1, "锁妖塔", "悬石",   "这是一座巴掌大的玲珑宝塔，据说能把妖魔收在里面。"},
    ToolRow{2, "腰牌",   "村长家", "这是村长家的腰牌，拿着它可以出入村子的后山。"},
    ToolRow{3, "开山斧", "山坡",   "这是一把沉重的开山斧，能劈开挡路的巨石。"},
    ToolRow{4, "黄符",   "地道",   "这是一张画着朱砂符咒的黄符，可以镇住邪祟。"},
};

constexpr TeleportRow teleport{23, 12, 6, 20, 10,
    "一阵天旋地转之后，已经回到了莫花村。",
    "可以在非战斗状态下送主人公及其朋友回到莫花村中心。"};

constexpr ChapterEndRow chapter_end{.need_progress_3 = 9, .gold = 200, .exp = 1000, .music = "over2"};

constexpr std::array<NumberedSound, 1> plot_sounds{{{2, "scene23"}}};
// The pillars spring back (kala) only where the walk's follow-up finds a pillar had sunk.
constexpr std::array<NumberedSound, 5> story_sounds{{
    {3, "gazhi"}, {4, "gazhi"}, {7, "scene21"}, {8, "scene22"}, {9, "jumpcliff"}}};
constexpr std::array<NumberedSound, 6> talk_sounds{{
    {1, "hongqigonglaugh"}, {2, "scene19"}, {3, "scene19"}, {4, "scene19"}, {9, "scene20"}, {10, "scene7"}}};

// No. title       input        initial             answers                 prompt
constexpr std::array riddles{
    RiddleRow{1, "八卦问题", Input::text, "天地风雷水火山泽", {"天山水雷地风火泽"},
        "根据老道的提示，以及八卦方位和其对应的自然之物，将八块石片按顺序填入八角形的凹陷处。",
        // The box's prompt and its stones as they lie cannot change: the wrong answer says
        // what form the answer takes and how to be asked again.
        "只听老道在一旁叹了口气，又念念有词道：\r\n天也，顺也……\r\n"
        "（答案是八个字：从头一个凹陷起，依次写下嵌进去的石片上的字，不加标点。"
        "往回走一步再回到石台前，老道会再问一遍。）"},
};
// clang-format on

} // namespace

void load_misc(Game& game) {
    GameState& state = game.state;
    write_music(state, area_music, "lyu2");
    write_teleport_item(state, teleport);
    write_tools(state, tools);
    write_chapter_end(state, 3, chapter_end);
    write_plot_sounds(state, plot_sounds);
    write_story_sounds(state, story_sounds);
    write_talk_sounds(state, talk_sounds);
    write_riddles(state, riddles, "");
    // The Taoist explains the stones, hollow by hollow, as the player would have to.
    state.puzzle_table[1].right_text =
        "回答正确！\r\n老道抚须笑道：" + state.hero.address_casual +
        "，有点慧根。头一个三道全整，是天；一道整纹从上往下挪，便是山覆碗、水中满、雷仰盂；"
        "三道全断，是地；一道断纹从下往上挪，便是风下断、火中虚、泽上缺。"
        "天也，顺也，说的就是从天起头，顺着嵌下去。去吧，山口的路已经为你开了。";
}

} // namespace lanyu::chapter3
