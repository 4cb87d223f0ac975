#include "ui/windows.h"

#include "game.h"
#include "shop/shop.h"
#include "ui/creation.h"
#include "ui/focus.h"
#include "ui/menus.h"
#include "ui/sound.h"

namespace lanyu {

namespace {

void on_created(Game& game, WindowId window) {
    switch (window) {
    case WindowId::MainWindow:
        game.state.chapter_count = 3;
        break;
    case WindowId::AboutWindow:
        fill_about_box(game);
        break;
    case WindowId::ShopWindow:
        shop_window_created(game);
        break;
    case WindowId::CreationWindow:
        creation_window_created(game);
        break;
    case WindowId::none:
        break;
    }
}

void on_destroying(Game& game, WindowId window) {
    switch (window) {
    case WindowId::MainWindow:
        play_exit_sound(game);
        break;
    case WindowId::CreationWindow:
    case WindowId::ShopWindow:
        if (window == WindowId::CreationWindow)
            creation_window_closed(game);
        else
            shop_window_closed(game);
        // While either window is open the main window waits, disabled.
        game.ui.set_window_enabled(WindowId::MainWindow, true);
        focus_window(game, WindowId::MainWindow);
        break;
    case WindowId::AboutWindow:
    case WindowId::none:
        break;
    }
}

} // namespace

void open_window(Game& game, WindowId window) {
    if (game.ui.window(window).open) {
        focus_window(game, window);
        return;
    }
    game.ui.set_window_open(window, true);
    on_created(game, window);
    focus_window(game, window);
}

void close_window(Game& game, WindowId window) {
    if (!game.ui.window(window).open) return;
    on_destroying(game, window);
    game.ui.set_window_open(window, false);
    if (!game.ui.window(WindowId::MainWindow).open) {
        game.ui.set_focus({});
        return;
    }
    // The main window becomes active again and, as on any desktop, the control that had
    // the focus in it takes it back (running its got-focus handler).
    const Focus now = game.ui.focus();
    if (now.window == window || now == Focus{WindowId::MainWindow, ControlId::none}) {
        const ControlId back = game.ui.remembered_focus(WindowId::MainWindow);
        if (back != ControlId::none && game.ui.accepts_input(back))
            focus_control(game, back);
        else
            focus_window(game, WindowId::MainWindow);
    }
}

void focus_control(Game& game, ControlId control) {
    if (!game.ui.accepts_input(control)) return;
    // The focus may already be there, handed on by a control disabled before it (see
    // UiModel::set_enabled); the got-focus handler runs all the same.
    game.ui.set_focus({game.ui.control(control).window, control});
    on_got_focus(game, control);
}

void focus_window(Game& game, WindowId window) {
    if (!game.ui.window(window).open) return;
    game.ui.set_focus({window, ControlId::none});
}

void window_key_down(Game& game, ControlId control, KeyPress key) {
    const WindowId window = game.ui.control(control).window;
    if (key.code == key::escape && key.plain() &&
        (window == WindowId::ShopWindow || window == WindowId::AboutWindow))
        close_window(game, window);
}

void on_got_focus(Game& game, ControlId control) {
    if (control == ControlId::文字编辑框 || control == ControlId::战斗编辑框)
        disable_action_buttons(game);
    // Back in the scene box from a page, a fight, a panel or a window: where am I?
    if (control == ControlId::文字编辑框) game.speech.scene_entered();
}

} // namespace lanyu
