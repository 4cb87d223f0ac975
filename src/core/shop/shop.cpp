/*
 * Runs the shop window for buying and the pawnshop's selling from the main window. open_shop
 * stores the shop number in state.event_index, which open_shop_def reads for every later step, and
 * fills the goods list, where each row's value is either an item number or a gear number plus
 * gear_goods. Selecting a row copies that value into state.list_selection, which buy and
 * say_quantity_room read. Buying gear sets its level to 1, and buying an item raises its quantity.
 * Closing the window re-enables the main window and refills its item and gear lists.
 */
#include "shop/shop.h"

#include "game.h"
#include "party/actions.h"
#include "party/lists.h"
#include "ui/sound.h"
#include "ui/windows.h"
#include "world/scene.h"

#include <climits>
#include <cstdint>
#include <string>

namespace lanyu {

namespace {

using C = ControlId;

// For example, a goods value of 103 is gear 3 of the catalog, and a value of 7 is item 7.
constexpr int gear_goods = 100; // goods-list values from here on are gear

std::string str(std::int64_t n) {
    return std::to_string(n);
}

// event_index holds the number open_shop stored, so this is only meaningful after a shop has been
// opened.
const ShopDef& open_shop_def(const GameState& state) {
    return state.shop_table[state.event_index];
}

// Adds in 64 bits and caps at INT_MAX instead of wrapping: gold at INT_MAX - 10 plus a sale of 50
// stays at INT_MAX.
void add_gold(GameState& state, std::int64_t amount) {
    const std::int64_t total = state.gold + amount;
    state.gold = total > INT_MAX ? INT_MAX : static_cast<int>(total);
}

// How many units the money buys; an item given away for nothing is limited only by
// what can be carried.
std::string most_affordable(const GameState& state, const ItemDef& item) {
    // Integer division rounds down: 250 gold at a price of 30 buys 8.
    if (item.buy_price <= 0) return "不限";
    return str(state.gold / item.buy_price);
}

// Values below gear_goods are items; the rest are gear at value - gear_goods. A weapon's text
// opens with the keeper's greeting and attack figures, while any other kind shows defence figures
// and the period without the greeting.
std::string goods_text(const GameState& state, int value) {
    const ShopDef& shop = open_shop_def(state);
    if (value < gear_goods) {
        const ItemDef& item = state.item_catalog[value];
        return "店主" + shop.keeper + "介绍道：\r\n最多购买数：" + most_affordable(state, item) +
               "。\r\n" + item_details(item);
    }
    const GearDef& g = state.gear_catalog[value - gear_goods];
    const std::string prices = "\r\n买入价：" + str(g.buy_price) + "\r\n卖出价：" +
                               str(g.sell_price) + "\r\n" + g.description;
    // The shop shows what a newly bought piece, at level 1, does.
    if (g.gear_kind == static_cast<int>(GearKind::weapon))
        return "店主" + shop.keeper + "介绍道：\r\n物理攻击力：" +
               str(g.phys_attack_base + g.phys_attack_per_level) + "\r\n法术攻击力：" +
               str(g.spell_attack_base + g.spell_attack_per_level) + prices;
    return "物理防御力：" + str(g.phys_defense_base + g.phys_defense_per_level) +
           "\r\n法术防御力：" + str(g.spell_defense_base + g.spell_defense_per_level) +
           "\r\n作用周期：" + str(g.period) + prices;
}

void say_gold_left(Game& game) {
    game.speech.say("还有" + str(game.state.gold) + "枚金币。");
}

// Accepts items 1..item_slots and gear values 101..100+gear_slots; the header row's 0 and the
// value 100 are both rejected.
bool valid_goods(int value) {
    return (value >= 1 && value <= item_slots) ||
           (value > gear_goods && value <= gear_goods + gear_slots);
}

// A piece of gear can be owned only once, so a level of 1 or more refuses the purchase.
void buy_gear(Game& game, int number) {
    GameState& state = game.state;
    GearDef& gear = state.gear_catalog[number];
    if (gear.level >= 1) {
        tell(game, state.hero.name + "已经拥有了该武器！");
    } else if (state.gold < gear.buy_price) {
        tell(game, "钱不够了！");
    } else {
        state.gold -= gear.buy_price;
        gear.level = 1;
        play_sound(game, "buy");
        notify(game, 6, state.hero.name + "买下了" + gear.name);
        say_gold_left(game);
    }
}

// The checks run in order (range, money, carrying room), and the first one that fails is the only
// one told. With 95 already held, buying 5 passes the range test but fails the limit of 99.
void buy_item(Game& game, int number) {
    GameState& state = game.state;
    ItemDef& item = state.item_catalog[number];
    const std::string& typed = game.ui.control(C::数量编辑框).content;
    const int n = whole_number(typed);
    // Computed wide: a price times a hundred units never overflows.
    const std::int64_t cost = static_cast<std::int64_t>(item.buy_price) * n;
    if (n < 1 || n > 100) {
        tell(game, "输入有误\r\n购买数量必须在1~100之间！");
    } else if (state.gold < cost) {
        tell(game, "钱不够了！");
    } else if (item.quantity + n > 99) {
        tell(game, "输入有误！\r\n每种携带物品数量不能超过99！");
    } else {
        play_sound(game, "buy");
        notify(game, 6, state.hero.name + "买下了" + typed + "份" + item.name);
        // The cast cannot lose value here because cost has just been checked to be no more than
        // the int gold.
        state.gold -= static_cast<int>(cost);
        item.quantity += n;
        say_gold_left(game);
    }
}

// A sell price of 0 marks an item that cannot be sold, and it is refused before anything is asked.
void sell_item(Game& game, int number) {
    GameState& state = game.state;
    ItemDef& item = state.item_catalog[number];
    if (item.sell_price == 0) {
        tell(game, "这样东西不能卖！");
        return;
    }
    auto answer =
        game.host.input_box("请输入卖出数量（0为全部卖出）", "卖出", "0", InputKind::integer);
    // Cancelling sells nothing (the answer 0 would sell everything).
    if (!answer) return;
    int n = answer_number(answer);
    if (n < 0 || n > item.quantity) {
        tell(game, "输入有误！\r\n必须输入0~该物品总数的数字！");
        return;
    }
    // The answer 0 means all: holding 12 and answering 0 sells 12.
    if (n == 0) n = item.quantity;
    add_gold(state, static_cast<std::int64_t>(item.sell_price) * n);
    item.quantity -= n;
    play_sound(game, "sell");
    notify(game, 6, state.hero.name + "卖出了" + str(n) + "份" + item.name);
    show_after_action(game, C::物品列表框);
}

// Selling drops the level to 0, which makes the gear unowned, and an equipped piece is also
// unequipped.
void sell_gear(Game& game, int number) {
    GameState& state = game.state;
    GearDef& gear = state.gear_catalog[number];
    if (gear.sell_price == 0) {
        tell(game, "这件物品不能卖出！");
        return;
    }
    // Selling what the hero wears leaves him without it (and his sword arts without a
    // sword): that is asked first, whatever the notice switches say.
    if (gear.equipped_mark == "OK") {
        const bool weapon = gear.gear_kind == static_cast<int>(GearKind::weapon);
        const std::string question =
            weapon ? state.hero.name + "手中正拿着" + gear.name +
                         "，卖掉之后便没有兵器可用了。\r\n确定要卖掉它吗？"
                   : state.hero.name + "身上正装备着" + gear.name + "。\r\n确定要卖掉它吗？";
        if (game.host.message_box(question, "提示", MessageButtons::ok_cancel) != MessageAnswer::ok)
            return;
    }
    add_gold(state, gear.sell_price);
    gear.level = 0;
    if (gear.equipped_mark == "OK") unequip(state, number);
    notify(game, 6, state.hero.name + "卖掉了" + gear.name);
    play_sound(game, "sell");
    show_after_action(game, C::武器列表框);
}

} // namespace

// Shop numbers outside 1..shop_table.size do nothing. event_index must be set before
// fill_goods_list, which reads the shop through it.
void open_shop(Game& game, int shop) {
    GameState& state = game.state;
    if (shop < 1 || shop > state.shop_table.size) return;
    state.event_index = shop;
    // Clearing the selection keeps buy from acting on a row chosen in a previously opened shop.
    state.list_selection = 0;
    game.ui.set_window_enabled(WindowId::MainWindow, false);
    game.ui.set_window_title(WindowId::ShopWindow, state.shop_table[shop].name);
    game.ui.set_content(C::数量编辑框, "1");
    open_window(game, WindowId::ShopWindow);
    fill_goods_list(game);
}

void shop_window_created(Game& game) {
    play_sound(game, "shop");
}

// Buying changed quantities and ownership, so the main window's lists and scene are rebuilt.
void shop_window_closed(Game& game) {
    game.ui.set_window_enabled(WindowId::MainWindow, true);
    fill_item_list(game);
    fill_gear_list(game);
    refresh_scene(game);
}

// Row 0 is a header with value 0, which valid_goods rejects. Selecting it therefore shows the
// greeting and keeps the buy button disabled.
void fill_goods_list(Game& game) {
    const GameState& state = game.state;
    const ShopDef& shop = open_shop_def(state);
    game.ui.clear_rows(C::商品列表框);
    game.ui.set_enabled(C::买入按钮, false);
    game.ui.add_row(C::商品列表框, "商品名称；单位价格", 0);
    for (int i = 1; i <= item_slots; ++i)
        if (shop.items_offered[i] == 1) {
            const ItemDef& item = state.item_catalog[i];
            game.ui.add_row(C::商品列表框, item.name + "：" + str(item.buy_price), i);
        }
    // Gear rows carry gear_goods + g, so buy can tell them apart from item rows.
    for (int g = 1; g <= gear_slots; ++g)
        if (shop.gear_offered[g] == 1) {
            const GearDef& gear = state.gear_catalog[g];
            game.ui.add_row(C::商品列表框, gear.name + "：" + str(gear.buy_price), gear_goods + g);
        }
    game.ui.select_row(C::商品列表框, 0);
    game.ui.set_content(C::商品编辑框, "");
    focus_control(game, C::商品列表框);
}

// With no row at the selected index the value is 0 and the greeting is shown. An invalid value
// leaves list_selection as it was.
void on_goods_selected(Game& game) {
    GameState& state = game.state;
    const Control& list = game.ui.control(C::商品列表框);
    const int value = game.ui.has_row(C::商品列表框, list.selected)
                          ? game.ui.row_value(C::商品列表框, list.selected)
                          : 0;
    game.ui.set_enabled(C::买入按钮, true);
    if (!valid_goods(value)) {
        game.ui.set_content(
            C::商品编辑框, "现金：" + str(state.gold) + "。\r\n店主" + open_shop_def(state).keeper +
                               "热情地迎上前来说道：请选择某种商品，并在编辑框内填入购买数量，"
                               "然后按“买入”确定。");
        game.ui.set_enabled(C::买入按钮, false);
        return;
    }
    state.list_selection = value;
    game.ui.set_content(C::商品编辑框, goods_text(state, value));
}

void say_quantity_room(Game& game) {
    const GameState& state = game.state;
    const int value = state.list_selection;
    // Speaks only while the shop window is open and a valid goods row has been selected.
    if (!valid_goods(value) || !game.ui.window(WindowId::ShopWindow).open) return;
    std::string line =
        "数量：" + game.ui.control(C::数量编辑框).content + "。现有" + str(state.gold) + "枚金币，";
    if (value < gear_goods) {
        const ItemDef& item = state.item_catalog[value];
        const std::string most = most_affordable(state, item);
        line += most == "不限" ? "这样东西不要钱。" : "最多买得起" + most + "份" + item.name + "。";
    } else {
        const GearDef& gear = state.gear_catalog[value - gear_goods];
        // Gear is bought one at a time, so only whether the gold covers its price is said.
        line += (state.gold >= gear.buy_price ? "买得起" : "买不起") + gear.name + "。";
    }
    game.speech.say(line);
}

void buy(Game& game) {
    const int value = game.state.list_selection;
    if (!valid_goods(value)) return;
    // Values above gear_goods are gear, and the offset is removed before the catalog index is
    // passed on.
    if (value > gear_goods)
        buy_gear(game, value - gear_goods);
    else
        buy_item(game, value);
}

void sell(Game& game) {
    // The item list is consulted first. Only when its choice is outside 1..item_slots is the gear
    // list's choice sold.
    if (int item = chosen_in(game, C::物品列表框); item >= 1 && item <= item_slots)
        sell_item(game, item);
    else if (int gear = chosen_in(game, C::武器列表框); gear >= 1 && gear <= gear_slots)
        sell_gear(game, gear);
}

} // namespace lanyu
