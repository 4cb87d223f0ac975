// lanyu-gates: each chapter's story played forward in outline, and at every step how far
// the hero gets by walking and by every move, and how many of the squares every move
// reaches lie behind a gate still shut (which must be none).
#include "content/gates.h"

#include "content/checker.h"
#include "game.h"
#include "quiet_host.h"
#include "ui/setup.h"

#include <cstdio>
#include <string>

int main() {
    lanyu::QuietHost host;
    lanyu::Game game(host, 1);
    game.start();
    game.window_activated(lanyu::WindowId::MainWindow);
    game.choose(lanyu::MenuId::进入新游戏);
    game.click(lanyu::ControlId::确定按钮);
    int bad = 0;
    for (int chapter = 1; chapter <= 3; ++chapter) {
        game.state.chapter = chapter;
        lanyu::clear_chapter(game);
        lanyu::setup_game(game);
        const auto steps =
            lanyu::story_steps(game.state, lanyu::chapter_promises(game.state, chapter));
        std::printf("chapter %d: %zu steps of the story\n", chapter, steps.size());
        std::printf("  %-15s %7s %8s %7s\n", "progress 1..7", "walked", "reached", "behind");
        for (const lanyu::StoryStep& step : steps) {
            std::string progress;
            for (int value : step.progress)
                progress += (progress.empty() ? "" : "/") + std::to_string(value);
            std::printf("  %-15s %7d %8d %7d\n", progress.c_str(), step.walked, step.reached,
                        step.behind);
            if (step.behind > 0) ++bad;
        }
    }
    return bad == 0 ? 0 : 1;
}
