// Where the game's secondary windows (creation, shop, about, the help documents) open:
// centred on the main window, never over its menu bar at the screen's corner.
#pragma once

class QWidget;

namespace lanyu::qt {

// Moves `window` (a top-level window not yet shown) so that it is centred on `over` and
// still wholly on `over`'s screen.
void centre_over(QWidget& window, const QWidget& over);

} // namespace lanyu::qt
