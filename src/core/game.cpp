// The event table: which handler of the game answers each event of each control.
#include "game.h"

#include "battle/battle.h"
#include "party/actions.h"
#include "party/lists.h"
#include "save/save.h"
#include "shop/shop.h"
#include "state/titles.h"
#include "story/plot.h"
#include "ui/creation.h"
#include "ui/focus.h"
#include "ui/menus.h"
#include "ui/setup.h"
#include "ui/sound.h"
#include "ui/windows.h"
#include "world/events.h"
#include "world/exploration.h"

namespace lanyu {

using C = ControlId;

namespace {

// Every event of a front end runs inside one of these, so the lines it makes are
// said once and the place is said when it ends in the scene box.
class EventScope {
public:
    // Opening the event in the constructor and closing it in the destructor covers every return
    // path, early refusals included. Copying is deleted so that end_event runs exactly once for
    // each begin_event.
    explicit EventScope(Game& game) : game_(game) { game_.speech.begin_event(); }
    ~EventScope() { game_.speech.end_event(game_); }
    EventScope(const EventScope&) = delete;
    EventScope& operator=(const EventScope&) = delete;

private:
    Game& game_;
};

// The front end's host as the rules see it: a message box's text goes into the story log
// as it is shown (the box itself is read out by the screen reader).
class LoggingHost final : public Host {
public:
    // Only message_box and announce do more than forward. A box's text is logged before the
    // blocking call to the front end, and an announced line goes to speech instead of straight to
    // the front end.
    LoggingHost(Host& host, Speech& speech) : host_(host), speech_(speech) {}

