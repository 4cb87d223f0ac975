#include "placement.h"

#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace lanyu::qt {

void centre_over(QWidget& window, const QWidget& over) {
    // A window never sized by hand takes the size its contents ask for before it is placed.
    if (!window.testAttribute(Qt::WA_Resized)) window.adjustSize();
    const QRect anchor = over.frameGeometry();
    QRect placed(QPoint(), window.frameGeometry().size());
    placed.moveCenter(anchor.center());
    if (const QScreen* screen = over.screen()) {
        const QRect room = screen->availableGeometry();
        placed.moveLeft(std::clamp(placed.left(), room.left(),
                                   std::max(room.left(), room.right() - placed.width())));
        placed.moveTop(std::clamp(placed.top(), room.top(),
                                  std::max(room.top(), room.bottom() - placed.height())));
    }
    window.move(placed.topLeft());
}

} // namespace lanyu::qt
