// Chapter 2's events: the squares' codes and the records they name.
#include "content/loaders.h"
#include "game.h"

namespace lanyu::chapter2 {

void load_events(Game& game) {
    mark_squares(game.state, map());
}

} // namespace lanyu::chapter2
