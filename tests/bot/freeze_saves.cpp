// lanyu-bot-saves: plays the bot's run of every chapter with a walkthrough and keeps the
// game as a save file at the first and the last moment of each chapter when a player can
// save (exploring, no fight, no page open): chapterN-start.gsav and chapterN-end.gsav.
// These are the frozen saves under tests/saves, which every build must load as they are.
//
//   lanyu-bot-saves FOLDER [SEED]
#include "bot.h"
#include "game.h"
#include "save/save.h"
#include "util/files.h"

#include <charconv>
#include <cstdio>
#include <set>
#include <string_view>

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: lanyu-bot-saves FOLDER [SEED]\n");
        return 2;
    }
    const std::filesystem::path folder = argv[1];
    std::uint64_t seed = 1;
    if (argc > 2) std::from_chars(argv[2], argv[2] + std::string_view(argv[2]).size(), seed);
    std::set<int> begun;
    bool failed = false;
    const auto keep = [&](const lanyu::Game& game, const std::string& name) {
        // The bytes the game's own save writes.
        const auto text = lanyu::save_file_text(lanyu::build_save_lines(game.state));
        failed = !lanyu::write_file_atomically(folder / name, text) || failed;
    };
    lanyu::bot::Watcher watcher;
    watcher.look = [&](lanyu::Game& game) {
        using lanyu::ControlId;
        const bool can_save = game.ui.control(ControlId::文字编辑框).enabled &&
                              game.state.in_battle == 0 &&
                              game.ui.menu(lanyu::MenuId::另存游戏).enabled;
        if (!can_save) return;
        const std::string chapter = "chapter" + std::to_string(game.state.chapter);
        if (begun.insert(game.state.chapter).second) keep(game, chapter + "-start.gsav");
        keep(game, chapter + "-end.gsav");
    };
    lanyu::bot::Options options;
    const auto out = lanyu::bot::play(seed, lanyu::bot::routes, options, &watcher);
    for (const auto& chapter : out.chapters)
        std::printf("chapter %d: %s\n", chapter.chapter,
                    chapter.finished ? "finished" : chapter.stopped_at.c_str());
    return failed ? 1 : 0;
}
