// Every sound and piece of music the game can ask for has its file in data/.
//
// The names are not listed here: they are gathered from the game itself, from every
// sound, voice and music field of the state once each chapter is set up, and from the
// names the program's own source plays literally.
#include "game.h"
#include "state/fields.h"
#include "support/recording_host.h"
#include "ui/setup.h"
#include "ui/ui_model.h"
#include "util/files.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <regex>
#include <set>

namespace lanyu {
namespace {

namespace fs = std::filesystem;

const fs::path data_folder = LANYU_DATA_DIR;
const fs::path source_folder = LANYU_SOURCE_DIR;

struct Names {
    std::set<std::string> sounds;
    std::set<std::string> music;
};

// Which fields of the state hold a sound stem, a voice stem or a music stem.
const std::set<std::string_view> sound_fields{"sound", "self_sound", "after_sound", "ending_sound",
                                              "plot_sounds"};
const std::set<std::string_view> music_fields{"music",        "ending_music",  "area_music",
                                              "battle_music", "chapter_music", "music_now",
                                              "music_before"};

void add_name(Names& names, std::string_view field, const std::string& value) {
    if (value.empty()) return;
    if (sound_fields.contains(field)) names.sounds.insert(value);
    if (music_fields.contains(field)) names.music.insert(value);
    if (field == "voice") // a person's cries in battle
        for (const char* cry : {"shout", "yell", "hey", "die"}) names.sounds.insert(value + cry);
}

template <typename T> void gather(Names& names, std::string_view field, const T& value) {
    if constexpr (std::is_same_v<T, std::string>) {
        add_name(names, field, value);
    } else if constexpr (is_table<T>::value) {
        for (const auto& slot : value) gather(names, field, slot);
    } else if constexpr (requires { for_each_field(value, [](const char*, const auto&) {}); }) {
        for_each_field(value,
                       [&](const char* name, const auto& member) { gather(names, name, member); });
    }
}

// Names written literally in the core: play_sound(game, "door"), play_music(game,
// "begin"), change_music(game, "gamefail").
void gather_source(Names& names) {
    const std::regex sound_call(R"re(play_sound\(\s*game\s*,\s*"([A-Za-z0-9_]+)")re");
    const std::regex music_call(
        R"re((?:play_music|change_music)\(\s*game\s*,\s*"([A-Za-z0-9_]+)")re");
    for (const auto& entry : fs::recursive_directory_iterator(source_folder / "src" / "core")) {
        if (entry.path().extension() != ".cpp" && entry.path().extension() != ".h") continue;
        const std::string text = read_whole_file(entry.path()).value_or("");
        for (std::sregex_iterator m(text.begin(), text.end(), sound_call), end; m != end; ++m)
            names.sounds.insert((*m)[1]);
        for (std::sregex_iterator m(text.begin(), text.end(), music_call), end; m != end; ++m)
            names.music.insert((*m)[1]);
    }
}

// The state of every chapter as its set-up leaves it: the catalogs and the chapter's
// content with its sounds and music.
Names names_of_the_game() {
    testing::RecordingHost host;
    Game game(host, 1);
    game.start();
    Names names;
    for (int chapter = 1; chapter <= 3; ++chapter) {
        game.state.chapter = chapter;
        clear_chapter(game);
        setup_game(game);
        gather(names, "", game.state);
    }
    gather_source(names);
    return names;
}

TEST(Assets, EverySoundTheGameCanPlayHasAFile) {
    const Names names = names_of_the_game();
    EXPECT_GT(names.sounds.size(), 40u); // the skills and items alone name this many
    EXPECT_TRUE(names.sounds.contains("exit"));
    EXPECT_TRUE(names.sounds.contains("curepoison"));
    for (const std::string& name : names.sounds)
        EXPECT_TRUE(fs::is_regular_file(data_folder / "sounds" / (name + ".wav"))) << name;
}

TEST(Assets, EveryMusicTheGameCanPlayHasAFile) {
    const Names names = names_of_the_game();
    EXPECT_TRUE(names.music.contains("begin"));
    for (const std::string& name : names.music)
        EXPECT_TRUE(fs::is_regular_file(data_folder / "music" / (name + ".mp3"))) << name;
}

// The effects are 22 050 Hz, mono, 16-bit PCM, as the audio adapter opens its device.
TEST(Assets, SoundFilesAreShortMonoPcm) {
    int checked = 0;
    for (const auto& entry : fs::directory_iterator(data_folder / "sounds")) {
        if (entry.path().extension() != ".wav") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        unsigned char header[36] = {};
        in.read(reinterpret_cast<char*>(header), sizeof header);
        auto u16 = [&](int at) { return header[at] | header[at + 1] << 8; };
        auto u32 = [&](int at) { return u16(at) | u16(at + 2) << 16; };
        SCOPED_TRACE(entry.path().filename().string());
        ASSERT_EQ(std::string(reinterpret_cast<char*>(header), 4), "RIFF");
        ASSERT_EQ(std::string(reinterpret_cast<char*>(header) + 8, 4), "WAVE");
        EXPECT_EQ(u16(20), 1);                        // PCM
        EXPECT_EQ(u16(22), 1);                        // mono
        EXPECT_EQ(u32(24), 22050);                    // sample rate
        EXPECT_EQ(u16(34), 16);                       // bits per sample
        EXPECT_LT(entry.file_size(), 22050u * 2 * 8); // an effect, not a song
        ++checked;
    }
    EXPECT_GT(checked, 0);
}

TEST(Assets, TheHelpDocumentsAreThere) {
    for (const char* document : {"readme.txt", "instruction.txt"}) {
        const std::string text = read_whole_file(data_folder / document).value_or("");
        EXPECT_GT(text.size(), 500u) << document;
    }
}

// The guide names every button by its caption and Alt letter, and every menu item that
// has a shortcut together with that shortcut, as the windows are built.
TEST(Assets, TheReadmeNamesTheKeysAsBuilt) {
    const std::string readme = read_whole_file(data_folder / "readme.txt").value_or("");
    ASSERT_FALSE(readme.empty());
    // "服用(&F)" → "服用(F)"; the name alone is what comes before "(".
    const auto written = [](const std::string& caption) {
        std::string text = caption;
        if (auto amp = text.find('&'); amp != std::string::npos) text.erase(amp, 1);
        return text;
    };
    const auto line_with = [&](const std::string& name) {
        const std::size_t at = readme.find(name);
        if (at == std::string::npos) return std::string();
        const std::size_t start = readme.rfind('\n', at) + 1;
        return readme.substr(start, readme.find('\n', at) - start);
    };
    const UiModel ui;
    for (const Control& control : ui.controls())
        if (control.kind == ControlKind::button) {
            EXPECT_NE(readme.find(written(control.caption)), std::string::npos)
                << written(control.caption);
        }
    for (const MenuItem& item : ui.menus()) {
        if (!item.shortcut) continue;
        const std::string name = item.caption.substr(0, item.caption.find('('));
        EXPECT_NE(line_with(name).find(key_text(*item.shortcut)), std::string::npos)
            << name << " " << key_text(*item.shortcut);
    }
}

} // namespace
} // namespace lanyu
