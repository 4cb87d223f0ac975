// Chapter 3's events.
#include "content/loaders.h"
#include "game.h"

namespace lanyu::chapter3 {

void load_events(Game&) {
}

} // namespace lanyu::chapter3
