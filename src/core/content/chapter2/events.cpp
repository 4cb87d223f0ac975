// Chapter 2's events.
#include "content/loaders.h"
#include "game.h"

namespace lanyu::chapter2 {

void load_events(Game&) {
}

} // namespace lanyu::chapter2
