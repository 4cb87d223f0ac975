// The names of the game's windows, controls, menu items and timers.
#pragma once

#include <optional>
#include <string_view>

namespace lanyu {

enum class WindowId { MainWindow, ShopWindow, CreationWindow, AboutWindow, none };
inline constexpr int window_count = static_cast<int>(WindowId::none);

// clang-format off
enum class ControlId {
    // main window: the three boxes
    文字编辑框, 情节编辑框, 战斗编辑框,
    // main window: the six side panels, each a list and its info box
    个人列表框, 个人编辑框, 物品列表框, 物品编辑框, 技能列表框, 技能编辑框,
    武器列表框, 武器编辑框, 工具列表框, 工具编辑框, 敌人列表框, 敌人编辑框,
    // main window: the action buttons
    服用按钮, 激发按钮, 使用按钮, 装备按钮, 卖出按钮, 丢弃按钮,
    // main window: controls without a place of their own
    存取通用对话框, 说明超级链接框,
    // goods-buying window
    商品编辑框, 商品列表框, 数量编辑框, 买入按钮,
    // character-creation window
    注册编辑框, 男按钮, 女按钮, 确定按钮, 重置按钮, 人按钮, 兽按钮, 仙按钮, 妖按钮,
    体格按钮, 悟性按钮, 灵性按钮, 身法按钮,
    // about window
    关于编辑框,
    none
};

enum class MenuId {
    文件, 进入新游戏, 继续以前的游戏, 保存游戏, 另存游戏, 退出游戏,
    操作, 显示个人基本状态, 显示当前敌人状态,
    设置, 基本设置, 游戏音乐, 自动存档, 高级设置,
    升级提示, 技能使用提示, 物品使用提示, 败退提示, 买卖提示, 其它提示, 全部选中, 全部不选,
    帮助, 操作说明, 游戏攻略, 关于,
    // the creation window's own menu bar
    快捷键, 回到编辑框,
    none
};

enum class TimerId {
    情绪时钟,
    奖新时钟1, 奖新时钟2, 奖新时钟3, 奖新时钟4, 奖新时钟5,
    机新时钟1, 机新时钟2, 机新时钟3, 机新时钟4, 机新时钟5,
    none
};
// clang-format on

inline constexpr int control_count = static_cast<int>(ControlId::none);
inline constexpr int menu_count = static_cast<int>(MenuId::none);
inline constexpr int timer_count = static_cast<int>(TimerId::none);

std::string_view window_name(WindowId id);
std::string_view control_name(ControlId id);
std::string_view timer_name(TimerId id);

std::optional<WindowId> window_by_name(std::string_view name);
std::optional<ControlId> control_by_name(std::string_view name);
std::optional<TimerId> timer_by_name(std::string_view name);

} // namespace lanyu
