// Between Qt's key events and the game's keys: virtual key codes, typed characters,
// menu shortcuts and the Alt letters of captions.
#pragma once

#include "ui/keys.h"

#include <QKeySequence>
#include <optional>
#include <string>
#include <string_view>

class QKeyEvent;

namespace lanyu::qt {

// The game's key for a key event, or nothing for a key the game has no code for
// (arrows, Home, punctuation, ...).
std::optional<KeyPress> game_key(const QKeyEvent& event);

// The printable characters a key event types; nothing while Ctrl or Alt is held.
std::u32string typed_characters(const QKeyEvent& event);

QKeySequence key_sequence(KeyPress key);

} // namespace lanyu::qt
