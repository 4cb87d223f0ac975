#include "party/lists.h"

#include "game.h"

#include <string>

namespace lanyu {

namespace {

using C = ControlId;

std::string strength_row(const Character& person) {
    return person.name + "：体力" + std::to_string(person.hp) + "；法力" +
           std::to_string(person.mp);
}

} // namespace

void fill_party_list(Game& game) {
    const GameState& state = game.state;
    game.ui.clear_rows(C::个人列表框);
    game.ui.add_row(C::个人列表框,
                    "人物总数：" + std::to_string(state.party_size) + "；金币：" +
                        std::to_string(state.gold) + "枚",
                    0);
    game.ui.add_row(C::个人列表框, strength_row(state.hero), -1);
    // Row values are companion slots, so a gap in the party keeps the numbers apart.
    for (int k = 1; k <= companion_slots; ++k)
        if (in_party(state.companions[k]))
            game.ui.add_row(C::个人列表框, strength_row(state.companions[k]), k);
}

void fill_enemy_list(Game& game) {
    const GameState& state = game.state;
    game.ui.set_content(C::敌人编辑框, "");
    game.ui.clear_rows(C::敌人列表框);
    game.ui.add_row(C::敌人列表框, "敌人名称；体力；法力", 0);
    for (int i = 1; i <= 6; ++i) {
        const EnemyDef& enemy = state.battle_enemies[i];
        if (enemy.level > 0 && enemy.hp > 0)
            game.ui.add_row(
                C::敌人列表框,
                enemy.name + "：" + std::to_string(enemy.hp) + "；" + std::to_string(enemy.mp), i);
    }
    game.ui.select_row(C::敌人列表框, 0);
}

} // namespace lanyu
