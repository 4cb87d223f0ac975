// Where the window program keeps the player's choices between runs (zoom, colours,
// layout): ~/.config/lanyu/lanyu.conf through QSettings. Never the game or its saves.
#pragma once

#include <QSettings>

namespace lanyu::qt {

// The organisation and application names every QSettings of the program uses. The
// application's own organisation name stays unset: setting it would move the player's
// data folder, where saves go when the program's folder is not writable.
inline constexpr const char* settings_organization = "lanyu";
inline constexpr const char* settings_application = "lanyu";

inline QSettings& game_settings() {
    static QSettings settings(QString::fromLatin1(settings_organization),
                              QString::fromLatin1(settings_application));
    return settings;
}

} // namespace lanyu::qt
