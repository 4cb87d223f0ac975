// Each chapter's enemy kinds and formations, written by the chapter's enemies loader.
#pragma once

namespace lanyu {
class Game;
}

namespace lanyu::chapter1 {
void load_enemies(Game& game);
}
namespace lanyu::chapter2 {
void load_enemies(Game& game);
}
namespace lanyu::chapter3 {
void load_enemies(Game& game);
}
