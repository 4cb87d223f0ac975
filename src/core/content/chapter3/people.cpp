// Chapter 3's companions: 裴奕风 and 张剑风, who join when the story brings them.
#include "content/chapter_data.h"
#include "content/loaders.h"
#include "game.h"

#include <array>

namespace lanyu::chapter3 {

namespace {

// clang-format off
// slot name      sex         race            exp_next  innate (phy ins spi agi)  skills (u i o j k l)        weapon (lv)  shield (lv)  voice
constexpr std::array companions{
    CompanionRow{1, "裴奕风", Sex::male, Race::human,    2890, {24, 25, 16, 21}, {1, 9, 16, 26, 28, 29},     2, 3,        13, 3,       "tallman"},
    CompanionRow{2, "张剑风", Sex::male, Race::immortal, 3240, {18, 21, 26, 23}, {1, 515, 516, 24, 31, 526}, 23, 3,       12, 3,       "yangman"},
};
// clang-format on

} // namespace

void load_people(Game& game) {
    write_companions(game.state, companions);
}

} // namespace lanyu::chapter3
