// The content framework: which loaders each chapter has, and opening a chapter.
#include "content/content.h"

#include "content/enemies.h"
#include "content/loaders.h"
#include "game.h"
#include "story/plot.h"
#include "ui/sound.h"
#include "world/scene.h"

#include <array>
#include <cstdio>
#include <cstdlib>

namespace lanyu {

namespace {

void nothing(Game&) {
}

// clang-format off
// chapter     map                  people                  enemies                  events                  texts                  miscellany
constexpr std::array<ChapterLoaders, chapter_slots> loaders{{
    /* 1 */ {chapter1::load_map, chapter1::load_people, chapter1::load_enemies, chapter1::load_events, chapter1::load_texts, chapter1::load_misc},
    /* 2 */ {chapter2::load_map, chapter2::load_people, chapter2::load_enemies, chapter2::load_events, chapter2::load_texts, chapter2::load_misc},
    /* 3 */ {chapter3::load_map, chapter3::load_people, chapter3::load_enemies, chapter3::load_events, chapter3::load_texts, chapter3::load_misc},
    /* 4 */ {nothing, nothing, nothing, nothing, nothing, nothing},
    /* 5 */ {nothing, nothing, nothing, nothing, nothing, nothing},
    /* 6 */ {nothing, nothing, nothing, nothing, nothing, nothing},
    /* 7 */ {nothing, nothing, nothing, nothing, nothing, nothing},
    /* 8 */ {nothing, nothing, nothing, nothing, nothing, nothing},
    /* 9 */ {nothing, nothing, nothing, nothing, nothing, nothing},
    /* 10 */ {nothing, nothing, nothing, nothing, nothing, nothing},
}};
// clang-format on

// The names on the chapters' title pages.
constexpr std::array<const char*, chapter_slots> chapter_names{
    "魔法师的诅咒", "智勇双全的战士", "神剑传说", "", "", "", "", "", "", ""};
constexpr std::array<const char*, chapter_slots> chapter_numbers{
    "第一章", "第二章", "第三章", "第四章", "第五章",
    "第六章", "第七章", "第八章", "第九章", "第十章"};

} // namespace

std::string chapter_title(int chapter) {
    if (chapter < 1 || chapter > chapter_slots) return {};
    const auto slot = static_cast<std::size_t>(chapter - 1);
    const std::string name = chapter_names[slot];
    return chapter_numbers[slot] + (name.empty() ? "" : "，" + name);
}

const ChapterLoaders& chapter_loaders(int chapter) {
    if (chapter < 1 || chapter > chapter_slots)
        table_index_fault("chapter_loaders", chapter, 1, chapter_slots);
    return loaders[static_cast<std::size_t>(chapter - 1)];
}

const ChapterMap& chapter_map(int chapter) {
    switch (chapter) {
    case 1:
        return chapter1::map();
    case 2:
        return chapter2::map();
    case 3:
        return chapter3::map();
    default:
        table_index_fault("chapter_map", chapter, 1, 3);
    }
}

void load_chapter_content(Game& game) {
    // A chapter number outside the chapters (a doctored save) loads nothing.
    const int chapter = game.state.chapter;
    if (chapter < 1 || chapter > chapter_slots) return;
    const ChapterLoaders& chapter_loader = chapter_loaders(chapter);
    for (Loader load : {chapter_loader.map, chapter_loader.people, chapter_loader.enemies,
                        chapter_loader.events, chapter_loader.texts, chapter_loader.misc})
        load(game);
}

void open_chapter(Game& game) {
    GameState& state = game.state;
    const int chapter = state.chapter;
    if (chapter < 1 || chapter > state.chapter_table.size) return;
    if (chapter == 2) state.progress_1 = 1;
    const ChapterDef& opening = state.chapter_table[chapter];
    const std::array<std::string, 5> pages{opening.opening_pages[1], opening.opening_pages[2],
                                           opening.opening_pages[3], opening.opening_pages[4],
                                           opening.opening_pages[5]};
    game.ui.set_menu_enabled(MenuId::保存游戏, true);
    game.ui.set_menu_enabled(MenuId::另存游戏, true);
    // A chapter without a start square of its own (chapter 1 starts from the new-game
    // reset) leaves the hero where he stands.
    if (opening.start_x > 0) {
        state.pos_x = opening.start_x;
        state.pos_y = opening.start_y;
        state.pos_z = opening.start_z;
    }
    // The scene box is written first, so the plot box is what holds the focus after.
    refresh_scene(game);
    open_plot(game, pages, after_explore);
    play_content_sound(game, state.plot_sounds[1]);
    state.music_now = opening.music;
    state.music_before = opening.music;
    play_music(game, opening.music);
}

} // namespace lanyu
