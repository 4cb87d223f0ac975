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
    save,  // save the game (only when the run keeps its saves)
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
    std::array<Square, 2> inns; // beds that heal the party; the bot sleeps in the nearest
    Square healer;              // where a fallen companion is raised
    std::span<const Step> steps;
    // Between training fights the bot sleeps when the hero is below this share of 体力 (in
    // percent): where every fight can cost half of it, it starts each one nearly whole.
    int training_rest = 50;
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
    Step{Do::train, {10, 19, 6}, 0,   3,  "thieves on the road west of the gate"},
    Step{Do::train, {6, 23, 6},  0,   4,  "thieves with wolves by the valley"},
    Step{Do::rest,  {},          0,   0,  ""},
    Step{Do::train, {21, 20, 6}, 0,   5,  "robbers where the road turns to the lake"},
    Step{Do::stock, drugstore,   1,   8,  "medicine before the old man"},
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

inline constexpr Square capital_drugstore{15, 43, 6};

inline constexpr std::array chapter2{
    Step{Do::equip, {},          102, 0,  "the 青虹剑 won from 巴菲迪"},
    Step{Do::equip, {},          112, 0,  "the 银盾 from 格士塔's lord"},
    Step{Do::go,    {8, 6, 6},   0,   0,  "the tea stall"},
    Step{Do::act,   {10, 18, 6}, 0,   0,  "a swordsman's manual in the hollow tree"},
    Step{Do::act,   {3, 15, 7},  0,   0,  "a lingzhi on the west hill"},
    Step{Do::train, {8, 10, 6},  0,   9,  "boars on the road"},
    Step{Do::go,    {8, 19, 6},  0,   0,  "riddle 3: the two boxes of balls", "104950"},
    Step{Do::go,    {12, 30, 6}, 0,   0,  "the south gate"},
    Step{Do::act,   {8, 42, 6},  0,   0,  "a money chest: 100 gold"},
    Step{Do::act,   {14, 34, 6}, 0,   0,  "a money chest: 80 gold"},
    Step{Do::act,   {4, 57, 6},  0,   0,  "a boxer's notes"},
    Step{Do::act,   {8, 40, 7},  0,   0,  "an old book of war upstairs"},
    Step{Do::act,   {4, 34, 6},  0,   0,  "a cupboard: 混元丹"},
    Step{Do::act,   {4, 54, 6},  0,   0,  "a chest: 养生丹"},
    Step{Do::act,   {5, 42, 6},  0,   0,  "a chest: 金疮药"},
    Step{Do::go,    {12, 44, 6}, 0,   0,  "the crowd at the notice board"},
    Step{Do::go,    {12, 30, 7}, 0,   0,  "riddle 6: the flag in the fog", "Y红"},
    Step{Do::go,    {8, 35, 6},  0,   0,  "riddle 7: the broken water jar", "AB"},
    Step{Do::train, {10, 22, 6}, 0,   10, "boars near the pass"},
    Step{Do::stock, capital_drugstore, 3, 5,  "养生丹 before the stranger"},
    Step{Do::stock, capital_drugstore, 1, 20, "金疮药 for the road"},
    Step{Do::rest,  {},          0,   0,  ""},
    Step{Do::go,    {7, 41, 6},  0,   0,  "battle 1: the stranger in the back lane"},
    Step{Do::go,    {7, 46, 7},  0,   0,  "riddle 8: the lantern", "扬眉吐气"},
    Step{Do::rest,  {},          0,   0,  ""},
    Step{Do::go,    {4, 46, 6},  0,   0,  "battle 2: the assassin; 新佑卫门 joins"},
    Step{Do::train, {10, 26, 6}, 0,   11, "three boars on the plain"},
    Step{Do::go,    {5, 48, 6},  0,   0,  "riddle 9: the teacher's cards", "129"},
    Step{Do::go,    {10, 52, 6}, 0,   0,  "riddle 10: the door couplet", "缺衣少食"},
    Step{Do::go,    {4, 16, 10}, 0,   0,  "the doll in the crow's nest"},
    Step{Do::go,    {10, 50, 6}, 0,   0,  "riddle 11: 弥生's eggs", "39"},
    Step{Do::go,    {13, 11, 4}, 0,   0,  "the shape-shifting pill at the bottom of the ravine"},
    Step{Do::train, {5, 23, 6},  0,   12, "warriors and swordsmen in the west valley"},
    Step{Do::stock, capital_drugstore, 3, 5,  "养生丹 before the madman"},
    Step{Do::stock, capital_drugstore, 1, 30, "金疮药 for the west valley"},
    Step{Do::rest,  {},          0,   0,  ""},
    Step{Do::go,    {5, 26, 6},  0,   0,  "battle 3: into the madman's tunnel, then his den"},
    Step{Do::act,   {4, 27, 6},  0,   0,  "the invitation in the stone chest"},
    Step{Do::act,   {6, 27, 6},  0,   0,  "the madman's pills"},
    Step{Do::rest,  {},          0,   0,  ""},
    Step{Do::go,    {4, 22, 6},  0,   0,  "battle 4: the hounds in the kennels"},
    Step{Do::rest,  {},          0,   0,  ""},
    Step{Do::go,    {3, 21, 6},  0,   0,  "battle 5: the hounds through the fire"},
    Step{Do::train, {4, 25, 6},  0,   12, "warriors and swordsmen by the den"},
    Step{Do::stock, capital_drugstore, 3, 8,  "养生丹 before the killer"},
    Step{Do::stock, capital_drugstore, 1, 30, "金疮药 for the last night"},
    Step{Do::rest,  {},          0,   0,  ""},
    Step{Do::go,    {12, 53, 6}, 0,   0,  "the general at his gate"},
    Step{Do::act,   {14, 54, 6}, 0,   0,  "the general's armoury: a 金盾 and a 人参果"},
    Step{Do::equip, {},          114, 0,  ""},
    Step{Do::go,    {12, 55, 6}, 0,   0,  "the birthday feast"},
    Step{Do::go,    {12, 56, 6}, 0,   0,  "riddle 14: the general's sick dogs", "3"},
    Step{Do::go,    {10, 56, 6}, 0,   0,  "battle 6: 杀手BS in the garden"},
    Step{Do::go,    {13, 57, 6}, 0,   0,  "the chapter's end"},
};

