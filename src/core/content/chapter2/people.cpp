// Chapter 2's people.
#include "content/loaders.h"
#include "game.h"

namespace lanyu::chapter2 {

void load_people(Game&) {
}

} // namespace lanyu::chapter2
