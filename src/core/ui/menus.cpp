/*
 * Implements main-window menu commands that act directly on the host and the game state. The
 * prompt_switches table links each notice-switch item to a slot of state.prompt_flags. prompt_slot
 * looks an item up there, and toggle_prompt flips the item's check mark and writes the matching
 * slot. switchable_notice reads that slot to choose between a message box and speech.
 * set_all_prompts sets every listed check mark and fills the whole flag array at once.
 */
#include "ui/menus.h"

#include "game.h"
#include "ui/windows.h"

#include <array>
#include <utility>

namespace lanyu {

namespace {

// clang-format off
// item                   prompt_flags slot   messages it governs
constexpr std::array<std::pair<MenuId, int>, 6> prompt_switches{{
    {MenuId::升级提示,     1},              // level-ups
    {MenuId::技能使用提示, 2},              // skills used outside battle
    {MenuId::物品使用提示, 3},              // items used, revival in battle
    {MenuId::败退提示,     4},              // a person defeated
    {MenuId::其它提示,     5},              // dropping, equipping, binding, saving
    {MenuId::买卖提示,     6},              // buying and selling
}};
// clang-format on

constexpr const char* about_text = "游戏名称：岚域\r\n"
                                   "游戏版本：" LANYU_VERSION "\r\n"
                                   "制作：岚域开发组\r\n"
                                   "故事、地图、音乐与音效皆由本组一笔一画亲手做成。\r\n"
                                   "愿这片云雾缭绕的山川，陪您度过几个安静的夜晚。\r\n"
                                   "\r\n"
                                   "祝您玩得愉快！";

} // namespace

void quit_game(Game& game) {
    if (game.host.message_box("是否真的要退出游戏?", "提示", MessageButtons::ok_cancel) ==
        MessageAnswer::ok)
        close_window(game, WindowId::MainWindow);
}

// Any item not in the table, such as 全部选中, gives 0.
int prompt_slot(MenuId item) {
    for (const auto& [menu, slot] : prompt_switches)
        if (menu == item) return slot;
    return 0;
}

void toggle_prompt(Game& game, MenuId item, int slot) {
    // The new state is the opposite of the current check mark, so the flag follows the menu rather
    // than the other way round.
    const bool on = !game.ui.menu(item).checked;
    game.ui.set_checked(item, on);
    game.state.prompt_flags[slot] = on ? 1 : 0;
}

void set_all_prompts(Game& game, bool on) {
    for (const auto& [menu, slot] : prompt_switches) game.ui.set_checked(menu, on);
    // Slots 7..20 follow along although no message reads them.
    game.state.prompt_flags.fill(on ? 1 : 0);
}

void switchable_notice(Game& game, int slot, std::string_view text, std::string_view title) {
    // Any slot value other than 1 sends the text to speech instead.
    if (game.state.prompt_flags[slot] == 1)
        game.host.message_box(text, title, MessageButtons::ok);
    else
        game.speech.say(text);
}

void open_help_document(Game& game, const char* name) {
    // The document name is stored as the link control's target and read back from that control
    // before the host opens it.
    game.ui.set_target(ControlId::说明超级链接框, name);
    game.host.open_document(game.ui.control(ControlId::说明超级链接框).target);
}

void fill_about_box(Game& game) {
    game.ui.set_content(ControlId::关于编辑框, about_text);
}

} // namespace lanyu
