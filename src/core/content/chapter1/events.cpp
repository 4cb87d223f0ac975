// Chapter 1's events: the records the squares' codes name. The pages and messages that
// speak of the hero are written by the texts loader.
#include "content/chapter_data.h"
#include "content/loaders.h"
#include "game.h"

#include <array>

namespace lanyu::chapter1 {

namespace {

// clang-format off
// Story events fire in order as progress_2 reaches their trigger, battle events as
// progress_3 does; a battle event names the formation fought, and story event 3 makes
// 小比 join (after-action 1).
//                                        no. fires when progress_N is  formation  after
constexpr std::array story_events{EventRow{1, {2, 0}},       // the roof at night
                                  EventRow{2, {2, 1}},       // the cry from the lake
                                  EventRow{3, {2, 2}, 0, 1}, // the cage sawn open: 小比 joins
                                  EventRow{4, {2, 3}}};      // the crystal on the tower top
constexpr std::array battle_events{EventRow{1, {3, 0}, 11},  // the nameless old man
                                   EventRow{2, {3, 1}, 12},  // the toad on the stone
                                   EventRow{3, {3, 2}, 13},  // the dragon on the cliff
                                   EventRow{4, {3, 3}, 14}}; // 巴菲迪 in the tower

//                     no. name      keeper   items (金疮药 提神丸 养生丹 混元丹 避毒珠 乾坤散)  gear
constexpr std::array shops{ShopRow{1, "药店",   "胡掌柜", {1, 2, 3, 4, 17, 19}, {}},
                           ShopRow{2, "兵器店", "老刘",   {},                   {1, 2}},   // 长剑 青虹剑
                           ShopRow{3, "盾牌店", "老孟",   {},                   {11, 13}}}; // 铁盾 魔盾

// The free bed at home, the healer, the inn's room upstairs.
constexpr std::array inns{InnRow{1, "床铺", 0, Lodging::bed},
                          InnRow{2, "医院", 50, Lodging::healer},
                          InnRow{3, "客店", 5, Lodging::bed}};

//                          no. name      sound        hp   mp  gold  re-armed by
constexpr std::array traps{TrapRow{1, "陷坑",   "falldown",  200, 0,  0,  3},  // the pit on the hilltop
                           TrapRow{2, "大树",   "bee",       50,  50, 0,  2},  // the bees' nest
                           TrapRow{3, "捕兽夹", "machinery", 30,  0,  0,  3},  // a trap by the road
                           TrapRow{5, "城墙底", "sell",      0,   0,  50, 4}}; // the pickpocket under the wall

//                                no. name      gold exp  item      refilled by
constexpr std::array treasures{TreasureRow{1,  "橱柜",   5,  0,  {{{0, 0}}},   2},
                               TreasureRow{2,  "树洞",   20, 0,  {{{1, 3}}},   3},
                               TreasureRow{3,  "木柜",   0,  0,  {{{1, 2}}},   4},
                               TreasureRow{4,  "钱柜",   30, 0,  {{{0, 0}}},   5},
                               TreasureRow{5,  "储藏室", 0,  0,  {{{2, 2}}},   4},
                               TreasureRow{6,  "木柜",   0,  0,  {{{17, 1}}},  5},
                               TreasureRow{7,  "木柜",   10, 0,  {{{0, 0}}},   4},
                               TreasureRow{8,  "储藏室", 0,  0,  {{{19, 1}}},  5},
                               TreasureRow{9,  "木柜",   0,  0,  {{{3, 1}}},   4},
                               TreasureRow{10, "木柜",   15, 0,  {{{0, 0}}},   5},
                               TreasureRow{11, "木柜",   0,  80, {{{0, 0}}},   0}}; // an old book of fist arts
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

} // namespace lanyu::chapter1
