// Chapter 1's constants: music, quest tools, the teleport item, the chapter's end, sounds.
#include "content/chapter_data.h"
#include "content/loaders.h"
#include "game.h"

#include <array>

namespace lanyu::chapter1 {

namespace {

// There is one track per area, handed to write_music together with "lyu2", which is also the
// second entry.
constexpr std::array<std::string_view, 3> area_music{"lyu1", "lyu2", "lyu3"};

// clang-format off
// No. name        place         description
constexpr std::array tools{
    ToolRow{1,  "魔弓神箭", "墙上",       "这是一张古老的神弓和一支神箭，据说能射穿魔法师的护身结界。"},
    ToolRow{11, "银钥匙",   "铁箱中",     "这是一把闪闪发光的银钥匙，也许可以打开某种箱子。"},
    ToolRow{12, "金刚锯",   "银箱中",     "这是一把削铁如泥的金刚锯，什么样的铁栏都能锯断。"},
    ToolRow{13, "蛋白石",   "恶龙巢穴中", "这是一块温润的蛋白石，在暗处也闪着柔和的光。"},
    ToolRow{21, "野参果",   "山洞中",     "这是一颗长在山洞深处的野参果，能救人性命。"},
    ToolRow{22, "黄铜钥匙", "保险柜中",   "这是一把沉甸甸的黄铜钥匙，不知能打开哪一扇门。"},
};

// The first three numbers are the arrival square (26, 16, level 6). In the map, that square's
// detail speaks of the town-centre square, as the two texts promise.
constexpr TeleportRow teleport{26, 16, 6, 20, 10,
    "一阵天旋地转之后，已经回到了格士塔城。",
    "可以在非战斗状态下送主人公及其朋友回到格士塔城中心。"};

// The end needs progress_3 at 4, one past the trigger of the last battle event (巴菲迪, fired at 3).
constexpr ChapterEndRow chapter_end{.need_progress_3 = 4, .gold = 50, .exp = 200, .gear = {12, 0},
                                    .sound = "scene2"};

constexpr std::array<NumberedSound, 2> plot_sounds{{{2, "scene1"}, {3, "shoot"}}};
constexpr std::array<NumberedSound, 4> story_sounds{{{1, "scene9"}, {2, "scene3"}, {3, "scene4"}, {4, "scene5"}}};
constexpr std::array<NumberedSound, 4> talk_sounds{{{1, "scene2"}, {2, "scene6"}, {3, "scene7"}, {4, "scene8"}}};
// clang-format on

} // namespace

// Each writer fills its own table from these constants. Chapter 1 is passed to write_chapter_end
// as the row it fills.
void load_misc(Game& game) {
    GameState& state = game.state;
    write_music(state, area_music, "lyu2");
    write_teleport_item(state, teleport);
    write_tools(state, tools);
    write_chapter_end(state, 1, chapter_end);
    write_plot_sounds(state, plot_sounds);
    write_story_sounds(state, story_sounds);
    write_talk_sounds(state, talk_sounds);
}

} // namespace lanyu::chapter1
