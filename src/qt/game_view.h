// The game's four windows drawn from its window model, and the player's doings reported
// back to the game.
//
// Every event goes to the game first; afterwards the widgets are brought in line with
// the model, touching only what changed since they were last drawn. The view decides
// nothing: what a key, a click or a close box does is the game's.
#pragma once

#include "form_window.h"
#include "game.h"
#include "layout.h"
#include "widget_events.h"

#include <QIcon>
#include <array>
#include <functional>
#include <set>

class QAction;
class QLabel;
class QTimer;
class QWidget;

namespace lanyu::qt {

class GameView final : public WidgetEvents {
public:
    explicit GameView(Game& game, const QIcon& icon = {});
    GameView(const GameView&) = delete;
    GameView& operator=(const GameView&) = delete;
    ~GameView();

    // Starts the game, which opens the main window, and shows it.
    void start();
    // Runs once, when the game has closed its main window.
    void on_game_over(std::function<void()> handler) { game_over_ = std::move(handler); }

    // Brings the widgets in line with the model. Events do this themselves; this is for
    // changes made to the model outside an event (tests).
    void sync();

    // F7 or F9, pressed in any window of the program: the game answers with where the
    // hero is or the last line again.
    void listening_key(KeyPress key);

    // Before a dialog of the host: the windows show what the game has done so far, and
    // the dialog gets the window the player is in as its parent.
    QWidget* prepare_dialog();

    // Draws every window at this size: each control at its zoomed place, every type
    // zoomed with it, and any other widget a window holds zoomed from where it was put.
    void set_layout(const Layout& layout);
    const Layout& layout() const { return layout_; }

    const Game& game() const { return game_; }
    FormWindow& window(WindowId id) const { return *windows_[index(id)]; }
    QWidget* widget(ControlId id) const { return widgets_[index(id)]; }
    QAction* action(MenuId id) const { return actions_[index(id)]; }
    QTimer& timer(TimerId id) const { return *timers_[index(id)]; }
    // The status line under the three boxes: the keys that act where the player is.
    QLabel& status_label() const { return *status_line_; }
    // A control's widget, or none for a widget that is not one of the game's.
    ControlId control_of(const QWidget* widget) const;

    // WidgetEvents
    void key_pressed(ControlId control, const QKeyEvent& event) override;
    void focused(ControlId control) override;
    void clicked(ControlId control) override;
    void row_chosen(ControlId control, int row) override;
    void text_edited(ControlId control, const QString& text) override;
    void chosen(MenuId item) override;
    void close_requested(WindowId window) override;
    void activated(WindowId window) override;

private:
    template <typename Id> static std::size_t index(Id id) { return static_cast<std::size_t>(id); }
    // The revision recorded for a widget that must be drawn afresh.
    static constexpr unsigned stale = ~0u;

    void build();
    void build_control(const Control& control);
    void build_status_line();
    ControlId mnemonic_button(QObject* receiver, char letter) const;
    void ticked(TimerId timer);

    // Runs one event of the player in the game, then brings the windows in line and
    // delivers the timer ticks that came due meanwhile.
    template <typename Event> void dispatch(Event&& event);
    void settle();

    void show_window(const Window& window);
    void show_control(const Control& control);
    void show_timer(const Timer& timer);
    void show_focus();
    void show_status_line();
    // The box the player reads grows over its idle neighbours while its text is longer
    // than its place, and goes back when read or put away.
    void fit_boxes();

    Game& game_;
    QIcon icon_;
    Layout layout_;
    std::array<FormWindow*, window_count> windows_{};
    std::array<QWidget*, control_count> widgets_{};
    std::array<QAction*, menu_count> actions_{};
    std::array<QTimer*, timer_count> timers_{};
    QWidget* status_bar_ = nullptr; // holds the status line
    QLabel* status_line_ = nullptr;

    // What the widgets show: the revision of each thing when it was last drawn.
    std::array<unsigned, window_count> window_revisions_{};
    std::array<unsigned, control_count> control_revisions_{};
    std::array<unsigned, menu_count> menu_revisions_{};
    std::array<unsigned, timer_count> timer_revisions_{};
    Focus shown_focus_;

    int depth_ = 0;                      // > 0 while the game handles an event (and its dialogs)
    bool syncing_ = false;               // the widgets are being changed to match the model
    std::set<TimerId> due_ticks_;        // ticks that fell while the game was busy
    std::set<WindowId> due_activations_; // and first activations
    bool over_ = false;
    std::function<void()> game_over_;
};

} // namespace lanyu::qt
