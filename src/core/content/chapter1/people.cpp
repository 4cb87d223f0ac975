// Chapter 1's companion: 小比, who joins when the story brings her.
#include "content/chapter_data.h"
#include "content/loaders.h"
#include "game.h"

#include <array>

namespace lanyu::chapter1 {

namespace {

// clang-format off
// slot name    sex           race         exp_next  innate (phy ins spi agi)  skills (u i o j k l)  weapon (lv)  shield (lv)  voice
constexpr std::array companions{
    CompanionRow{1, "小比", Sex::female, Race::demon, 360, {11, 23, 22, 24}, {1, 2, 4, 8, 9, 17}, 0, 0,  12, 1, "baby"},
};
// clang-format on

} // namespace

void load_people(Game& game) {
    write_companions(game.state, companions);
}

} // namespace lanyu::chapter1
