// Chapter content: each chapter's six loaders, run in their fixed order.
#pragma once

#include <string>

namespace lanyu {

class Game;

// Runs the loaders of `chapter`: map, people, enemies, events, texts, miscellany.
void load_chapter_content(Game& game);
// Shows the opening pages of `chapter`.
void open_chapter(Game& game);
// The chapter's number and name as its title page gives them ("第一章，魔法师的诅咒"),
// or its number alone for a chapter with no content.
std::string chapter_title(int chapter);

} // namespace lanyu
