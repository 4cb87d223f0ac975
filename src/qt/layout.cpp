#include "layout.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lanyu::qt {

namespace {

using C = ControlId;

struct WidePlace {
    ControlId id;
    Rect place;
};

// clang-format off
// The wide layout of the main window: the side lists 175 wide instead of 75, the info
// boxes 200 instead of 150, the buttons spread under them. The three boxes stay.
constexpr QSize wide_main_window{1025, 600};
constexpr std::array wide_places{
//  control             left top  width height
    WidePlace{C::个人列表框, {375, 49,  175, 125}},
    WidePlace{C::技能列表框, {375, 200, 175, 125}},
    WidePlace{C::敌人列表框, {375, 350, 175, 125}},
    WidePlace{C::个人编辑框, {575, 50,  200, 50}},
    WidePlace{C::物品编辑框, {575, 125, 200, 50}},
    WidePlace{C::技能编辑框, {575, 200, 200, 50}},
    WidePlace{C::武器编辑框, {575, 275, 200, 50}},
    WidePlace{C::工具编辑框, {575, 350, 200, 50}},
    WidePlace{C::敌人编辑框, {575, 425, 200, 50}},
    WidePlace{C::物品列表框, {800, 50,  175, 125}},
    WidePlace{C::武器列表框, {800, 200, 175, 125}},
    WidePlace{C::工具列表框, {800, 345, 175, 125}},
    WidePlace{C::服用按钮,   {375, 500, 60,  25}},
    WidePlace{C::激发按钮,   {445, 500, 60,  25}},
    WidePlace{C::使用按钮,   {515, 500, 60,  25}},
    WidePlace{C::装备按钮,   {585, 500, 60,  25}},
    WidePlace{C::卖出按钮,   {655, 500, 60,  25}},
    WidePlace{C::丢弃按钮,   {725, 499, 60,  25}},
};
// clang-format on

// Room around the client area: the window's frame and title, and the menu bar, which
// grows with the zoom of its type.
constexpr int frame_width = 20;
constexpr int frame_height = 50;
constexpr int menu_bar_height = 22;

} // namespace

Rect layout_place(const Control& control, bool wide) {
    if (wide)
        for (const WidePlace& place : wide_places)
            if (place.id == control.id) return place.place;
    return control.place;
}

QSize layout_size(const Window& window, bool wide) {
    if (wide && window.id == WindowId::MainWindow) return wide_main_window;
    return {window.place.width, window.place.height};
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

} // namespace lanyu::qt
