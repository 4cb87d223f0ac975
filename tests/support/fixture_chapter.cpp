// The test chapter. Its lanes, south to north on the ground (z 6, x 3..14):
//   y 3  door lane:   street, house, house, wall
//   y 4  music lane:  open land (zone 0), street (zone 1), the gated cliff
//   y 5  leap lane:   land, gap, land, wall, land
//   y 6  event lane:  a floor event on every square from x 4 on
//   y 7  the walk in front of the objects
//   y 8  objects, acted on facing north from y 7
//   y 9  stairs, ladders and jumps, with cellars at z 5 and rooms at z 7
//   y 10 the drop for the jump down
#include "support/fixture_chapter.h"

#include "content/chapter_data.h"
#include "state/game_state.h"

#include <array>

namespace lanyu::fixture {

namespace {

// clang-format off
// glyph  name        block  area
constexpr std::array legend{
    SquareKind{'p', "平地",     0, 0},
    SquareKind{'=', "街道",     0, 1000},
    SquareKind{'h', "民宅",     0, 1001},
    SquareKind{'#', "城墙",     1, 0},
    SquareKind{'g', "山崖",     0, 1000},
    SquareKind{'N', "路牌",     2, 0},
    SquareKind{'S', "药店",     2, 0},
    SquareKind{'I', "床铺",     2, 0},
    SquareKind{'K', "客店",     2, 0},
    SquareKind{'H', "医院",     2, 0},
    SquareKind{'T', "橱柜",     2, 0},
    SquareKind{'X', "树丛",     2, 0},
    SquareKind{'E', "铁箱",     2, 0},
    SquareKind{'O', "告示牌",   2, 0},
    SquareKind{'u', "楼梯间",   0, 1121},
    SquareKind{'x', "地窖口",   0, 1011},
    SquareKind{'b', "绳梯",     0, 1231},
    SquareKind{'j', "屋檐下",   0, 1021},
    SquareKind{'c', "地下室",   0, 1131},
    SquareKind{'r', "阁楼",     0, 1111},
};

constexpr std::array levels{
    Level{.z = 6, .west = 3, .south = 3, .drawing = R"(
p.p.........
uxbjp.......
NSIKHTXEO...
pppppppppppp
pppppppppppp
p.p#p.......
p=g.........
=hh#........
)"},
    Level{.z = 5, .west = 4, .south = 9, .drawing = R"(
c.
#c
)"},
    Level{.z = 7, .west = 3, .south = 9, .drawing = R"(
r.r..p
)"},
};

constexpr std::array squares{
    Square{.at = {5, 4, 6}, .needs = {.progress_2 = 3}},
    // the event lane
    Square{.at = {4, 6, 6}, .event = 101},
    Square{.at = {5, 6, 6}, .event = 102},
    Square{.at = {6, 6, 6}, .event = 6},
    Square{.at = {7, 6, 6}, .event = 301},
    Square{.at = {8, 6, 6}, .event = 302},
    Square{.at = {9, 6, 6}, .event = 501},
    Square{.at = {10, 6, 6}, .event = 712},
    Square{.at = {11, 6, 6}, .event = 711},
    Square{.at = {12, 6, 6}, .event = 1000},
    Square{.at = {13, 6, 6}, .event = 803},
    Square{.at = {14, 6, 6}, .event = 502},
    // the objects
    Square{.at = {3, 8, 6}, .event = 5},
    Square{.at = {4, 8, 6}, .event = 105},
    Square{.at = {5, 8, 6}, .event = 201},
    Square{.at = {6, 8, 6}, .event = 203},
    Square{.at = {7, 8, 6}, .event = 202},
    Square{.at = {8, 8, 6}, .event = 401},
    Square{.at = {10, 8, 6}, .event = 601},
    Square{.at = {11, 8, 6}, .event = 6},
};
// clang-format on

constexpr ChapterMap fixture_map{1, legend, levels, squares};

constexpr std::array<std::string_view, 3> area_music{"lyu1", "lyu2", "lyu3"};

constexpr std::array tools{
    ToolRow{11, "银钥匙", "铁箱中", "一把银钥匙。"},
    ToolRow{12, "金刚锯", "银箱中", "一把金刚锯。"},
};

void load_records(GameState& state) {
    write_music(state, area_music, "lyu2");
    write_tools(state, tools);

    write_pages(state.sign_texts[5], {"路牌一", "路牌二"});
    write_pages(state.sign_texts[6], {"告示"});
    state.shop_table[5].name = "药店";
    write_pages(state.dialogue_texts[1], {"序幕"});
    write_pages(state.dialogue_texts[2], {"第二幕一", "第二幕二"});
    state.plot_sounds[2] = "scene1";
    write_pages(state.dialogue_texts[3], {"神秘人出了一道题。"});

    InnDef& bed = state.inn_table[1];
    bed = {.name = "床铺",
           .price = 0,
           .message = "睡了一觉。",
           .restore_hp = 1,
           .restore_mp = 1,
           .sound = "sleep"};
    state.inn_table[2] = {
        .name = "医院", .price = 50, .message = "", .is_healer = 1, .sound = "sleep"};
    state.inn_table[3] = {.name = "客店",
                          .price = 5,
                          .message = "住了一晚。",
                          .restore_hp = 1,
                          .restore_mp = 1,
                          .cure_poison = 1,
                          .cure_immobile = 1,
                          .sound = "sleep"};

    state.trap_table[1] = {.name = "陷坑",
                           .message = "掉进了陷坑！",
                           .armed = 0,
                           .rearm_class = 1,
                           .sound = "falldown",
                           .hp_loss = 30,
                           .gold_loss = 50,
                           .one_shot = 1};
    state.trap_table[2] = {.name = "毒雾",
                           .message = "吸进了毒雾！",
                           .armed = 0,
                           .rearm_class = 0,
                           .sound = "gas",
                           .mp_loss = 10,
                           .poison_strength = 4,
                           .poison_turns = 3,
                           .drop_bonuses = 1,
                           .one_shot = 0};

    TreasureDef& cupboard = state.treasure_table[1];
    cupboard.name = "橱柜";
    cupboard.message = "找到了金币和药。";
    cupboard.gold = 5;
    cupboard.exp = 3;
    cupboard.items[1] = 5;
    cupboard.gear[12] = 1;
    cupboard.refill_class = 2;
    cupboard.sound = "gain";

    // 501: may fire on any arrival (every trigger is an unset 0), but only one time in
    // eleven; gives tool 11 and makes a companion join.
    StoryDef& chance = state.story_table[1];
    write_pages(chance.fire_pages, {"事件发生了。"});
    write_pages(chance.wait_pages, {"还不是时候。"});
    write_pages(chance.done_pages, {"已经发生过了。"});
    chance.chance = 10;
    chance.tool_reward = 11;
    chance.after_action = 1;
    chance.sound = "scene9";
    // 502: only trigger_4 is set, yet the unset trigger_1 = 0 matches at once.
    StoryDef& unset = state.story_table[2];
    write_pages(unset.fire_pages, {"又一件事。"});
    unset.trigger_1 = 0;
    unset.trigger_2 = 99;
    unset.trigger_3 = 99;
    unset.trigger_4 = 1;
    unset.trigger_5 = 99;
    unset.trigger_6 = 99;
    unset.trigger_7 = 99;
    unset.teleport_x = 3;
    unset.teleport_y = 7;
    unset.teleport_z = 6;

    StoryDef& fight = state.talk_table[1];
    write_pages(fight.fire_pages, {"来者何人！"});
    write_pages(fight.done_pages, {"手下败将。"});
    fight.formation = 11;
    fight.sound = "scene2";

    PuzzleDef& riddle = state.puzzle_table[3];
    riddle.title = "神秘人的问题";
    riddle.prompt = "依次填写数目，如：20253025。";
    riddle.initial = "25252525";
    riddle.answers[1] = "104950";
    riddle.answers[2] = "495010";
    riddle.answer_count = 2;
    riddle.input_mode = 2;
    riddle.right_text = "回答正确！";
    riddle.wrong_text = "再仔细想想。";
    riddle.sound = "question";

    ChapterEnd& end = state.chapter_end_table[1];
    end.need_progress_3 = 1;
    for (int page = 1; page <= 6; ++page) end.ending_pages[page] = "终章" + std::to_string(page);
    end.ending_sound = "scene2";
    end.ending_music = "over1";
}

} // namespace

const ChapterMap& map() {
    return fixture_map;
}

void load(GameState& state) {
    draw_levels(state, fixture_map);
    mark_squares(state, fixture_map);
    load_records(state);
}

} // namespace lanyu::fixture
