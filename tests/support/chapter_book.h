// What a chapter's tests read: a new game played to the chapter's opening, every page the
// chapter can show, how many lines of the plot box a page takes, and the map's squares.
#pragma once

#include "game.h"
#include "story/companions.h"
#include "support/recording_host.h"
#include "world/map.h"

#include <map>
#include <string>
#include <vector>

namespace lanyu::testing {

// A new game with the hero chosen in the creation window, moved on to `chapter` the way
// the end of each chapter before it moves on.
struct NewGame {
    RecordingHost host;
    Game game{host, 3};
    explicit NewGame(int chapter = 1, std::vector<ControlId> choices = {}) {
        game.start();
        game.choose(MenuId::进入新游戏);
        for (ControlId button : choices) game.click(button);
        game.click(ControlId::确定按钮);
        while (game.state.chapter < chapter) next_chapter(game);
    }
};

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

// Every page of the loaded chapter, named for the failure message: its scenes, notes, the
// three page sets of its story and battle events, the pages after its story battles, its
// opening (chapters 2 and 3) and its ending.
inline std::map<std::string, std::string> pages_of(const GameState& s) {
    std::map<std::string, std::string> pages;
    const auto add = [&](const std::string& what, const auto& set, int count) {
        for (int p = 1; p <= count; ++p)
            if (!set[p].empty()) pages[what + " page " + std::to_string(p)] = set[p];
    };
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
    add("opening", s.chapter_table[s.chapter].opening_pages, 5);
    add("ending", s.chapter_end_table[s.chapter].ending_pages, 6);
    return pages;
}

// Every named square of the loaded map, by its place.
struct Placed {
    int x, y, z;
    const MapCell* cell;
};
inline std::vector<Placed> named_squares(const GameState& s) {
    std::vector<Placed> squares;
    for (int z = 1; z <= map_size_z; ++z)
        for (int y = 1; y <= map_size_y; ++y)
            for (int x = 1; x <= map_size_x; ++x)
                if (const MapCell& c = cell_at(s, x, y, z); !c.name.empty())
                    squares.push_back({x, y, z, &c});
    return squares;
}

} // namespace lanyu::testing
