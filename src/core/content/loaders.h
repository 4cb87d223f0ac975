// Each chapter's six content loaders, in the order they run, and the maps they draw.
#pragma once

#include "content/map_format.h"

namespace lanyu {

class Game;

using Loader = void (*)(Game&);

// Map, people, enemies, events, texts, miscellany: later writes win, so the order is
// part of the content.
struct ChapterLoaders {
    Loader map;
    Loader people;
    Loader enemies;
    Loader events;
    Loader texts;
    Loader misc;
};

inline constexpr int chapter_slots = 10; // chapters 4..10 exist and hold nothing yet

// The loaders of chapter 1..10.
const ChapterLoaders& chapter_loaders(int chapter);
// The drawn map of chapter 1..3, for the content checker and the tools.
const ChapterMap& chapter_map(int chapter);

} // namespace lanyu

namespace lanyu::chapter1 {
const ChapterMap& map();
void load_map(Game& game);
void load_people(Game& game);
void load_events(Game& game);
void load_texts(Game& game);
void load_misc(Game& game);
} // namespace lanyu::chapter1

namespace lanyu::chapter2 {
const ChapterMap& map();
void load_map(Game& game);
void load_people(Game& game);
void load_events(Game& game);
void load_texts(Game& game);
void load_misc(Game& game);
} // namespace lanyu::chapter2

namespace lanyu::chapter3 {
const ChapterMap& map();
void load_map(Game& game);
void load_people(Game& game);
void load_events(Game& game);
void load_texts(Game& game);
void load_misc(Game& game);
} // namespace lanyu::chapter3
