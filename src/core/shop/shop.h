// The shop window (buying) and selling from the main window at the pawnshop.
#pragma once

namespace lanyu {

class Game;

// Opens the shop window for shop `shop` of the chapter; the main window waits, disabled.
void open_shop(Game& game, int shop);
// 商品列表框: the goods the open shop offers, each with its price.
void fill_goods_list(Game& game);
void shop_window_created(Game& game);
void shop_window_closed(Game& game);
void on_goods_selected(Game& game);
void buy(Game& game);
// The number box reached: what is typed there and how many the gold buys.
void say_quantity_room(Game& game);
// 卖出按钮 of the main window, at the pawnshop: the selected item or piece of gear.
void sell(Game& game);

} // namespace lanyu
