// lanyu-bot-shots: the bot plays the game inside the real window, and the window is
// photographed at moments a new player would look at: in chapter 1 the town square, the
// tower's stairs and the fight with 巴菲迪; in chapter 2 the capital's centre, the lantern
// riddle's page and the fight with 杀手BS; in chapter 3 the Taoist's stones, 莫花村, the
// pillars of the sword mound, a mansion beast, the tower of trigrams and the last page.
// For looking at, not a test.
#include "bot.h"
#include "game.h"
#include "game_view.h"
#include "world/map.h"

#include <QApplication>
#include <QPixmap>
#include <cstdio>
#include <memory>
#include <set>
#include <string>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const std::string folder = argc > 1 ? argv[1] : ".";
    std::unique_ptr<lanyu::qt::GameView> view;
    std::set<std::string> taken;
    const auto shoot = [&](const std::string& name) {
        if (!taken.insert(name).second) return;
        view->sync();
        app.processEvents();
        const QPixmap picture = view->window(lanyu::WindowId::MainWindow).grab();
        const std::string path = folder + "/" + name + ".png";
        std::printf("%s %s\n", path.c_str(),
                    picture.save(QString::fromStdString(path)) ? "saved" : "not saved");
    };
    lanyu::bot::Watcher watcher;
    watcher.start = [&](lanyu::Game& game) {
        view = std::make_unique<lanyu::qt::GameView>(game);
        view->start();
    };
    watcher.look = [&](lanyu::Game& game) {
        const lanyu::GameState& s = game.state;
        const std::string& here = lanyu::cell_at(s, s.pos_x, s.pos_y, s.pos_z).name;
        if (s.in_battle == 0 && here == "格士塔城中心") shoot("town");
        if (s.in_battle == 0 && here == "3层塔内") shoot("tower");
        if (s.in_battle == 0 && s.pos_x == 5 && s.pos_y == 28) shoot("hut");
        if (s.in_battle == 0 && here == "山崖") shoot("cliff");
        if (game.ui.control(lanyu::ControlId::情节编辑框).enabled && s.progress_1 == 2 &&
            s.progress_3 == 0)
            shoot("gatekeeper");
        if (s.in_battle == 1 && s.battle_formation.story_battle > 0 &&
            s.battle_enemies[1].name == "巴菲迪")
            shoot("boss");
        if (s.chapter == 2) {
            if (s.in_battle == 0 && here == "京都城中心") shoot("capital");
            if (game.ui.control(lanyu::ControlId::情节编辑框).enabled && s.plot_after == 6 &&
                s.plot_flag == 8)
                shoot("lantern");
            if (s.in_battle == 1 && s.battle_formation.story_battle > 0 &&
                s.battle_enemies[1].name == "杀手BS")
                shoot("killer");
        }
        if (s.chapter != 3) return;
        const bool pages = game.ui.control(lanyu::ControlId::情节编辑框).enabled;
        if (pages && s.progress_1 == 0 && s.pos_y == 8) shoot("ch3-stones");
        if (s.in_battle == 0 && here == "莫花村中心") shoot("ch3-village");
        if (pages && here == "石柱顶") shoot("ch3-pillar");
        if (s.in_battle == 1 && s.battle_enemies[1].name == "亢金妖龙") shoot("ch3-beast");
        if (s.in_battle == 0 && here == "坎字层") shoot("ch3-tower");
        if (s.in_battle == 1 && s.battle_enemies[1].name == "柳土魔獐") shoot("ch3-last-beast");
        if (pages && s.progress_3 == 9 && s.pos_z == 14) shoot("ch3-ending");
    };
    const auto out = lanyu::bot::play(1, lanyu::bot::routes, {}, &watcher);
    for (const auto& chapter : out.chapters)
        std::printf("chapter %d finished %s after %d commands\n", chapter.chapter,
                    chapter.finished ? "yes" : "no", chapter.commands);
    return 0;
}