// Chapter 3: 莫花村 and its hills.
inline constexpr Square mohua_drugstore{25, 11, 6};
inline constexpr std::array chapter3{
    Step{Do::go,    {6, 8, 6},   0,   0,  "the Taoist's stones at the pass", "天山水雷地风火泽"},
    Step{Do::go,    {6, 11, 6},  0,   0,  "sword qi on the road: 裴奕风 joins"},
    Step{Do::go,    {15, 12, 6}, 0,   0,  "the village gate: the legend"},
    Step{Do::act,   {16, 9, 6},  0,   0,  "the chief's cupboard"},
    Step{Do::act,   {20, 9, 6},  0,   0,  "the inn's store room"},
    Step{Do::act,   {25, 9, 6},  0,   0,  "the pharmacy's cabinet"},
    Step{Do::act,   {29, 10, 6}, 0,   0,  "a cupboard: 60 gold"},
    Step{Do::act,   {20, 5, 6},  0,   0,  "the old sword manual"},
    Step{Do::stock, mohua_drugstore, 3, 6, "养生丹"},
    Step{Do::act,   {9, 15, 7},  0,   0,  "the little pagoda on the hanging rock"},
    Step{Do::act,   {18, 10, 6}, 0,   0,  "the chief's token"},
    Step{Do::act,   {12, 4, 6},  0,   0,  "the hunter's hut"},
    Step{Do::rest,  {},          0,   0,  ""},
    Step{Do::go,    {4, 29, 8},  0,   0,  "battle 1: 无名老道"},
    Step{Do::act,   {3, 29, 8},  0,   0,  "the Taoist's medicine"},
    Step{Do::go,    {4, 21, 6},  0,   0,  "张剑风 bound in the pines"},
    Step{Do::train, {9, 20, 6},  0,   16, "wicked Taoists and snakes in the pines"},
    Step{Do::rest,  {},          0,   0,  ""},
    Step{Do::go,    {10, 27, 8}, 0,   0,  "battle 2: the white ape"},
    Step{Do::rest,  {},          0,   0,  ""},
    Step{Do::go,    {7, 19, 6},  0,   0,  "battle 3: the leopard"},
    Step{Do::rest,  {},          0,   0,  ""},
    Step{Do::go,    {11, 28, 9}, 0,   0,  "battle 4: the black tiger"},
    Step{Do::go,    {11, 29, 9}, 0,   0,  "the woodcutter's axe"},
    Step{Do::go,    {11, 30, 9}, 0,   0,  "the sword moves on the cave wall"},
    Step{Do::act,   {8, 29, 8},  0,   0,  "a fruit in the rocks"},
    Step{Do::go,    {22, 21, 6}, 0,   0,  "the sword mound's door"},
    Step{Do::go,    {22, 22, 6}, 0,   0,  "in at the gate"},
    Step{Do::go,    {21, 23, 6}, 0,   0,  "past 地"},
    Step{Do::go,    {21, 25, 6}, 0,   0,  "天"},
    Step{Do::go,    {21, 23, 6}, 0,   0,  "地"},
    Step{Do::go,    {23, 23, 6}, 0,   0,  "风"},
    Step{Do::go,    {23, 25, 6}, 0,   0,  "山"},
    Step{Do::go,    {21, 25, 6}, 0,   0,  "天 again"},
    Step{Do::go,    {21, 23, 6}, 0,   0,  "地 again"},
    Step{Do::go,    {23, 23, 6}, 0,   0,  "风 again"},
    Step{Do::go,    {23, 25, 6}, 0,   0,  "山 again: the mound opens"},
    Step{Do::go,    {22, 21, 4}, 0,   0,  "the murals"},
    Step{Do::go,    {20, 21, 4}, 0,   0,  "the disciple's scroll"},
    Step{Do::act,   {21, 18, 4}, 0,   0,  "the yellow charm"},
    Step{Do::act,   {21, 14, 4}, 0,   0,  "the elixir box"},
    Step{Do::rest,  {},          0,   0,  ""},
    Step{Do::go,    {25, 19, 4}, 0,   0,  "battle 5: 亢金妖龙"},
    Step{Do::go,    {26, 20, 4}, 0,   0,  "the gold cave"},
    Step{Do::go,    {25, 5, 6},  0,   0,  "up into the ancestral hall"},
    Step{Do::buy,   {16, 6, 6},  104, 1,  "a 天龙剑"},
    Step{Do::equip, {},          104, 0,  ""},
    Step{Do::stock, mohua_drugstore, 3, 6, "养生丹 before the star beasts"},
    Step{Do::rest,  {},          0,   0,  ""},
    Step{Do::go,    {3, 17, 6},  0,   0,  "battle 6: 奎木狂狼"},
    Step{Do::rest,  {},          0,   0,  ""},
    Step{Do::go,    {12, 17, 6}, 0,   0,  "the river runs backwards"},
    Step{Do::go,    {12, 15, 6}, 0,   0,  "battle 7: 参水怪猿"},
    Step{Do::stock, mohua_drugstore, 3, 6, "养生丹 before the fire tiger"},
    Step{Do::rest,  {},          0,   0,  ""},
    Step{Do::go,    {8, 28, 10}, 0,   0,  "battle 8: 尾火疯虎"},
    Step{Do::rest,  {},          0,   0,  ""},
    Step{Do::go,    {9, 28, 12}, 0,   0,  "the Taoist on the cliff"},
    Step{Do::act,   {11, 28, 12}, 0,  0,  "the leap"},
    Step{Do::go,    {16, 26, 6}, 0,   0,  "battle 10: the flood dragons"},
    Step{Do::rest,  {},          0,   0,  ""},
    Step{Do::act,   {26, 27, 10}, 0,  0,  "an elixir box in the tower"},
    Step{Do::go,    {27, 26, 11}, 0,  0,  "the sword verse on the tower wall"},
    Step{Do::act,   {28, 27, 12}, 0,  0,  "a stone box in the tower"},
    Step{Do::go,    {27, 27, 13}, 0,  0,  "battle 9: 柳土魔獐"},
    Step{Do::save,  {},          0,   0,  "the end of the chapter, before the spire"},
    Step{Do::go,    {27, 27, 14}, 0,  0,  "the spire: the end"},
};
// clang-format on

// Every chapter the bot can play, in the order a game meets them.
inline constexpr std::array routes{
    Route{1, {{{5, 12, 7}}}, {10, 14, 6}, chapter1},
    Route{2, {{{6, 38, 7}, {9, 6, 6}}}, {14, 45, 6}, chapter2, 75},
    // 裴奕风's bed upstairs at the chief's costs nothing; the inn's room is the other bed.
    Route{3, {{{16, 9, 7}, {20, 10, 7}}}, {26, 11, 6}, chapter3, 75},
};

} // namespace lanyu::bot
