// Chapter 1's events: the records the squares' codes name. The pages and messages that
// speak of the hero are written by the texts loader.
#include "content/chapter_data.h"
#include "content/loaders.h"
#include "game.h"

#include <array>
#include <string_view>

namespace lanyu::chapter1 {

namespace {

// Never reached by a progress counter: a trigger that must not match.
constexpr int never = 99;

// clang-format off
// A story or battle event: the value of its own counter when it may fire (the events of
// each kind happen in order), and for battle events the formation fought.
struct EventRow {
    int number;
    int own_counter_at; // progress_2 (story) or progress_3 (battle) when it fires
    int formation;      // battle events only
};
//                                        no. fires at  formation
constexpr std::array story_events{EventRow{1, 0, 0},   // the roof at night
                                  EventRow{2, 1, 0},   // the cry from the lake
                                  EventRow{3, 2, 0},   // the cage sawn open: 小比 joins
                                  EventRow{4, 3, 0}};  // the crystal on the tower top
constexpr std::array battle_events{EventRow{1, 0, 11},  // the nameless old man
                                   EventRow{2, 1, 12},  // the toad on the stone
                                   EventRow{3, 2, 13},  // the dragon on the cliff
                                   EventRow{4, 3, 14}}; // 巴菲迪 in the tower

// Shops: what each sells (item and gear numbers).
struct ShopRow {
    int number;
    std::string_view name;
    std::string_view keeper;
    std::array<int, 6> items;
    std::array<int, 3> gear;
};
//                     no. name      keeper   items (金疮药 提神丸 养生丹 混元丹 避毒珠 乾坤散)  gear
constexpr std::array shops{ShopRow{1, "药店",   "胡掌柜", {1, 2, 3, 4, 17, 19}, {0, 0, 0}},
                           ShopRow{2, "兵器店", "老刘",   {0, 0, 0, 0, 0, 0},   {1, 2, 0}},   // 长剑 青虹剑
                           ShopRow{3, "盾牌店", "老孟",   {0, 0, 0, 0, 0, 0},   {11, 13, 0}}}; // 铁盾 魔盾

// Beds: the free bed at home, the healer, the inn's room upstairs.
struct InnRow {
    int number;
    std::string_view name;
    int price;
    bool healer;
};
constexpr std::array inns{InnRow{1, "床铺", 0, false},
                          InnRow{2, "医院", 50, true},
                          InnRow{3, "客店", 5, false}};

struct TrapRow {
    int number;
    std::string_view name;
    std::string_view sound;
    int hp_loss, mp_loss, gold_loss;
    int rearm_class;
};
//                          no. name      sound        hp   mp  gold  re-armed by
constexpr std::array traps{TrapRow{1, "陷坑",   "falldown",  200, 0,  0,  3},  // the pit on the hilltop
                           TrapRow{2, "大树",   "bee",       50,  50, 0,  2},  // the bees' nest
                           TrapRow{3, "捕兽夹", "machinery", 30,  0,  0,  3},  // a trap by the road
                           TrapRow{5, "城墙底", "sell",      0,   0,  50, 4}}; // the pickpocket under the wall

struct TreasureRow {
    int number;
    std::string_view name;
    int gold;
    int exp;
    std::array<int, 2> item; // item number, count
    int refill_class;
};
//                                no. name      gold exp  item      refilled by
constexpr std::array treasures{TreasureRow{1,  "橱柜",   5,  0,  {0, 0},   2},
                               TreasureRow{2,  "树洞",   20, 0,  {1, 3},   3},
                               TreasureRow{3,  "木柜",   0,  0,  {1, 2},   4},
                               TreasureRow{4,  "钱柜",   30, 0,  {0, 0},   5},
                               TreasureRow{5,  "储藏室", 0,  0,  {2, 2},   4},
                               TreasureRow{6,  "木柜",   0,  0,  {17, 1},  5},
                               TreasureRow{7,  "木柜",   10, 0,  {0, 0},   4},
                               TreasureRow{8,  "储藏室", 0,  0,  {19, 1},  5},
                               TreasureRow{9,  "木柜",   0,  0,  {3, 1},   4},
                               TreasureRow{10, "木柜",   15, 0,  {0, 0},   5},
                               TreasureRow{11, "木柜",   0,  80, {0, 0},   0}}; // an old book of fist arts
// clang-format on

void write_event(StoryDef& event, int own_counter, const EventRow& row) {
    event.trigger_1 = event.trigger_2 = event.trigger_3 = event.trigger_4 = never;
    event.trigger_5 = event.trigger_6 = event.trigger_7 = never;
    (own_counter == 2 ? event.trigger_2 : event.trigger_3) = row.own_counter_at;
    event.formation = row.formation;
}

} // namespace

void load_events(Game& game) {
    GameState& state = game.state;
    mark_squares(state, map());

    for (const EventRow& row : story_events) write_event(state.story_table[row.number], 2, row);
    for (const EventRow& row : battle_events) write_event(state.talk_table[row.number], 3, row);

    for (const ShopRow& row : shops) {
        ShopDef& shop = state.shop_table[row.number];
        shop.name = row.name;
        shop.keeper = row.keeper;
        for (int item : row.items)
            if (item > 0) shop.items_offered[item] = 1;
        for (int gear : row.gear)
            if (gear > 0) shop.gear_offered[gear] = 1;
    }
    for (const InnRow& row : inns) {
        InnDef& inn = state.inn_table[row.number];
        inn.name = row.name;
        inn.price = row.price;
        inn.is_healer = row.healer ? 1 : 0;
        if (row.healer) continue;
        inn.restore_hp = inn.restore_mp = 1;
        inn.cure_poison = inn.cure_immobile = 1;
        inn.sound = "sleep";
    }
    for (const TrapRow& row : traps) {
        TrapDef& trap = state.trap_table[row.number];
        trap.name = row.name;
        trap.sound = row.sound;
        trap.hp_loss = row.hp_loss;
        trap.mp_loss = row.mp_loss;
        trap.gold_loss = row.gold_loss;
        trap.rearm_class = row.rearm_class;
        trap.one_shot = 1;
    }
    for (const TreasureRow& row : treasures) {
        TreasureDef& treasure = state.treasure_table[row.number];
        treasure.name = row.name;
        treasure.gold = row.gold;
        treasure.exp = row.exp;
        if (row.item[0] > 0) treasure.items[row.item[0]] = row.item[1];
        treasure.refill_class = row.refill_class;
    }
}

} // namespace lanyu::chapter1
