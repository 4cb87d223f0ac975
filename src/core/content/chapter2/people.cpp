// Chapter 2's companion: 新佑卫门, who joins when the story brings him.
#include "content/chapter_data.h"
#include "content/loaders.h"
#include "game.h"

#include <array>

namespace lanyu::chapter2 {

namespace {

// clang-format off
// slot name        sex         race         exp_next  innate (phy ins spi agi)  skills (u i o j k l)      weapon (lv)  shield (lv)  voice
constexpr std::array companions{
    CompanionRow{1, "新佑卫门", Sex::male, Race::human, 1690, {24, 18, 15, 27}, {1, 9, 10, 19, 511, 512}, 2, 2,      12, 1,       "yangman"},
};
// clang-format on

} // namespace

void load_people(Game& game) {
    write_companions(game.state, companions);
}

} // namespace lanyu::chapter2
