// The chapters' walkthroughs as the bot follows them: each chapter's waypoints in order,
// each a place to reach, an object to act on, goods to buy, a riddle to answer, or a level
// to train up to first.
#pragma once

#include <array>
#include <span>
#include <string_view>

namespace lanyu::bot {

struct Square {
    int x = 0, y = 0, z = 0;
};

enum class Do {
    go,    // walk to the square (its event runs on arrival; a riddle there gets `answer`)
    act,   // stand beside the object, face it and press d
    buy,   // act on a shop and buy `count` of goods `what` (item, or 100 + gear)
    equip, // put on gear `what`
    train, // fight on the encounter square until the hero reaches level `count`
    rest,  // sleep at the inn (and see the healer first when a companion has fallen)
    stock, // buy medicine with spare gold at the shop on `at`
};

struct Step {
    Do what;
    Square at;
    int goods = 0; // item number, or 100 + gear number
    int count = 0; // how many to buy, or the level to train to
    std::string_view note;
    std::string_view answer = {}; // what to type when the square's riddle is asked
};

// A chapter's walkthrough and the places the bot goes back to between its steps.
struct Route {
    int chapter;
    Square inn;    // a bed that heals the party
    Square healer; // where a fallen companion is raised
    std::span<const Step> steps;
};

// clang-format off
inline constexpr Square drugstore{22, 11, 6};

inline constexpr std::array chapter1{
    Step{Do::act,   {3, 4, 7},   0,   0,  "the cupboard at home: 5 gold"},
    Step{Do::go,    {4, 4, 8},   0,   0,  "the roof: the night the hero decides"},
    Step{Do::buy,   {13, 8, 6},  101, 1,  "a 长剑 at the smithy"},
    Step{Do::equip, {},          101, 0,  ""},
    Step{Do::act,   {19, 15, 6}, 0,   0,  "the money chest: 30 gold"},
    Step{Do::act,   {6, 15, 6},  0,   0,  "a cupboard: medicine"},
    Step{Do::act,   {13, 11, 6}, 0,   0,  "a store room: 提神丸"},
    Step{Do::buy,   {25, 11, 6}, 111, 1,  "an 铁盾 at the shield shop"},
    Step{Do::equip, {},          111, 0,  ""},
    Step{Do::act,   {16, 11, 7}, 0,   0,  "the old book of fist arts upstairs"},
    Step{Do::go,    {12, 17, 6}, 0,   0,  "the north gate: the gatekeeper's tale"},
    Step{Do::train, {10, 19, 6}, 0,   3,  "thieves on the road"},
    Step{Do::train, {4, 20, 6},  0,   5,  "wolves at the woods' edge"},
    Step{Do::stock, drugstore,   1,   8,  "medicine before the old man"},
    Step{Do::train, {6, 23, 6},  0,   5,  "the woods by the valley"},
    Step{Do::rest,  {},          0,   0,  ""},
    Step{Do::go,    {6, 24, 6},  0,   0,  "battle 1: the nameless old man"},
    Step{Do::act,   {5, 29, 6},  0,   0,  "the bow on the wall"},
    Step{Do::act,   {6, 29, 6},  0,   0,  "the silver key in the iron chest"},
    Step{Do::go,    {8, 27, 6},  0,   0,  "trying the bow"},
    Step{Do::act,   {11, 27, 6}, 0,   0,  "the hollow tree"},
    Step{Do::stock, drugstore,   17,  2,  "antidotes for the toad"},
    Step{Do::go,    {22, 22, 6}, 0,   0,  "the cry from the lake"},
    Step{Do::train, {21, 20, 6}, 0,   5,  "robbers on the lake road"},
    Step{Do::rest,  {},          0,   0,  ""},
    Step{Do::go,    {23, 26, 6}, 0,   0,  "battle 2: the toad"},
    Step{Do::act,   {25, 26, 6}, 0,   0,  "the saw in the silver chest"},
    Step{Do::go,    {24, 27, 6}, 0,   0,  "the cage: 小比 joins"},
    Step{Do::go,    {13, 24, 5}, 0,   0,  "the ginseng fruit in the cave"},
    Step{Do::act,   {14, 15, 6}, 0,   0,  "the brass key in the pawnshop's safe"},
    Step{Do::train, {16, 26, 8}, 0,   6,  "spirits and stone imps on the hills"},
    Step{Do::rest,  {},          0,   0,  ""},
    Step{Do::go,    {16, 28, 12}, 0,  0,  "battle 3: the dragon on the cliff"},
    Step{Do::act,   {16, 29, 12}, 0,  0,  "the opal in the nest"},
    Step{Do::train, {17, 24, 8}, 0,   8,  "robbers and leopards on the hilltop"},
    Step{Do::rest,  {},          0,   0,  ""},
    Step{Do::go,    {30, 20, 9}, 0,   0,  "battle 4: 巴菲迪"},
    Step{Do::go,    {29, 19, 11}, 0,  0,  "the crystal on the tower top"},
    Step{Do::go,    {29, 20, 11}, 0,  0,  "the chapter's end"},
};
// clang-format on

// Every chapter the bot can play, in the order a game meets them.
inline constexpr std::array routes{
    Route{1, {5, 12, 7}, {10, 14, 6}, chapter1},
};

} // namespace lanyu::bot