    MessageAnswer message_box(std::string_view text, std::string_view title,
                              MessageButtons buttons) override {
        speech_.shown(text);
        return host_.message_box(text, title, buttons);
    }
    std::optional<std::string> input_box(std::string_view prompt, std::string_view title,
                                         std::string_view initial, InputKind kind) override {
        return host_.input_box(prompt, title, initial, kind);
    }
    std::optional<std::string> file_dialog(const FileDialogRequest& request) override {
        return host_.file_dialog(request);
    }
    void play_sound(std::string_view name, SoundRepeat repeat) override {
        host_.play_sound(name, repeat);
    }
    void play_music(std::string_view name) override { host_.play_music(name); }
    void stop_music() override { host_.stop_music(); }
    void announce(std::string_view line) override { speech_.say(line); }
    void open_document(std::string_view name) override { host_.open_document(name); }
    std::filesystem::path program_folder() const override { return host_.program_folder(); }
    std::filesystem::path save_folder() const override { return host_.save_folder(); }
    std::filesystem::path autosave_file() const override { return host_.autosave_file(); }
    std::optional<std::string> read_file(const std::filesystem::path& path) override {
        return host_.read_file(path);
    }
    bool write_file(const std::filesystem::path& path, std::string_view contents) override {
        return host_.write_file(path, contents);
    }

private:
    Host& host_;
    Speech& speech_;
};

// What every handled event ends with: the side lists show the party as it now is.
// Before the first game they keep the headers the window opened with.
bool handled(Game& game) {
    // Always true, so each handler can end with return handled(*this) and report the event as
    // taken.
    if (game_running(game.state)) refresh_lists(game);
    return true;
}

} // namespace

// Members are built in declaration order: state_ and logging_host_ come first, so host and state
// can bind to them. logging_host_ is handed speech before speech is built and only keeps the
// reference. The parameter host_ is the front end's own host, so Speech speaks straight to it, not
// through the logging wrapper.
Game::Game(Host& host_, std::optional<std::uint64_t> seed)
    : state_(std::make_unique<GameState>()),
      logging_host_(std::make_unique<LoggingHost>(host_, speech)), host(*logging_host_),
      state(*state_), rng(seed), speech(host_) {
}

Game::~Game() = default;

void Game::start() {
    // Inside an event scope, so whatever opening the main window says is spoken.
    const EventScope scope(*this);
    open_window(*this, WindowId::MainWindow);
}

bool Game::running() const {
    return ui.window(WindowId::MainWindow).open;
}

bool Game::window_activated(WindowId window) {
    const EventScope scope(*this);
    if (!ui.window(window).open) return false;
    // Read before set_window_activated changes it, so the title music starts only on the main
    // window's first activation. Later activations just mark the window, and this handler returns
    // true without refreshing the side lists.
    const bool first = !ui.window(window).activated;
    ui.set_window_activated(window);
    if (first && window == WindowId::MainWindow) play_title_music(*this);
    return true;
}

bool Game::close_box(WindowId window) {
    const EventScope scope(*this);
    // Refused when the window takes no input. Any window other than the main one simply closes.
    if (!ui.window_accepts_input(window)) return false;
    if (window == WindowId::MainWindow) {
        // The close box asks the same question as 退出游戏(&X); Cancel keeps the game.
        quit_game(*this);
    } else {
        close_window(*this, window);
    }
    return handled(*this);
}

bool Game::key_down(ControlId control, KeyPress key) {
    const EventScope scope(*this);
    // Order matters here. An Alt mnemonic is tried first, then listening_key, and only then the
    // control's own handler, so a key taken by an earlier step never reaches the control.
    if (!ui.accepts_input(control)) return false;
    // Alt with the underlined letter of a button of the same window presses it, from
    // whichever control of the window has the keys: Alt+F takes the chosen item.
    const bool letter_or_digit =
        (key.code >= 'A' && key.code <= 'Z') || (key.code >= '0' && key.code <= '9');
    // Only Alt on its own counts, so Alt+Shift with a letter does not press a button. Letters are
    // matched by their upper-case key codes.
    if (key.modifiers == alt && letter_or_digit) {
        const ControlId button =
            ui.mnemonic_button(ui.control(control).window, static_cast<char>(key.code));
        // With no button for that letter in the window, the key falls through to the steps below.
        if (button != C::none) {
            press(button);
            return handled(*this);
        }
    }
    if (listening_key(*this, key)) return handled(*this);
    switch (control) {
    case C::文字编辑框:
        scene_key_down(*this, key);
        break;
    case C::战斗编辑框:
        battle_key_down(*this, key);
        break;
    case C::情节编辑框:
        plot_key_down(*this, key);
        break;
    default:
        // Panel controls share one handler, and every other control goes to its window's handler.
        if (is_panel_control(control))
            panel_key_down(*this, key);
        else
            window_key_down(*this, control, key);
        break;
    }
    return handled(*this);
}

bool Game::character(ControlId control, char32_t typed) {
    const EventScope scope(*this);
    if (!ui.accepts_input(control)) return false;
    // Only the scene and battle boxes use typed characters. A character in any other accepted
    // control does nothing but still refreshes the lists.
    if (control == C::文字编辑框) on_scene_char(*this, typed);
    if (control == C::战斗编辑框) battle_key_typed(*this, typed);
    return handled(*this);
}

bool Game::click(ControlId control) {
    const EventScope scope(*this);
    // Only buttons can be clicked; a click on any other kind of control is refused.
    if (!ui.accepts_input(control) || ui.control(control).kind != ControlKind::button) return false;
    press(control);
    return handled(*this);
}

// Has no event scope or list refresh of its own: click and key_down hold them around this call. A
// button outside the seven listed does something only in the creation window.
void Game::press(ControlId control) {
    switch (control) {
    case C::服用按钮:
        take_item(*this);
        break;
    case C::激发按钮:
        bind_battle_key(*this);
        break;
    case C::使用按钮:
        use_skill(*this);
        break;
    case C::装备按钮:
        equip_gear(*this);
        break;
    case C::卖出按钮:
        sell(*this);
        break;
    case C::丢弃按钮:
        drop_selected(*this);
        break;
    case C::买入按钮:
        buy(*this);
        break;
    default:
        if (ui.control(control).window == WindowId::CreationWindow) creation_click(*this, control);
        break;
    }
}

bool Game::select(ControlId control, int row) {
    const EventScope scope(*this);
    if (!ui.accepts_input(control) || ui.control(control).kind != ControlKind::list_box)
        return false;
    // A player can only choose a row that is there.
    if (!ui.has_row(control, row)) return false;
    // The row is chosen before the handler runs, so the handler reads the new choice.
    ui.select_row(control, row);
    // The box that describes the chosen row, which is what a listener wants to hear.
    ControlId info = C::none;
    switch (control) {
    case C::个人列表框:
        on_party_selected(*this);
        info = C::个人编辑框;
        break;
    case C::物品列表框:
        on_item_selected(*this);
        info = C::物品编辑框;
        break;
    case C::技能列表框:
        on_skill_selected(*this);
        info = C::技能编辑框;
        break;
    case C::武器列表框:
        on_gear_selected(*this);
        info = C::武器编辑框;
        break;
    case C::工具列表框:
        on_tool_selected(*this);
        info = C::工具编辑框;
        break;
    case C::敌人列表框:
        on_enemy_selected(*this);
        info = C::敌人编辑框;
        break;
    case C::商品列表框:
        on_goods_selected(*this);
        info = C::商品编辑框;
        break;
    default:
        break;
    }
    // Said after the handler, which fills the box for the chosen row. A list with no describing
    // box says nothing.
    if (info != C::none) speech.say(ui.control(info).content);
    return handled(*this);
}

bool Game::choose(MenuId item) {
    const EventScope scope(*this);
    if (!ui.menu_accepts_input(item)) return false;
    // A prompt item only flips its setting. It returns without refreshing the lists.
    if (int slot = prompt_slot(item)) {
        toggle_prompt(*this, item, slot);
        return true;
    }
    switch (item) {
    case MenuId::进入新游戏:
        start_new_game(*this);
        break;
    case MenuId::继续以前的游戏:
        load_game(*this);
        break;
    case MenuId::保存游戏:
        save_game(*this);
        break;
    case MenuId::另存游戏:
        save_game_as(*this);
        break;
    case MenuId::显示个人基本状态:
        show_own_status(*this);
        break;
    case MenuId::显示当前敌人状态:
        show_enemy_status(*this);
        break;
    case MenuId::回到编辑框:
        show_creation_box(*this);
        break;
    case MenuId::退出游戏:
        quit_game(*this);
        break;
    case MenuId::游戏音乐:
        toggle_music(*this);
        break;
    case MenuId::自动存档:
        toggle_autosave(*this);
        break;
    case MenuId::全部选中:
        set_all_prompts(*this, true);
        break;
    case MenuId::全部不选:
        set_all_prompts(*this, false);
        break;
    case MenuId::操作说明:
        open_help_document(*this, "readme.txt");
        break;
    case MenuId::游戏攻略:
        open_help_document(*this, "instruction.txt");
        break;
    case MenuId::关于:
        open_window(*this, WindowId::AboutWindow);
        focus_control(*this, C::关于编辑框);
        break;
    default:
        break;
    }
    return handled(*this);
}

bool Game::shortcut(WindowId window, KeyPress key) {
    const EventScope scope(*this);
    if (!ui.window_accepts_input(window)) return false;
    // A key that listening_key takes counts as handled but refreshes nothing.
    if (listening_key(*this, key)) return true;
    auto item = ui.menu_by_shortcut(window, key);
    if (!item) return false;
    // choose opens its own event scope inside this one and makes its own refusal check on the
    // item.
    return choose(*item);
}

bool Game::tick(TimerId timer) {
    const EventScope scope(*this);
    // A stopped timer does not tick.
    if (ui.timer(timer).period == 0) return false;
    // The mood clock works on the state alone; every other running timer goes to refill_tick.
    if (timer == TimerId::情绪时钟)
        mood_tick(state);
    else
        refill_tick(*this, timer);
    return handled(*this);
}

bool Game::focus_moved(ControlId control) {
    const EventScope scope(*this);
    if (!ui.accepts_input(control)) return false;
    // Like text_changed, this returns true without refreshing the lists.
    focus_control(*this, control);
    if (control == C::数量编辑框) say_quantity_room(*this);
    return true;
}

bool Game::text_changed(ControlId control, std::string_view text) {
    const EventScope scope(*this);
    if (!ui.accepts_input(control) || ui.control(control).kind != ControlKind::number_box)
        return false;
    // Only number boxes take edits here, and the text is stored as given.
    ui.set_content(control, text);
    return true;
}

} // namespace lanyu
