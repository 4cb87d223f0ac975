// Chapter 3's texts.
#include "content/loaders.h"
#include "game.h"

namespace lanyu::chapter3 {

void load_texts(Game&) {
}

} // namespace lanyu::chapter3
