// Chapter content: each chapter's six loaders, run in their fixed order.
#pragma once

namespace lanyu {

class Game;

// Runs the loaders of `chapter`: map, people, enemies, events, texts, miscellany.
void load_chapter_content(Game& game);
// Shows the opening pages of `chapter`.
void open_chapter(Game& game);

} // namespace lanyu
