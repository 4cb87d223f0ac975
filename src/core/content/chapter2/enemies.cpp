// Chapter 2's enemy kinds and formations.
#include "content/enemies.h"

#include "game.h"

namespace lanyu::chapter2 {

// The chapter's enemies and formations are written with the battle.
void load_enemies(Game&) {
}

} // namespace lanyu::chapter2
