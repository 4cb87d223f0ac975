// The shop window (buying) and selling from the main window at the pawnshop.
#pragma once

namespace lanyu {

class Game;

void open_shop(Game& game, int shop);
void shop_window_created(Game& game);
void shop_window_closed(Game& game);
void on_goods_selected(Game& game);
void buy(Game& game);
void sell(Game& game);

} // namespace lanyu
