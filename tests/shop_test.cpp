// The shop window and selling at the pawnshop.
#include "game.h"
#include "party/lists.h"
#include "shop/shop.h"
#include "state/catalogs.h"
#include "support/recording_host.h"
#include "ui/focus.h"
#include "ui/windows.h"

#include <gtest/gtest.h>

namespace lanyu {
namespace {

using C = ControlId;
using W = WindowId;
using testing::RecordingHost;

class ShopTest : public ::testing::Test {
protected:
    // Shop 3 offers items 1 and 7 and gear 2 and 12. The goods list carries items by their number
    // and gear by 100 plus its number.
    ShopTest() : game(host, 9) {
        game.start();
        game.window_activated(W::MainWindow);
        GameState& s = game.state;
        build_item_catalog(s);
        build_gear_catalog(s);
        s.prompt_flags.fill(1);
        s.hero.name = "云飞";
        s.party_size = 1;
        // The hero stands on square (2, 2, 2). PawnshopTest marks this cell.
        s.pos_x = s.pos_y = s.pos_z = 2;
        ShopDef& shop = s.shop_table[3];
        shop.name = "杂货铺";
        shop.keeper = "老王";
        shop.items_offered[1] = 1;
        shop.items_offered[7] = 1;
        shop.gear_offered[2] = 1;
        shop.gear_offered[12] = 1;
        game.ui.set_enabled(C::文字编辑框, true);
        focus_control(game, C::文字编辑框);
    }

    // Finds the row carrying the given value and selects it by index. FAIL ends the test if the
    // goods are not listed.
    void choose_goods(int value) {
        const auto& rows = game.ui.control(C::商品列表框).rows;
        for (std::size_t row = 0; row < rows.size(); ++row)
            if (rows[row].value == value) {
                ASSERT_TRUE(game.select(C::商品列表框, static_cast<int>(row)));
                return;
            }
        FAIL() << "no goods " << value;
    }
    // The count is typed first, and the click then reads it.
    void buy_units(const char* count) {
        ASSERT_TRUE(game.text_changed(C::数量编辑框, count));
        ASSERT_TRUE(game.click(C::买入按钮));
    }
    std::string info() const { return game.ui.control(C::商品编辑框).content; }

