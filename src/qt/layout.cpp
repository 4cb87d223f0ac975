#include "layout.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lanyu::qt {

namespace {

using C = ControlId;

struct Place {
    ControlId id;
    Rect place;
};

// clang-format off
// The wide layout of the main window: the side lists 175 wide instead of 75 and taller,
// the info boxes 200 wide, the battle box tall enough for five enemies, the prepare line
// and the terrain line, the buttons in a row under the panels. It fits a 1366 × 768
// screen at 100 %.
constexpr QSize wide_main_window{1025, 640};
constexpr std::array wide_places{
//  control             left top  width height
    Place{C::文字编辑框, {50,  50,  300, 200}},
    Place{C::情节编辑框, {50,  265, 300, 130}},
    Place{C::战斗编辑框, {50,  410, 300, 180}},
    Place{C::个人列表框, {375, 50,  175, 165}},
    Place{C::技能列表框, {375, 240, 175, 165}},
    Place{C::敌人列表框, {375, 430, 175, 160}},
    Place{C::个人编辑框, {575, 50,  200, 80}},
    Place{C::物品编辑框, {575, 140, 200, 80}},
    Place{C::技能编辑框, {575, 230, 200, 80}},
    Place{C::武器编辑框, {575, 320, 200, 80}},
    Place{C::工具编辑框, {575, 410, 200, 80}},
    Place{C::敌人编辑框, {575, 500, 200, 90}},
    Place{C::物品列表框, {800, 50,  175, 165}},
    Place{C::武器列表框, {800, 240, 175, 165}},
    Place{C::工具列表框, {800, 430, 175, 160}},
    Place{C::服用按钮,   {375, 605, 60,  25}},
    Place{C::激发按钮,   {445, 605, 60,  25}},
    Place{C::使用按钮,   {515, 605, 60,  25}},
    Place{C::装备按钮,   {585, 605, 60,  25}},
    Place{C::卖出按钮,   {655, 605, 60,  25}},
    Place{C::丢弃按钮,   {725, 605, 60,  25}},
};

// The creation window in both layouts: its box tall enough for the whole hero being
// made (five lines), so choosing a race or a point never scrolls the totals away; the
// buttons stand lower by as much.
constexpr QSize creation_window{400, 410};
constexpr std::array creation_places{
    Place{C::注册编辑框, {50,  50,  300, 110}},
    Place{C::男按钮,     {50,  185, 50,  25}},
    Place{C::女按钮,     {125, 185, 50,  25}},
    Place{C::确定按钮,   {200, 185, 50,  25}},
    Place{C::重置按钮,   {275, 185, 50,  25}},
    Place{C::人按钮,     {50,  235, 50,  25}},
    Place{C::兽按钮,     {125, 235, 50,  25}},
    Place{C::仙按钮,     {200, 235, 50,  25}},
    Place{C::妖按钮,     {275, 235, 50,  25}},
    Place{C::体格按钮,   {50,  285, 50,  25}},
    Place{C::悟性按钮,   {125, 285, 50,  25}},
    Place{C::灵性按钮,   {200, 285, 50,  25}},
    Place{C::身法按钮,   {275, 285, 50,  25}},
};
// clang-format on

// The boxes that grow over their neighbours while they are read: the six info boxes in
// their column, the plot box down over the battle box, the battle box up over the plot box.
constexpr std::array info_boxes{C::个人编辑框, C::物品编辑框, C::技能编辑框,
                                C::武器编辑框, C::工具编辑框, C::敌人编辑框};

QRect to_rect(const Rect& r) {
    return {r.left, r.top, r.width, r.height};
}

// Room around the client area: the window's frame and title, and the menu bar, which
// grows with the zoom of its type.
constexpr int frame_width = 20;
constexpr int frame_height = 50;
constexpr int menu_bar_height = 22;

} // namespace

Rect layout_place(const Control& control, bool wide) {
    for (const Place& place : creation_places)
        if (place.id == control.id) return place.place;
    if (wide)
        for (const Place& place : wide_places)
            if (place.id == control.id) return place.place;
    return control.place;
}

QSize layout_size(const Window& window, bool wide) {
    if (wide && window.id == WindowId::MainWindow) return wide_main_window;
    if (window.id == WindowId::CreationWindow) return creation_window;
    return {window.place.width, window.place.height};
}

QRect status_line_place(const UiModel& model, bool wide) {
    const Rect top = layout_place(model.control(C::文字编辑框), wide);
    const Rect bottom = layout_place(model.control(C::战斗编辑框), wide);
    return {top.left, bottom.top + bottom.height + 4, bottom.width, 36};
}

std::optional<QRect> growth_room(const UiModel& model, ControlId id, bool wide) {
    const auto place = [&](ControlId box) {
        return to_rect(layout_place(model.control(box), wide));
    };
    if (id == C::情节编辑框 || id == C::战斗编辑框)
        return place(C::情节编辑框) | place(C::战斗编辑框);
    if (std::find(info_boxes.begin(), info_boxes.end(), id) == info_boxes.end())
        return std::nullopt;
    QRect column;
    for (ControlId box : info_boxes) column |= place(box);
    return column;
}

QRect grown(const QRect& place, const QRect& room, int needed) {
    if (needed <= place.height()) return place;
    const int height = std::min(needed, room.height());
    // Down from its own top while the room lasts, else up from the room's bottom.
    const int top =
        std::max(room.top(), std::min(place.top(), room.top() + room.height() - height));
    return {place.left(), top, place.width(), height};
}

int zoomed(int pixels, double zoom) {
    return static_cast<int>(std::lround(pixels * zoom));
}

QRect zoomed(const QRect& place, double zoom) {
    // Both edges are rounded, so neighbours that touch at zoom 1 still touch.
    const int left = zoomed(place.left(), zoom);
    const int top = zoomed(place.top(), zoom);
    return {left, top, zoomed(place.left() + place.width(), zoom) - left,
            zoomed(place.top() + place.height(), zoom) - top};
}

double fitting_zoom(QSize client, QSize available, double wanted) {
    if (client.isEmpty() || available.isEmpty()) return wanted;
    const double across = double(available.width() - frame_width) / client.width();
    const double down =
        double(available.height() - frame_height) / (client.height() + menu_bar_height);
    return std::max(0.25, std::min({wanted, across, down}));
}

bool fits_at_full_size(QSize client, QSize available) {
    return !available.isEmpty() && fitting_zoom(client, available, 1.0) >= 1.0;
}

} // namespace lanyu::qt
