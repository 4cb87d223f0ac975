// Chapter 3's events: the squares' codes and the records they name.
#include "content/loaders.h"
#include "game.h"

namespace lanyu::chapter3 {

void load_events(Game& game) {
    mark_squares(game.state, map());
}

} // namespace lanyu::chapter3
