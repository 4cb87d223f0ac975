// Every page a chapter shows in the plot box, and how many lines of the box a page takes.
#pragma once

#include "state/game_state.h"

#include <map>
#include <string>

namespace lanyu::testing {

// How many lines of the plot box a page takes: 300 pixels hold 17 Chinese characters
// (34 columns, an ASCII character taking one), and every line break starts a new line.
inline int lines_of(const std::string& page) {
    int lines = 0;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = page.find("\r\n", start);
        const std::string line = page.substr(start, end == std::string::npos ? end : end - start);
        int columns = 0;
        for (std::size_t i = 0; i < line.size();) {
            const auto c = static_cast<unsigned char>(line[i]);
            columns += c < 0x80 ? 1 : 2;
            i += c < 0x80 ? 1 : c >= 0xF0 ? 4 : c >= 0xE0 ? 3 : 2;
        }
        lines += columns == 0 ? 1 : (columns + 33) / 34;
        if (end == std::string::npos) return lines;
        start = end + 2;
    }
}

// Every page of the chapter loaded in `s`, named for the failure message: its opening,
// scenes, notes, the pages of its story and battle events and of its story battles won,
// and its ending.
inline std::map<std::string, std::string> pages_of(const GameState& s, int chapter) {
    std::map<std::string, std::string> pages;
    const auto add = [&](const std::string& what, const auto& set, int count) {
        for (int p = 1; p <= count; ++p)
            if (!set[p].empty()) pages[what + " page " + std::to_string(p)] = set[p];
    };
    add("opening", s.chapter_table[chapter].opening_pages, 5);
    for (int n = 1; n <= 20; ++n) {
        const std::string number = std::to_string(n);
        add("scene " + number, s.dialogue_texts[n], 5);
        add("note " + number, s.sign_texts[n], 5);
        add("story event " + number + " fire", s.story_table[n].fire_pages, 5);
        add("story event " + number + " wait", s.story_table[n].wait_pages, 5);
        add("story event " + number + " done", s.story_table[n].done_pages, 5);
        add("battle event " + number + " fire", s.talk_table[n].fire_pages, 5);
        add("battle event " + number + " wait", s.talk_table[n].wait_pages, 5);
        add("battle event " + number + " done", s.talk_table[n].done_pages, 5);
        add("after story battle " + number, s.formation_table[n].after_pages, 5);
    }
    add("ending", s.chapter_end_table[chapter].ending_pages, 6);
    return pages;
}

} // namespace lanyu::testing
