// Chapter 3's people.
#include "content/loaders.h"
#include "game.h"

namespace lanyu::chapter3 {

void load_people(Game&) {
}

} // namespace lanyu::chapter3
