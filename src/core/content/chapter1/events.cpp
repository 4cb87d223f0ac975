// Chapter 1's events: the squares' codes and the records they name.
#include "content/chapter_data.h"
#include "content/loaders.h"
#include "game.h"

namespace lanyu::chapter1 {

void load_events(Game& game) {
    GameState& state = game.state;
    mark_squares(state, map());

    // 201: the free bed at home.
    InnDef& bed = state.inn_table[1];
    bed.name = "床铺";
    bed.price = 0;
    bed.restore_hp = 1;
    bed.restore_mp = 1;
    bed.sound = "sleep";

    // 401: the cupboard at home, refilled by the second treasure clock.
    TreasureDef& cupboard = state.treasure_table[1];
    cupboard.name = "橱柜";
    cupboard.gold = 5;
    cupboard.refill_class = 2;

    // 501: on the roof. Its pages are written by the texts loader.
    StoryDef& roof = state.story_table[1];
    roof.trigger_1 = 1;
    roof.trigger_2 = 99;
    roof.trigger_3 = 99;
    roof.trigger_4 = 99;
    roof.trigger_5 = 99;
    roof.trigger_6 = 99;
    roof.trigger_7 = 99;
}

} // namespace lanyu::chapter1
