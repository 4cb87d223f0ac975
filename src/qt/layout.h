// The size the game's windows are drawn at: the zoom, and the wide layout in which the
// side lists are wide enough for every row.
#pragma once

#include "ui/ui_model.h"

#include <QRect>
#include <QSize>
#include <optional>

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
// The status line's place under the three boxes, before zooming.
QRect status_line_place(const UiModel& model, bool wide);

// Where a box may grow while the player reads it and its text is longer than its place:
// an info box along its column over the boxes of the closed panels, the plot box down
// over the battle box and the battle box up over the plot box. None for other controls.
std::optional<QRect> growth_room(const UiModel& model, ControlId id, bool wide);
// A box at `place` that needs `needed` pixels of height, grown within `room`: it keeps its
// top while that leaves room enough, else rises, and never leaves the room.
QRect grown(const QRect& place, const QRect& room, int needed);

QRect zoomed(const QRect& place, double zoom);
int zoomed(int pixels, double zoom);

// The largest zoom up to `wanted` at which a window whose client area is `client` at
// zoom 1 still fits `available` with its menu bar and frame. A screen too small for the
// window at 100 % gets it smaller, so it always fits.
double fitting_zoom(QSize client, QSize available, double wanted);
// Whether a window whose client area is `client` fits `available` at 100 %.
bool fits_at_full_size(QSize client, QSize available);

} // namespace lanyu::qt
