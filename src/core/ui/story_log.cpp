/*
 * Keeps said lines in a deque capped at capacity, counting the lines dropped off the front so that
 * line numbers stay fixed; heard joins the lines of one event into last_heard_ for the repeat key,
 * and both add and heard_aside feed it.
 */
#include "ui/story_log.h"

#include <cstdio>
#include <cstdlib>

namespace lanyu {

void StoryLog::add(std::string line) {
    if (line.empty()) return;
    heard(line);
    lines_.push_back(std::move(line));
    if (lines_.size() > capacity) {
        lines_.pop_front();
        ++dropped_;
    }
}

void StoryLog::heard_aside(std::string line) {
    if (line.empty()) return;
    heard(line);
}

void StoryLog::heard(std::string_view line) {
    // The lines of one key are heard together, so they are repeated together.
    if (fresh_event_) last_heard_.clear();
    fresh_event_ = false;
    if (!last_heard_.empty()) last_heard_ += ' ';
    last_heard_ += line;
}

const std::string& StoryLog::line(std::size_t number) const {
    if (number < first() || number >= end()) {
        std::fprintf(stderr, "story log: line %zu is not kept (%zu..%zu)\n", number, first(),
                     end());
        std::abort();
    }
    return lines_[number - dropped_];
}

} // namespace lanyu
