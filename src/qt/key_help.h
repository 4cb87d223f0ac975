// 帮助 → 按键提示 (F11): says the keys that act where the player is, as the status line
// under the boxes shows them, for a player who cannot see it.
#pragma once

#include <functional>

class QMenu;
class QString;

namespace lanyu::qt {

class Announcer;

void add_key_help(QMenu& help_menu, Announcer& announcer, std::function<QString()> keys);

} // namespace lanyu::qt
