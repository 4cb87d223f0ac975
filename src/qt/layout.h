// The size the game's windows are drawn at: the zoom, and the wide layout in which the
// side lists are wide enough for every row.
#pragma once

#include "ui/ui_model.h"

#include <QRect>
#include <QSize>

namespace lanyu::qt {

struct Layout {
    double zoom = 1.0; // 1 = the forms' own pixels
    bool wide = false;
    friend bool operator==(const Layout&, const Layout&) = default;
};

inline constexpr double smallest_zoom = 1.0;
inline constexpr double largest_zoom = 3.0;
// The steps of 放大 and 缩小.
inline constexpr double zoom_steps[] = {1.0, 1.25, 1.5, 1.75, 2.0, 2.5, 3.0};

// A control's place in the layout, before zooming: the form's place, or its place in
// the wide layout.
Rect layout_place(const Control& control, bool wide);
// A window's client area in the layout, before zooming.
QSize layout_size(const Window& window, bool wide);

QRect zoomed(const QRect& place, double zoom);
int zoomed(int pixels, double zoom);

// The largest zoom up to `wanted` at which a window whose client area is `client` at
// zoom 1 still fits `available` with its menu bar and frame. A screen too small for the
// window at 100 % gets it smaller, so it always fits.
double fitting_zoom(QSize client, QSize available, double wanted);

} // namespace lanyu::qt
