// Chapter 2's texts.
#include "content/loaders.h"
#include "game.h"

namespace lanyu::chapter2 {

void load_texts(Game&) {
}

} // namespace lanyu::chapter2
