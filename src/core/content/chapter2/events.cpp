// Chapter 2's events: the records the squares' codes name. The pages and messages that
// speak of the hero are written by the texts loader.
#include "content/chapter_data.h"
#include "content/loaders.h"
#include "game.h"

#include <array>

namespace lanyu::chapter2 {

namespace {

// clang-format off
// Each event fires when the story has reached it: most wait for a scene (progress_1),
// the chest and the kennels' fights for the fight before them (progress_3). The two story
// events give the quest tools that have no place to be found in.
//                                 no. fires when progress_N is
constexpr std::array story_events{EventRow{.number = 1, .when = {1, 10}, .tool = 1},   // the doll in the crow's nest
                                  EventRow{.number = 2, .when = {3, 3},  .tool = 12}}; // the madman's stone chest: the invitation
//                                  no. fires when  formation
constexpr std::array battle_events{EventRow{1, {1, 7},  11},  // the stranger in the back lane
                                   EventRow{2, {1, 8},  12},  // the assassin on the tea house stairs
                                   EventRow{3, {1, 11}, 13, 0, {5, 27, 6}}, // the madman: from his tunnel into the den
                                   EventRow{4, {3, 3},  14},  // the hounds in the kennels
                                   EventRow{5, {3, 4},  15},  // the hounds through the fire
                                   EventRow{6, {1, 14}, 16}}; // 杀手BS in the general's garden

//                     no. name      keeper    items                                gear
constexpr std::array shops{ShopRow{1, "药店",   "孙掌柜", {1, 2, 3, 4, 5, 17, 18, 19, 20}, {}},      // 金疮药 提神丸 养生丹 混元丹 天命丹 避毒珠 解穴丹 乾坤散 人参果
                           ShopRow{2, "兵器店", "铁匠王", {},                               {3, 4}},  // 楚妃剑 天龙剑
                           ShopRow{3, "盾牌店", "老严",   {},                               {13, 14}}}; // 魔盾 金盾

// The inn's room upstairs, the healer, the bed behind the tea stall.
constexpr std::array inns{InnRow{1, "客店", 10, Lodging::bed},
                          InnRow{2, "医院", 80, Lodging::healer},
                          InnRow{3, "床铺", 5,  Lodging::bed}};

//                          no. name        sound        hp   mp  gold  re-armed by
constexpr std::array traps{TrapRow{1, "大树",     "snake",     120, 0,  0,  2},  // a snake in the hollow of the west hill's tree
                           TrapRow{2, "碎石",     "falldown",  150, 0,  0,  3},  // the crumbling rim of the ravine
                           TrapRow{3, "城墙夹道", "sell",      0,   0,  40, 4},  // a pickpocket by the wall
                           TrapRow{4, "捕兽夹",   "machinery", 100, 0,  0,  3}}; // the madman's trap in the west valley

//                                no. name      gold exp  items         refilled by  gear
constexpr std::array treasures{TreasureRow{1,  "橱柜",   40,  0,   {{{0, 0}}},   2},
                               TreasureRow{2,  "木柜",   0,   0,   {{{3, 2}}},   4},
                               TreasureRow{3,  "橱柜",   0,   0,   {{{2, 2}}},   4},
                               TreasureRow{4,  "木柜",   40,  0,   {{{0, 0}}},   4},
                               TreasureRow{5,  "木柜",   0,   0,   {{{1, 3}}},   3},
                               TreasureRow{6,  "钱柜",   100, 0,   {{{0, 0}}},   5},
                               TreasureRow{7,  "木柜",   0,   0,   {{{17, 1}}},  5},
                               TreasureRow{8,  "橱柜",   0,   0,   {{{4, 2}}},   4},
                               TreasureRow{9,  "木柜",   15,  0,   {{{0, 0}}},   3},
                               TreasureRow{10, "钱柜",   80,  0,   {{{0, 0}}},   5},
                               TreasureRow{11, "木柜",   0,   400, {{{0, 0}}},   0},      // an old soldier's book of war
                               TreasureRow{12, "草丛",   0,   500, {{{5, 1}}},   0},      // a lingzhi on the west hill
                               TreasureRow{13, "储藏室", 0,   0,   {{{19, 1}}},  5},
                               TreasureRow{14, "木柜",   0,   0,   {{{18, 1}}},  5},
                               TreasureRow{15, "丹匣",   0,   2500, {{{5, 3}}},  0},      // the madman's pills
                               TreasureRow{16, "木柜",   10,  0,   {{{1, 2}}},   3},
                               TreasureRow{17, "钱柜",   60,  0,   {{{0, 0}}},   5},
                               TreasureRow{18, "木柜",   0,   500, {{{0, 0}}},   0},      // a boxer's notes
                               TreasureRow{19, "树洞",   0,   700, {{{0, 0}}},   0},      // a swordsman's manual
                               TreasureRow{20, "仓库",   0,   0,   {{{20, 1}}},  0, 14}}; // the general's armoury: 金盾
// clang-format on

} // namespace

void load_events(Game& game) {
    GameState& state = game.state;
    mark_squares(state, map());
    write_story_events(state, story_events);
    write_battle_events(state, battle_events);
    write_shops(state, shops);
    write_inns(state, inns);
    write_traps(state, traps);
    write_treasures(state, treasures);
}

} // namespace lanyu::chapter2
