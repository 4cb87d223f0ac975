// Chapter 3's events: the records the squares' codes name. The pages and messages that
// speak of the hero are written by the texts loader.
#include "content/chapter_data.h"
#include "content/loaders.h"
#include "game.h"
#include "world/map.h"

#include <array>

namespace lanyu::chapter3 {

namespace {

// clang-format off
// Story events fire in order as progress_2 reaches their trigger. The four pillars of the
// sword mound (4) and its gate (5) both wait for progress_2 = 3: each pillar is one step
// of the walk round them, the gate starts the walk again, and the whole walk sets the
// counter to 5.
//                               no. fires when progress_N is  formation  after  teleport
constexpr std::array story_events{
    EventRow{1, {2, 0}, 0, 33},                // past the pass: 裴奕风 joins
    EventRow{2, {2, 1}, 0, 34},                // the swordsman bound in the pines: 张剑风 joins
    EventRow{3, {2, 2}},                       // the door of the sword mound and its rhyme
    EventRow{4, {2, 3}, 0, 31},                // a pillar of the mound: a step of the walk
    EventRow{5, {2, 3}, 0, 32},                // the mound's gate: the walk starts again
    EventRow{6, {2, 5}},                       // the murals in the tunnel
    EventRow{7, {2, 6}},                       // the river running backwards
    EventRow{8, {2, 7}},                       // the Taoist on the cliff
    EventRow{9, {2, 8}, 0, 0, {14, 26, 6}},    // the leap into the deep pool
};
// The battle events fight the story formations 11..19 in order. The flood dragons of the
// pool (10) watch progress_6 instead: their victory sets it to 1 and gives the battle
// count back, so they are fought once and the count still ends at 9.
constexpr std::array battle_events{
    EventRow{1, {3, 0}, 11},  // 无名老道 at his hut
    EventRow{2, {3, 1}, 12},  // the white ape on the plateau
    EventRow{3, {3, 2}, 13},  // the leopard in the pines
    EventRow{4, {3, 3}, 14},  // the black tiger in its cave
    EventRow{5, {3, 4}, 15},  // 亢金妖龙 in the gold cave
    EventRow{6, {3, 5}, 16},  // 奎木狂狼 deep in the pines
    EventRow{7, {3, 6}, 17},  // 参水怪猿 on the river's stone
    EventRow{8, {3, 7}, 18},  // 尾火疯虎 on the burnt slope
    EventRow{9, {3, 8}, 19},  // 柳土魔獐 at the top of the tower
    EventRow{10, {6, 0}, 20},  // the five flood dragons of the pool
};

//                     no. name      keeper    items                                    gear
constexpr std::array shops{
    ShopRow{1, "药店",   "孙掌柜", {3, 4, 5, 6, 7, 17, 18, 19, 20}, {}},          // 养生丹 … 人参果
    ShopRow{2, "兵器店", "老秦",   {},                              {4, 5, 6}},   // 天龙剑 紫郢剑 轩辕剑
    ShopRow{3, "盾牌店", "吴掌柜", {},                              {14, 15, 16}}, // 金盾 仙盾 行天之盾
};

// 裴奕风's bed at his father's house, the inn's room upstairs, the healer.
constexpr std::array inns{InnRow{1, "床铺", 0, Lodging::bed},
                          InnRow{2, "客店", 10, Lodging::bed},
                          InnRow{3, "医院", 100, Lodging::healer}};

//                          no. name      sound        hp   mp  gold  re-armed by  poison  turns
constexpr std::array traps{TrapRow{1, "捕兽夹", "machinery", 120, 0,  0,   3},             // in the woods by the road
                           TrapRow{2, "毒蛇",   "snake",     60,  0,  0,   2,  40, 6},     // a nest in the pines
                           TrapRow{3, "落石",   "stonedie",  250, 0,  0,   3},             // the plateau's edge
                           TrapRow{4, "陷坑",   "falldown",  200, 0,  0,   4},             // in the copse
                           TrapRow{5, "渗水",   "water",     0,   80, 0,   2},             // under the river
                           TrapRow{6, "火坑",   "gas",       300, 0,  0,   3}};            // the burnt slope

//                                no. name      gold  exp   items                       refilled by
constexpr std::array treasures{TreasureRow{1,  "橱柜",   100, 0,    {{{3, 2}}},            5},
                               TreasureRow{2,  "木柜",   0,   0,    {{{4, 2}}},            5},
                               TreasureRow{3,  "储藏室", 0,   0,    {{{5, 2}}},            5},
                               TreasureRow{4,  "药柜",   0,   0,    {{{20, 1}}},           0},
                               TreasureRow{5,  "木柜",   60,  0,    {},                    4},
                               TreasureRow{6,  "木柜",   0,   1200, {},                    0}, // an old sword manual
                               TreasureRow{7,  "药柜",   0,   0,    {{{6, 2}, {7, 1}}},    5},
                               TreasureRow{8,  "怪石",   0,   0,    {{{8, 1}}},            0},
                               TreasureRow{9,  "丹匣",   300, 0,    {{{16, 1}}},           0},
                               TreasureRow{10, "石室",   0,   2500, {},                    0}, // the disciple's scroll
                               TreasureRow{11, "金窟",   600, 0,    {},                    0},
                               TreasureRow{12, "山洞",   0,   3000, {},                    0}, // sword moves on the wall
                               TreasureRow{13, "丹匣",   0,   0,    {{{6, 2}, {5, 2}}},    0},
                               TreasureRow{14, "石匣",   0,   0,    {{{20, 1}, {23, 2}}},  0},
                               TreasureRow{15, "离字层", 0,   4500, {},                    0}}; // the sword verse on the wall
// clang-format on

} // namespace

void load_events(Game& game) {
    GameState& state = game.state;
    mark_squares(state, map());
    // The summit opens once the four mansion beasts of the hill country are down.
    set_box(state, {.x1 = 6, .x2 = 10, .y1 = 26, .y2 = 30, .z1 = 11, .z2 = 11},
            CellNumber::min_progress_3, 8);
    write_story_events(state, story_events);
    write_battle_events(state, battle_events);
    write_shops(state, shops);
    write_inns(state, inns);
    write_traps(state, traps);
    write_treasures(state, treasures);
}

} // namespace lanyu::chapter3
