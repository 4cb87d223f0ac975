/*
 * Maps each window, control and timer id to its name and back, using three name tables indexed by
 * the enum's numeric value. name_of turns an id into a table index and yields an empty view for an
 * index past the table, while find_by_name scans a table in order and casts the first matching
 * index back to the enum. Each table must list its names in exactly the enum's order, since
 * position is the only link between an id and its name.
 */
#include "ui/ids.h"

#include <array>

namespace lanyu {

namespace {

// Each table's size is the enum's count, so a table given more names than ids fails to compile,
// while one given fewer leaves empty views at the end.
constexpr std::array<std::string_view, window_count> window_names{"MainWindow", "ShopWindow",
                                                                  "CreationWindow", "AboutWindow"};

// clang-format off
constexpr std::array<std::string_view, control_count> control_names{
    "文字编辑框", "情节编辑框", "战斗编辑框",
    "个人列表框", "个人编辑框", "物品列表框", "物品编辑框", "技能列表框", "技能编辑框",
    "武器列表框", "武器编辑框", "工具列表框", "工具编辑框", "敌人列表框", "敌人编辑框",
    "服用按钮", "激发按钮", "使用按钮", "装备按钮", "卖出按钮", "丢弃按钮",
    "存取通用对话框", "说明超级链接框",
    "商品编辑框", "商品列表框", "数量编辑框", "买入按钮",
    "注册编辑框", "男按钮", "女按钮", "确定按钮", "重置按钮", "人按钮", "兽按钮", "仙按钮", "妖按钮",
    "体格按钮", "悟性按钮", "灵性按钮", "身法按钮",
    "关于编辑框",
};

constexpr std::array<std::string_view, timer_count> timer_names{
    "情绪时钟",
    "奖新时钟1", "奖新时钟2", "奖新时钟3", "奖新时钟4", "奖新时钟5",
    "机新时钟1", "机新时钟2", "机新时钟3", "机新时钟4", "机新时钟5",
};
// clang-format on

template <typename Id, std::size_t N>
std::string_view name_of(const std::array<std::string_view, N>& names, Id id) {
    // The none value equals the count, so ControlId::none gives index control_count, and the check
    // below returns an empty view for it instead of reading past the array.
    auto i = static_cast<std::size_t>(id);
    return i < N ? names[i] : std::string_view{};
}

template <typename Id, std::size_t N>
std::optional<Id> find_by_name(const std::array<std::string_view, N>& names,
                               std::string_view name) {
    // A linear scan where the first match wins, so a name listed twice only ever resolves to the
    // lower id.
    for (std::size_t i = 0; i < N; ++i)
        if (names[i] == name) return static_cast<Id>(i);
    return std::nullopt;
}

} // namespace

std::string_view window_name(WindowId id) {
    return name_of(window_names, id);
}
std::string_view control_name(ControlId id) {
    return name_of(control_names, id);
}
std::string_view timer_name(TimerId id) {
    return name_of(timer_names, id);
}

std::optional<WindowId> window_by_name(std::string_view name) {
    return find_by_name<WindowId>(window_names, name);
}
std::optional<ControlId> control_by_name(std::string_view name) {
    return find_by_name<ControlId>(control_names, name);
}
std::optional<TimerId> timer_by_name(std::string_view name) {
    return find_by_name<TimerId>(timer_names, name);
}

} // namespace lanyu
