// The events squares carry: notes, shops, scenes, inns, traps, treasures, story and
// battle events, quest tools, riddle scenes and the chapter's exit.
#pragma once

#include "ui/ids.h"

namespace lanyu {

class Game;

// The act key on an object square, with its event code.
void act_on_object(Game& game, int code);
// A move that ended on a square with an event.
void arrive_on_square(Game& game, int code);
// One tick of a refill timer: 奖新时钟k refills the treasures of class k, 机新时钟k
// re-arms the traps of class k.
void refill_tick(Game& game, TimerId timer);

} // namespace lanyu
