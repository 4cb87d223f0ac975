// Riddles asked after a riddle scene's pages are closed.
#pragma once

namespace lanyu {

class Game;

void ask_riddle(Game& game, int riddle);

} // namespace lanyu
