// The autosave: when the game saves itself, what it never touches, the switch that
// turns it off, and the way back after a defeat.
#include "battle/battle.h"
#include "game.h"
#include "save/autosave.h"
#include "save/save.h"
#include "support/recording_host.h"
#include "support/save_files.h"
#include "util/files.h"

#include <gtest/gtest.h>

namespace lanyu {
namespace {

namespace fs = std::filesystem;
using C = ControlId;

struct AutosaveGame {
    AutosaveGame() : game(host, 4) {
        host.autosave = autosave;
        game.start();
        game.window_activated(WindowId::MainWindow);
    }
    void new_game() {
        game.choose(MenuId::进入新游戏);
        game.click(C::确定按钮);
    }
    void escape() { game.key_down(C::情节编辑框, {key::escape, no_modifier}); }
    std::optional<SaveLines> saved() const {
        auto text = read_whole_file(autosave);
        if (!text) return std::nullopt;
        return read_save_file(*text);
    }

    testing::TempFolder folder{"lanyu-autosave"};
    fs::path autosave = folder.path / std::string(autosave_file_name);
    testing::RecordingHost host;
    Game game;
};

TEST(Autosave, WrittenOnceTheOpeningPagesAreReadAndNeverToThePlayersFile) {
    AutosaveGame a;
    a.new_game();
    EXPECT_FALSE(fs::exists(a.autosave)) << "not while the prologue is open";
    a.escape();
    ASSERT_TRUE(a.saved());
    EXPECT_EQ(*a.saved(), build_save_lines(a.game.state));
    EXPECT_EQ(a.game.ui.control(C::存取通用对话框).content, "") << "保存游戏 still asks";
    EXPECT_TRUE(a.host.messages.empty());
    EXPECT_TRUE(a.host.file_dialogs.empty());

    // The player's own file, saved before, is not written by the autosave.
    const fs::path own = a.folder.path / "mine.gsav";
    a.host.file_answers.push_back(own.string());
    a.game.choose(MenuId::另存游戏);
    const auto own_text = read_whole_file(own);
    a.game.state.gold = 777;
    EXPECT_EQ(write_autosave(a.game), Autosaved::written);
    EXPECT_EQ(read_whole_file(own), own_text);
    EXPECT_EQ(a.game.ui.control(C::存取通用对话框).content, own.string());
}

TEST(Autosave, NotWrittenWhereThePlayerCouldNotSave) {
    AutosaveGame a;
    EXPECT_EQ(write_autosave(a.game), Autosaved::not_now) << "no game yet";
    a.new_game();
    a.escape();
    fs::remove(a.autosave);
    a.game.state.in_battle = 1;
    EXPECT_EQ(write_autosave(a.game), Autosaved::not_now) << "in a fight";
    a.game.state.in_battle = 0;
    a.game.ui.set_menu_enabled(MenuId::保存游戏, false); // an event between its start and end
    EXPECT_EQ(write_autosave(a.game), Autosaved::not_now) << "in the middle of an event";
    a.game.ui.set_menu_enabled(MenuId::保存游戏, true);
    a.game.choose(MenuId::进入新游戏);
    ASSERT_TRUE(a.game.ui.window(WindowId::CreationWindow).open);
    EXPECT_EQ(write_autosave(a.game), Autosaved::not_now) << "in the creation window";
    a.game.close_box(WindowId::CreationWindow);
    a.game.choose(MenuId::自动存档);
    EXPECT_FALSE(autosave_enabled(a.game));
    EXPECT_EQ(write_autosave(a.game), Autosaved::not_now) << "switched off";
    EXPECT_FALSE(fs::exists(a.autosave));
    a.game.choose(MenuId::自动存档);
    EXPECT_EQ(write_autosave(a.game), Autosaved::written);
}

// After the game-over page the player may go on from the autosave: OK loads it and
// leaves the file 保存游戏 writes to as it was; Cancel ends the program as before, and
// the autosave still holds the game from before the fall.
TEST(Autosave, AfterADefeatThePlayerMayGoOnFromIt) {
    for (const bool go_on : {true, false}) {
        SCOPED_TRACE(go_on ? "OK" : "Cancel");
        AutosaveGame a;
        a.new_game();
        a.escape();
        const fs::path own = a.folder.path / "mine.gsav";
        a.host.file_answers.push_back(own.string());
        a.game.choose(MenuId::另存游戏);
        a.game.state.gold = 4321;
        ASSERT_EQ(write_autosave(a.game), Autosaved::written);
        const SaveLines before_the_fall = *a.saved();

        a.game.state.hero.hp = 0;
        a.game.state.gold = 1;
        party_defeat(a.game);
        EXPECT_EQ(write_autosave(a.game), Autosaved::not_now) << "the fallen hero is not saved";
        a.host.messages.clear();
        a.host.message_answers = {MessageAnswer::ok,
                                  go_on ? MessageAnswer::ok : MessageAnswer::cancel};
        a.escape();
        EXPECT_EQ(a.host.messages,
                  (std::vector<std::string>{"|游戏结束！", "提示|是否从自动存档继续游戏？"}));
        EXPECT_EQ(*a.saved(), before_the_fall);
        EXPECT_EQ(a.game.running(), go_on);
        if (!go_on) continue;
        EXPECT_EQ(a.game.state.gold, 4321);
        EXPECT_GT(a.game.state.hero.hp, 0);
        EXPECT_EQ(a.game.ui.control(C::存取通用对话框).content, own.string());
        EXPECT_EQ(a.game.ui.focus().control, C::文字编辑框);
        EXPECT_EQ(write_autosave(a.game), Autosaved::written) << "play goes on, and so does it";
    }
}

TEST(Autosave, WithoutOneTheGameOverEndsTheProgramAsBefore) {
    AutosaveGame a;
    a.new_game();
    a.game.choose(MenuId::自动存档); // off before the prologue closes: nothing written
    a.escape();
    ASSERT_FALSE(fs::exists(a.autosave));
    a.game.choose(MenuId::自动存档);
    party_defeat(a.game);
    a.host.messages.clear();
    a.escape();
    EXPECT_EQ(a.host.messages, std::vector<std::string>{"|游戏结束！"});
    EXPECT_FALSE(a.game.running());
}

} // namespace
} // namespace lanyu
