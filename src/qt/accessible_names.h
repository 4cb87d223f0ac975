// What the screen reader calls each control of the game's windows, and the keys it
// tells the player about.
#pragma once

#include "ui/ui_model.h"

#include <QString>

namespace lanyu::qt {

struct AccessibleName {
    QString name;        // 场景, 携带物品, 服用 …
    QString description; // the keys that act there, or empty
};

AccessibleName accessible_name(const Control& control);

} // namespace lanyu::qt
