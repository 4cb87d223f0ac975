// Saving and loading a game.
#pragma once

namespace lanyu {

class Game;

void save_game(Game& game);
void save_game_as(Game& game);
void load_game(Game& game);

} // namespace lanyu
