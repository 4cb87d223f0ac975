// Titles by race and level, and the moods that follow from 体力 and 法力.
#pragma once

#include "state/game_state.h"

#include <array>
#include <string_view>

namespace lanyu {

// The seven mood words, from the worst to the best.
inline constexpr std::array<std::string_view, 7> moods{"萎靡不正", "愤怒", "焦虑",    "一般",
                                                       "愉快",     "兴奋", "神彩奕奕"};

// The five elements of skills and battlefields.
inline constexpr std::array<std::string_view, 5> elements{"金", "木", "水", "火", "土"};

void fill_title_table(GameState& state);

// The rank name for a level within a race: ten ranks of ten levels each.
std::string title_for(const GameState& state, int race, int level);

void update_mood(Character& person);

// The tick of the mood clock: the hero always, the companions who can still stand.
void mood_tick(GameState& state);

} // namespace lanyu