    RecordingHost host;
    Game game;
};

TEST_F(ShopTest, OpeningListsTheGoodsAndWaitsForTheMainWindow) {
    GameState& s = game.state;
    s.gold = 500;
    open_shop(game, 3);
    EXPECT_TRUE(game.ui.window(W::ShopWindow).open);
    EXPECT_EQ(game.ui.window(W::ShopWindow).title, "杂货铺");
    // The main window stays disabled while the shop is open.
    EXPECT_FALSE(game.ui.window(W::MainWindow).enabled);
    EXPECT_EQ(host.sounds.back(), "shop");
    EXPECT_EQ(game.ui.control(C::数量编辑框).content, "1");
    EXPECT_EQ(
        game.ui.control(C::商品列表框).rows,
        (std::vector<ListRow>{
            {"商品名称；单位价格", 0},
            {"金疮药：3", 1},
            {"鼠儿果：40", 7},
            {s.gear_catalog[2].name + "：" + std::to_string(s.gear_catalog[2].buy_price), 102},
            {s.gear_catalog[12].name + "：" + std::to_string(s.gear_catalog[12].buy_price), 112}}));
    EXPECT_EQ(game.ui.focus().control, C::商品列表框);
    EXPECT_FALSE(game.ui.control(C::买入按钮).enabled);

    // The header row (value 0) shows the hero's gold and the keeper's greeting, and leaves the buy
    // button disabled.
    choose_goods(0);
    EXPECT_EQ(info(), "现金：500。\r\n店主老王热情地迎上前来说道：请选择某种商品，并在编辑框内填入"
                      "购买数量，然后按“买入”确定。");
    EXPECT_FALSE(game.ui.control(C::买入按钮).enabled);

    // A shop number outside the chapter's shops opens nothing.
    game.close_box(W::ShopWindow);
    // Numbers 0 and 21 lie outside the chapter's shops, so neither call opens the window.
    open_shop(game, 0);
    open_shop(game, 21);
    EXPECT_FALSE(game.ui.window(W::ShopWindow).open);
}

TEST_F(ShopTest, BuyingItemsWithinMoneyAndWhatCanBeCarried) {
    GameState& s = game.state;
    s.gold = 500;
    s.item_catalog[7].buy_price = 30;
    open_shop(game, 3);
    choose_goods(7);
    // The maximum is gold divided by the unit price: 500 / 30 = 16.
    EXPECT_TRUE(info().starts_with("店主老王介绍道：\r\n最多购买数：16。\r\n恢复体力：50%\r\n"));
    EXPECT_TRUE(game.ui.control(C::买入按钮).enabled);

    // 17 × 30 = 510 is more than 500 gold. Counts of 0, 101 and an empty box fall outside 1..100.
    // None of these changes gold or stock.
    const std::pair<const char*, const char*> refusals[] = {
        {"17", "|钱不够了！"},
        {"0", "|输入有误\r\n购买数量必须在1~100之间！"},
        {"101", "|输入有误\r\n购买数量必须在1~100之间！"},
        {"", "|输入有误\r\n购买数量必须在1~100之间！"},
    };
    for (const auto& [count, message] : refusals) {
        buy_units(count);
        EXPECT_EQ(host.messages.back(), message) << count;
        EXPECT_EQ(s.gold, 500) << count;
        EXPECT_EQ(s.item_catalog[7].quantity, 0) << count;
    }

    s.gold = 100000;
    // 95 + 5 = 100 passes the range but breaks the limit of 99 per item.
    s.item_catalog[7].quantity = 95;
    buy_units("5");
    EXPECT_EQ(host.messages.back(), "|输入有误！\r\n每种携带物品数量不能超过99！");
    buy_units("100"); // passes the range, never the limit
    EXPECT_EQ(host.messages.back(), "|输入有误！\r\n每种携带物品数量不能超过99！");
    s.item_catalog[7].quantity = 94;
    // 94 + 5 = 99 is allowed and costs 5 × 30 = 150.
    buy_units("05"); // the notice repeats the box as the player typed it
    EXPECT_EQ(s.item_catalog[7].quantity, 99);
    EXPECT_EQ(s.gold, 100000 - 150);
    EXPECT_EQ(host.sounds.back(), "buy");
    EXPECT_EQ(host.messages.back(), "|云飞买下了05份鼠儿果");

    // The lists of the main window catch up when the shop closes.
    game.close_box(W::ShopWindow);
    EXPECT_TRUE(game.ui.window(W::MainWindow).enabled);
    // The item list is refilled on closing, and its last row shows the new quantity.
    EXPECT_EQ(game.ui.control(C::物品列表框).rows.back(), (ListRow{"1、鼠儿果：99", 7}));
}

TEST_F(ShopTest, GoodsGivenAwayDoNotDivideByZero) {
    game.state.item_catalog[1].buy_price = 0;
    open_shop(game, 3);
    choose_goods(1);
    // A price of 0 shows no limit instead of dividing the gold by it.
    EXPECT_TRUE(info().starts_with("店主老王介绍道：\r\n最多购买数：不限。\r\n"));
    buy_units("3");
    EXPECT_EQ(game.state.item_catalog[1].quantity, 3);
}

TEST_F(ShopTest, BuyingGear) {
    GameState& s = game.state;
    GearDef& shield = s.gear_catalog[12];
    // One gold short of the price, so the first click is refused.
    s.gold = shield.buy_price - 1;
    open_shop(game, 3);
    choose_goods(112);
    // Shows the piece's figures at level 1: base plus one step of the per-level value.
    EXPECT_EQ(info(),
              "物理防御力：" +
                  std::to_string(shield.phys_defense_base + shield.phys_defense_per_level) +
                  "\r\n法术防御力：" +
                  std::to_string(shield.spell_defense_base + shield.spell_defense_per_level) +
                  "\r\n作用周期：" + std::to_string(shield.period) + "\r\n买入价：" +
                  std::to_string(shield.buy_price) + "\r\n卖出价：" +
                  std::to_string(shield.sell_price) + "\r\n" + shield.description);
    game.click(C::买入按钮);
    EXPECT_EQ(host.messages.back(), "|钱不够了！");
    s.gold += 1;
    game.click(C::买入按钮);
    // The purchase sets the gear to level 1 and spends exactly the price.
    EXPECT_EQ(shield.level, 1);
    EXPECT_EQ(s.gold, 0);
    EXPECT_EQ(host.messages.back(), "|云飞买下了" + shield.name);
    s.gold = 100000;
    // A second purchase of gear already owned is refused and leaves the gold as it was.
    game.click(C::买入按钮);
    EXPECT_EQ(host.messages.back(), "|云飞已经拥有了该武器！");
    EXPECT_EQ(s.gold, 100000);

    choose_goods(102);
    EXPECT_TRUE(info().starts_with("店主老王介绍道：\r\n物理攻击力："));
}

class PawnshopTest : public ShopTest {
protected:
    PawnshopTest() {
        // The cell under the hero gets area code 1051; the selling tests run on this square.
        game.state.world_map.at(2, 2, 2).area_code = 1051;
        game.state.item_catalog[1].quantity = 7;
        // Gear 3 is owned at level 2 and worn as the hero's weapon; item 1 has 7 units.
        game.state.gear_catalog[3].level = 2;
        game.state.gear_catalog[3].equipped_mark = "OK";
        game.state.hero.weapon = 3;
        game.state.hero.weapon_level = 2;
        // The lists are refilled so their rows show the stock set above.
        fill_item_list(game);
        fill_gear_list(game);
    }
    // Opens a list with a function key (2 for items, 4 for gear), selects a row and requires the
    // sell button to be enabled.
    void pick(int function_key, ControlId list, int row) {
        game.key_down(C::文字编辑框, {key::function(function_key), no_modifier});
        ASSERT_TRUE(game.select(list, row));
        ASSERT_TRUE(game.ui.control(C::卖出按钮).enabled);
    }
};

TEST_F(PawnshopTest, SellingItemsAllOrSome) {
    GameState& s = game.state;
    const int price = s.item_catalog[1].sell_price;
    ASSERT_GT(price, 0);
    pick(2, C::物品列表框, 1);
    // 8 is more than the 7 held, and -1 is below 0; both are refused.
    for (const char* answer : {"8", "-1"}) {
        host.input_answers.push_back(answer);
        game.click(C::卖出按钮);
        EXPECT_EQ(host.messages.back(), "|输入有误！\r\n必须输入0~该物品总数的数字！");
    }
    // No answer is queued, so the input box is cancelled.
    game.click(C::卖出按钮); // cancelled: nothing sold
    EXPECT_EQ(s.item_catalog[1].quantity, 7);

    host.input_answers.push_back("2");
    game.click(C::卖出按钮);
    EXPECT_EQ(s.item_catalog[1].quantity, 5);
    EXPECT_EQ(s.gold, 2 * price);
    EXPECT_EQ(host.messages.back(), "|云飞卖出了2份金疮药");
    EXPECT_EQ(host.sounds.back(), "sell");

    ASSERT_TRUE(game.select(C::物品列表框, 1));
    // An answer of 0 sells every unit left: 5 more, for 7 × price in all.
    host.input_answers.push_back("0");
    game.click(C::卖出按钮);
    EXPECT_EQ(s.item_catalog[1].quantity, 0);
    EXPECT_EQ(s.gold, 7 * price);
    EXPECT_EQ(host.messages.back(), "|云飞卖出了5份金疮药");
}

TEST_F(PawnshopTest, SellingTheHeldWeaponAsksFirstAndUnequipsIt) {
    GameState& s = game.state;
    pick(4, C::武器列表框, 1);
    const std::string question = "提示|云飞手中正拿着" + s.gear_catalog[3].name +
                                 "，卖掉之后便没有兵器可用了。\r\n确定要卖掉它吗？";
    // The queued cancel declines the question, and the weapon stays worn.
    host.message_answers.push_back(MessageAnswer::cancel);
    game.click(C::卖出按钮);
    EXPECT_EQ(host.messages.back(), question);
    EXPECT_EQ(s.gear_catalog[3].level, 2) << "declined: the sword stays in hand";
    EXPECT_EQ(s.hero.weapon, 3);
    EXPECT_EQ(s.gold, 0);

    // No answer is queued this time, and the sale goes through after the same question.
    game.click(C::卖出按钮);
    EXPECT_EQ(host.messages[host.messages.size() - 2], question);
    EXPECT_EQ(s.gold, s.gear_catalog[3].sell_price);
    EXPECT_EQ(s.gear_catalog[3].level, 0);
    EXPECT_EQ(s.gear_catalog[3].equipped_mark, "");
    EXPECT_EQ(s.hero.weapon, 0);
    EXPECT_EQ(s.hero.weapon_level, 0);
    // Only one row is left in the gear list.
    EXPECT_EQ(game.ui.control(C::武器列表框).rows.size(), 1u);

    // A piece the hero owns but does not wear goes without a question.
    s.gear_catalog[12].level = 1;
    fill_gear_list(game);
    ASSERT_TRUE(game.select(C::武器列表框, 1));
    const std::size_t shown = host.messages.size();
    game.click(C::卖出按钮);
    EXPECT_EQ(s.gear_catalog[12].level, 0);
    // Exactly one new message: the sale notice, with no question first.
    ASSERT_EQ(host.messages.size(), shown + 1);
    EXPECT_EQ(host.messages.back(), "|云飞卖掉了" + s.gear_catalog[12].name);
}

TEST_F(PawnshopTest, GoodsWithoutASellPriceAreRefused) {
    GameState& s = game.state;
    s.item_catalog[1].sell_price = 0;
    s.gear_catalog[3].sell_price = 0;
    pick(2, C::物品列表框, 1);
    game.click(C::卖出按钮);
    EXPECT_EQ(host.messages.back(), "|这样东西不能卖！");
    // Escape in the item list comes before the gear list is opened.
    game.key_down(C::物品列表框, {key::escape, no_modifier});
    pick(4, C::武器列表框, 1);
    game.click(C::卖出按钮);
    EXPECT_EQ(host.messages.back(), "|这件物品不能卖出！");
    EXPECT_EQ(s.item_catalog[1].quantity, 7);
    EXPECT_EQ(s.gear_catalog[3].level, 2);
    EXPECT_EQ(s.gold, 0);
}

} // namespace
} // namespace lanyu
