// The story log: every line the game has said and every message box it has shown since
// the program started, in order, for a front end to read back and search; and what the
// listener heard last, for the repeat key. Kept in memory only, never saved: a loaded
// game goes on writing below what came before it, as a reader's notes would.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace lanyu {

class StoryLog {
public:
    // Lines beyond this many drop off the top, oldest first, so a long night of play
    // cannot grow without end; a chapter played through says a few thousand.
    static constexpr std::size_t capacity = 20000;

    // Keeps a line (one line, already as it is spoken) and makes it part of what the
    // listener heard last. The first line after `event_begun` starts that anew.
    void add(std::string line);
    // What the player does next may say something new.
    void event_begun() { fresh_event_ = true; }
    // A line heard that is no story (where the hero stands, asked for): not kept, but
    // the repeat key says it again.
    void heard_aside(std::string line);

    // Line numbers run on from the first line of the program: `first()` is the oldest
    // still kept, `end()` one past the newest, so a front end that has shown lines up to
    // n shows [n, end()) next.
    std::size_t first() const { return dropped_; }
    std::size_t end() const { return dropped_ + lines_.size(); }
    const std::string& line(std::size_t number) const;

    // The lines of the last event that said anything, as one text; empty before any.
    const std::string& last_heard() const { return last_heard_; }

private:
    void heard(std::string_view line);

    std::deque<std::string> lines_;
    std::size_t dropped_ = 0;
    std::string last_heard_;
    bool fresh_event_ = true;
};

} // namespace lanyu
