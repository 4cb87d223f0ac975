// Chapter 2's misc.
#include "content/loaders.h"
#include "game.h"

namespace lanyu::chapter2 {

void load_misc(Game&) {
}

} // namespace lanyu::chapter2
