// The events on the test chapter's squares: scenes, notes, inns, traps, treasures, tools,
// story and battle events, the chapter's exit, and the refill timers.
#include "support/world_game.h"
#include "world/events.h"
#include "world/scene.h"

namespace lanyu {
namespace {

using testing::WorldGame;
using Sounds = std::vector<std::string>;
using Messages = std::vector<std::string>;
using C = ControlId;

// arrive_at and act_on trigger events on the test chapter from fixed spots: the lane at y 6 and
// the walk at y 7, facing 4 toward the objects at y 8.
class Events : public WorldGame {
protected:
    // Steps east from the square west of (x, y) on the event lane.
    void arrive_at(int x) {
        stand(x - 1, 6, 6);
        type(U"f");
    }
    // Acts on the object at (x, 8) from the walk in front of it.
    void act_on(int x) {
        stand(x, 7, 6, 4);
        type(U"d");
    }
    // Copies plot_pages 1..10 into a 0-based array, so pages()[5] is plot page 6.
    const std::array<std::string, 10> pages() const {
        std::array<std::string, 10> out;
        for (int p = 1; p <= 10; ++p) out[p - 1] = game.state.plot_pages[p];
        return out;
    }
};

// Square 5 holds scene 2 and square 4 holds scene 1. Arriving at 5 first does nothing, because
// progress_1 is 0. Scene 1 raises progress_1 to 1. Stepping east from 4 plays scene 2 and raises
// it to 2, and square 5 stays quiet afterwards.
TEST_F(Events, ScenesPlayStrictlyInOrder) {
    arrive_at(5); // scene 2 before scene 1
    EXPECT_TRUE(enabled(C::文字编辑框));
    EXPECT_EQ(game.state.progress_1, 0);

    arrive_at(4);
    EXPECT_EQ(game.state.progress_1, 1);
    EXPECT_EQ(plot(), "序幕");
    EXPECT_EQ(focused(), C::情节编辑框);
    EXPECT_FALSE(enabled(C::文字编辑框));
    EXPECT_EQ(host.sounds, Sounds{}) << "scene 1 has no sound: nothing plays";
    // type returns false when the key is refused; here the plot box holds focus.
    EXPECT_FALSE(type(U"f")) << "the scene box refuses keys while the plot box holds the player";
    esc();
    EXPECT_EQ(focused(), C::文字编辑框);

    type(U"f");
    EXPECT_EQ(game.state.progress_1, 2);
    EXPECT_EQ(plot(), "第二幕一");
    EXPECT_EQ(host.sounds, Sounds{"scene1"});
    esc();
    arrive_at(5);
    EXPECT_TRUE(enabled(C::文字编辑框)) << "a scene plays once";
}

// Code 6 on the object at x 11 is read as a note, while code 6 on the floor at x 6 is an
// encounter. The plot box stays disabled there.
TEST_F(Events, TheSameCodeIsANoteOnAnObjectAndAnEncounterOnTheFloor) {
    act_on(3);
    EXPECT_EQ(plot(), "路牌一");
    EXPECT_EQ(host.sounds, Sounds{"note"});
    EXPECT_EQ(game.state.plot_after, 0);
    esc();
    act_on(11); // code 6 on an object: note 6
    EXPECT_EQ(plot(), "告示");
    esc();
    arrive_at(6); // code 6 on the floor: encounter 6, never a note
    EXPECT_FALSE(enabled(C::情节编辑框));
}

TEST_F(Events, AShopCodeOnAnObjectOpensTheShop) {
    act_on(4);
    EXPECT_EQ(game.state.event_index, 5);
    EXPECT_TRUE(game.ui.window(WindowId::ShopWindow).open);
    EXPECT_EQ(game.ui.window(WindowId::ShopWindow).title, "药店");
    EXPECT_FALSE(game.ui.window(WindowId::MainWindow).enabled);
}

// The hero and companion 1 are at nonzero levels and party_size is 3. 14 gold is refused without a
// change, and 15 is taken in full. The hero is healed to 200 and the companion to its max_hp of
// 90, with poison cleared.
TEST_F(Events, AnInnChargesEachMemberOfTheParty) {
    Character& friend_ = game.state.companions[1];
    friend_.level = 3;
    friend_.hp = 10;
    friend_.max_hp = 90;
    friend_.poison_turns = 4;
    game.state.party_size = 3;
    game.state.hero.hp = 1;
    game.state.gold = 14;
    act_on(6);
    EXPECT_EQ(host.messages, Messages{"|钱不够了！"});
    EXPECT_EQ(game.state.gold, 14);
    EXPECT_EQ(game.state.hero.hp, 1);

    game.state.gold = 15;
    act_on(6);
    EXPECT_EQ(game.state.gold, 0);
    EXPECT_EQ(host.sounds, Sounds{"sleep"});
    EXPECT_EQ(host.messages, Messages{"客店|住了一晚。"});
    EXPECT_EQ(game.state.hero.hp, 200);
    EXPECT_EQ(friend_.hp, 90);
    EXPECT_EQ(friend_.poison_turns, 0);

    // A fallen companion does not rest; the free bed costs nothing.
    friend_.hp = 0;
    act_on(5);
    EXPECT_EQ(friend_.hp, 0);
    EXPECT_EQ(host.messages, Messages{"床铺|睡了一觉。"});
}

// One question per fallen companion at level 2. The first answer is cancel and the second ok, so
// only 阿福 is revived, to 20 hp, for 50 of the 120 gold.
TEST_F(Events, AHealerRevivesEachFallenCompanionThePlayerPaysFor) {
    for (int k : {1, 2}) {
        Character& fallen = game.state.companions[k];
        fallen.name = k == 1 ? "小比" : "阿福";
        fallen.level = 2;
        fallen.max_hp = 101;
    }
    game.state.gold = 120;
    host.message_answers = {MessageAnswer::cancel, MessageAnswer::ok};
    act_on(7);
    EXPECT_EQ(game.state.companions[1].hp, 0);
    EXPECT_EQ(game.state.companions[2].hp, 20);
    EXPECT_EQ(game.state.gold, 70);
    EXPECT_EQ(host.messages,
              (Messages{"|确定要花50枚金币为小比恢复生命力吗？",
                        "|确定要花50枚金币为阿福恢复生命力吗？", "|阿福恢复了生命力！"}));
    EXPECT_EQ(host.sounds, Sounds{"reborn"});
}

// Each firing of the trap at x 7 costs 30 hp (170, then 140), and the first empties the 30 gold.
// Ticking 机新时钟2 leaves the trap disarmed; only 机新时钟1, once it has a period, re-arms it.
TEST_F(Events, AOneShotTrapFiresOnceUntilItsClockReArmsIt) {
    game.state.gold = 30;
    arrive_at(7);
    EXPECT_EQ(host.messages, Messages{"陷坑|掉进了陷坑！"});
    EXPECT_EQ(host.sounds, Sounds{"falldown"});
    EXPECT_EQ(game.state.hero.hp, 170);
    EXPECT_EQ(game.state.gold, 0) << "gold never goes below 0";

    arrive_at(7);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(game.state.hero.hp, 170);

    game.tick(TimerId::机新时钟2); // another class: still quiet
    arrive_at(7);
    EXPECT_TRUE(host.messages.empty());
    game.ui.set_timer_period(TimerId::机新时钟1, 10000);
    game.tick(TimerId::机新时钟1);
    arrive_at(7);
    EXPECT_EQ(game.state.hero.hp, 140);
}

// The trap at x 8 fires on both arrivals. Each time it takes 10 mp from the hero (100, 90, 80) and
// from the companion (40, 30, 20). It poisons both for 3 turns, the hero at strength 4, and zeroes
// the hero's attack and wisdom bonuses.
TEST_F(Events, ATrapThatIsNotOneShotFiresEveryTimeAndHurtsTheWholeParty) {
    Character& friend_ = game.state.companions[1];
    friend_.level = 2;
    friend_.hp = 50;
    friend_.mp = 40;
    game.state.hero.phys_attack_bonus = 12;
    game.state.hero.wisdom_bonus = 3;
    for (int time = 1; time <= 2; ++time) {
        arrive_at(8);
        EXPECT_EQ(game.state.hero.mp, 100 - 10 * time);
        EXPECT_EQ(friend_.mp, 40 - 10 * time);
    }
    EXPECT_EQ(game.state.hero.poison_strength, 4);
    EXPECT_EQ(game.state.hero.poison_turns, 3);
    EXPECT_EQ(friend_.poison_turns, 3);
    EXPECT_EQ(game.state.hero.phys_attack_bonus, 0);
    EXPECT_EQ(game.state.hero.wisdom_bonus, 0);
}

// The first act gives 5 gold, 3 exp, item 1 capped at 99, and gear 12 at level 1, all announced in
// one box.
TEST_F(Events, ATreasureGivesOnceAndAgainAfterItsRefillClock) {
    game.state.gold = 0;
    game.state.item_catalog[1].quantity = 97;
    act_on(8);
    EXPECT_EQ(game.state.gold, 5);
    EXPECT_EQ(game.state.hero.exp, 3);
    EXPECT_EQ(game.state.item_catalog[1].quantity, 99) << "97 + 5 stops at 99";
    EXPECT_EQ(game.state.gear_catalog[12].level, 1);
    EXPECT_EQ(host.sounds, Sounds{"gain"});
    EXPECT_EQ(host.messages, Messages{"橱柜|找到了金币和药。"});

    host.said.clear();
    act_on(8);
    EXPECT_TRUE(host.sounds.empty());
    EXPECT_TRUE(host.messages.empty());
    EXPECT_EQ(host.said, std::vector<std::string>{"橱柜里什么也没有。"}) << "no box, no sound";
    // Shown where the eye is, above the scene, until the next step rewrites the box.
    EXPECT_EQ(game.ui.control(ControlId::文字编辑框).content,
              "橱柜里什么也没有。\r\n" + scene_text(game.state));
    EXPECT_EQ(game.state.gold, 5);

    // Gear 12 is raised to 3 before the refill, to show that a refill does not lower gear already
    // owned.
    game.state.gear_catalog[12].level = 3;
    game.ui.set_timer_period(TimerId::奖新时钟2, 1800000);
    game.tick(TimerId::奖新时钟2);
    act_on(8);
    EXPECT_EQ(game.state.gold, 10);
    EXPECT_EQ(game.state.gear_catalog[12].level, 3) << "gear already owned stays as it is";
}

// On chain 1 the silver box at x 10 refuses while progress_5 is 0. The iron box at x 11 sets it to
// 1. The silver box then sets it to 2, and a third visit finds the box empty and leaves it at 2.
TEST_F(Events, QuestToolsOfAChainAreFoundInOrder) {
    arrive_at(10); // step 2 of chain 1 first
    EXPECT_EQ(host.messages, Messages{"|风云暂时无法在银箱中得到任何东西。"});
    EXPECT_EQ(game.state.progress_5, 0);

    arrive_at(11);
    EXPECT_EQ(host.messages, Messages{"|风云在铁箱中找到了银钥匙"});
    EXPECT_EQ(host.sounds, Sounds{"get"});
    EXPECT_EQ(game.state.progress_5, 1);
    arrive_at(10);
    EXPECT_EQ(game.state.progress_5, 2);
    arrive_at(10);
    EXPECT_EQ(host.messages, Messages{"|银箱中已经没有什么东西可拿的了。"});
    EXPECT_EQ(game.state.progress_5, 2);
}

// Arriving at x 14 sets progress_2 to 1. The position already reads (3, 7, 6) while the page
// shows, and saving stays off until Escape closes the page. Only then does the scene box describe
// the landing square.
TEST_F(Events, AStoryEventFiresThroughAnUnsetTriggerAndTeleportsWhenItsPagesClose) {
    arrive_at(14);
    EXPECT_EQ(plot(), "又一件事。");
    EXPECT_EQ(game.state.progress_2, 1);
    EXPECT_EQ(game.state.event_index, 2);
    EXPECT_EQ(game.state.plot_after, 1);
    EXPECT_FALSE(game.ui.menu(MenuId::保存游戏).enabled);
    EXPECT_EQ(position(), (std::array{3, 7, 6}));
    esc();
    EXPECT_TRUE(game.ui.menu(MenuId::保存游戏).enabled);
    EXPECT_EQ(focused(), C::文字编辑框);
    EXPECT_TRUE(scene().starts_with("平地：")) << "the scene shows where the hero landed";
}

// 110 arrivals at x 9, with progress_2 reset before each, record which ones fire. Between 3 and 25
// firings are expected. Reseeding with Random(7) must reproduce the same string, which holds only
// if the first run also drew from seed 7's stream.
TEST_F(Events, AStoryEventsChanceDrawsFromTheGeneratorAndShowsItsWaitPages) {
    const auto fires = [&] {
        std::string drawn;
        for (int arrival = 0; arrival < 110; ++arrival) {
            game.state.progress_2 = 0;
            arrive_at(9);
            drawn += game.state.progress_2 == 1 ? '1' : '0';
            EXPECT_EQ(plot(), game.state.progress_2 == 1 ? "事件发生了。" : "还不是时候。");
            game.state.plot_after = 0;
            esc();
        }
        return drawn;
    };
    const std::string first = fires();
    const auto count = std::count(first.begin(), first.end(), '1');
    EXPECT_GE(count, 3);
    EXPECT_LE(count, 25);
    game.rng = Random(7);
    EXPECT_EQ(fires(), first) << "the same seed draws the same arrivals";

    // Once progress_2 is 1 the square shows only its already-happened page.
    game.state.progress_2 = 1;
    arrive_at(9);
    EXPECT_EQ(plot(), "已经发生过了。");
}

// The first act sets progress_3 to 1, with plot_after 2 and event_index 1. Formation 11 is empty,
// so Escape just returns to exploring. A second act shows the beaten-foe page with plot_after 0.
TEST_F(Events, ABattleEventFiresOnceAndLeadsToItsFight) {
    act_on(10);
    EXPECT_EQ(plot(), "来者何人！");
    EXPECT_EQ(game.state.progress_3, 1);
    EXPECT_EQ(game.state.plot_after, 2);
    EXPECT_EQ(game.state.event_index, 1);
    EXPECT_EQ(host.sounds, Sounds{"scene2"});
    esc();
    EXPECT_FALSE(enabled(C::情节编辑框));
    EXPECT_EQ(focused(), C::文字编辑框)
        << "formation 11 is not written: no fight, back to exploring";
    act_on(10);
    EXPECT_EQ(plot(), "手下败将。");
    EXPECT_EQ(game.state.plot_after, 0);
}

// Writing enemy 1 into formation 11 by hand gives the event a fight, so Escape after its page
// starts the battle.
TEST_F(Events, ABattleEventsPagesLeadIntoItsFight) {
    EnemyDef& wolf = game.state.enemy_catalog[1];
    wolf.name = "野狼";
    wolf.level = 2;
    wolf.hp = wolf.max_hp = 100;
    FormationDef& pack = game.state.formation_table[11];
    pack.members[1] = 1;
    pack.alive_count = 1;
    pack.chance = 1;
    act_on(10);
    esc();
    EXPECT_EQ(game.state.in_battle, 1);
    EXPECT_TRUE(enabled(C::战斗编辑框));
    EXPECT_FALSE(enabled(C::文字编辑框));
}

// With progress_3 at 0 the exit does nothing. At 1 it loads six ending pages, shows page 1 with
// plot_after 5, and plays scene2 and over1 even after the 游戏音乐 menu was chosen. It also turns off
// save-as.
TEST_F(Events, TheChapterExitOpensOnlyWithItsRequirement) {
    arrive_at(12);
    EXPECT_TRUE(enabled(C::文字编辑框));
    EXPECT_TRUE(host.sounds.empty());

    game.choose(MenuId::游戏音乐); // the ending plays its music even so
    host.music.clear();
    game.state.progress_3 = 1;
    arrive_at(12);
    EXPECT_EQ(pages()[5], "终章6");
    EXPECT_EQ(plot(), "终章1");
    EXPECT_EQ(game.state.plot_after, 5);
    EXPECT_EQ(host.sounds, Sounds{"scene2"});
    EXPECT_EQ(host.music, Sounds{"over1"});
    EXPECT_EQ(game.state.music_now, "over1");
    EXPECT_FALSE(game.ui.menu(MenuId::另存游戏).enabled);
    EXPECT_FALSE(enabled(C::战斗编辑框));
}

// Each code is pushed through both arrive_on_square and act_on_object directly. Codes outside
// every table, negatives and zero included, must produce no message and leave the scene box
// enabled.
TEST_F(Events, CodesBeyondTheirTablesDoNothing) {
    for (int code :
         {21, 100, 321, 499, 521, 699, 710, 741, 799, 821, 900, 950, 1001, 5000, -3, 0}) {
        arrive_on_square(game, code);
        act_on_object(game, code);
        EXPECT_TRUE(host.messages.empty()) << code;
        EXPECT_TRUE(enabled(C::文字编辑框)) << code;
    }
}

} // namespace
} // namespace lanyu
