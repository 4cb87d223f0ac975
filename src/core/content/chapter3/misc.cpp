// Chapter 3's misc.
#include "content/loaders.h"
#include "game.h"

namespace lanyu::chapter3 {

void load_misc(Game&) {
}

} // namespace lanyu::chapter3
