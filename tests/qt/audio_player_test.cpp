// The SDL2_mixer player on SDL's dummy driver: one effect at a time, looping music, and
// silence (logged once per file) for what is missing.
#include "audio_player.h"

#include <QTemporaryDir>
#include <cstdint>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <thread>

namespace lanyu::audio {
namespace {

using namespace std::chrono_literals;

// A mono 16-bit wave of a quiet tone lasting `length`.
void write_wave(const std::filesystem::path& path, std::chrono::milliseconds length) {
    constexpr std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(rate * length.count() / 1000);
    const std::uint32_t data_bytes = samples * 2;
    std::ofstream out(path, std::ios::binary);
    auto u32 = [&](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    u32(36 + data_bytes);
    out.write("WAVEfmt ", 8);
    u32(16);
    u16(1); // PCM
    u16(1); // mono
    u32(rate);
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(data_bytes);
    for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i % 50) * 200));
}

class AudioPlayerTest : public ::testing::Test {
protected:
    AudioPlayerTest() {
        std::filesystem::create_directories(root() / "sounds");
        std::filesystem::create_directories(root() / "music");
        write_wave(root() / "sounds" / "short.wav", 100ms);
        write_wave(root() / "sounds" / "ok.wav", 100ms);
        // A wave under a music name: the mixer reads the format from the contents, so a
        // piece far shorter than the test shows whether the music repeats.
        write_wave(root() / "music" / "loop.mp3", 80ms);
    }

    std::filesystem::path root() const { return dir.path().toStdString(); }

    int log_lines() const {
        const std::string text = log.str();
        return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
    }

    QTemporaryDir dir;
    std::ostringstream log;
};

TEST_F(AudioPlayerTest, AnEffectPlaysToItsEndAndTheWaitEndsWithIt) {
    AudioPlayer player(root(), log);
    ASSERT_TRUE(player.available()) << log.str();
    player.play_sound("short", Repeat::once);
    EXPECT_TRUE(player.sound_playing());
    const auto started = std::chrono::steady_clock::now();
    EXPECT_TRUE(player.wait_for_sound(1500ms));
    EXPECT_LT(std::chrono::steady_clock::now() - started, 1000ms);
    EXPECT_FALSE(player.sound_playing());
    EXPECT_EQ(log.str(), "");
}

TEST_F(AudioPlayerTest, ALoopingEffectRepeatsUntilAnotherReplacesIt) {
    AudioPlayer player(root(), log);
    ASSERT_TRUE(player.available()) << log.str();
    player.play_sound("short", Repeat::loop);
    // Three times its length later it still plays, and waiting for it gives up.
    EXPECT_FALSE(player.wait_for_sound(300ms));
    player.play_sound("ok", Repeat::once);
    EXPECT_TRUE(player.wait_for_sound(1500ms));
}

TEST_F(AudioPlayerTest, AMissingEffectSilencesTheOnePlayingAndIsReportedOnce) {
    AudioPlayer player(root(), log);
    ASSERT_TRUE(player.available()) << log.str();
    player.play_sound("short", Repeat::loop);
    player.play_sound("finish", Repeat::once); // not there
    EXPECT_FALSE(player.sound_playing());
    player.play_sound("finish", Repeat::once);
    player.play_sound("finish", Repeat::loop);
    EXPECT_EQ(log.str(), "lanyu: missing file: sounds/finish.wav\n");
}

TEST_F(AudioPlayerTest, MusicLoopsUntilStoppedOrReplaced) {
    AudioPlayer player(root(), log);
    ASSERT_TRUE(player.available()) << log.str();
    player.play_music("loop");
    std::this_thread::sleep_for(400ms);
    EXPECT_TRUE(player.music_playing());
    player.stop_music();
    EXPECT_FALSE(player.music_playing());

    player.play_music("loop");
    player.play_music("gone"); // a missing piece leaves silence, not the old piece
    EXPECT_FALSE(player.music_playing());
    player.play_music("gone");
    EXPECT_EQ(log.str(), "lanyu: missing file: music/gone.mp3\n");
}

TEST_F(AudioPlayerTest, AnUnreadableFileIsReportedOnceAndSkipped) {
    std::ofstream(root() / "sounds" / "broken.wav") << "not a wave";
    AudioPlayer player(root(), log);
    ASSERT_TRUE(player.available()) << log.str();
    player.play_sound("broken", Repeat::once);
    player.play_sound("broken", Repeat::once);
    EXPECT_FALSE(player.sound_playing());
    EXPECT_EQ(log_lines(), 1) << log.str();
    EXPECT_NE(log.str().find("sounds/broken.wav"), std::string::npos);
}

// A broken installation: the sounds folder is gone. One line says so as the game starts,
// naming the folder, and the game goes on with its music and without its effects.
TEST_F(AudioPlayerTest, AMissingFolderIsToldOnceAtStartAndNotFileByFile) {
    std::filesystem::remove_all(root() / "sounds");
    AudioPlayer player(root(), log);
    EXPECT_EQ(log_lines(), 1) << log.str();
    EXPECT_NE(log.str().find("找不到音效文件夹 " + (root() / "sounds").generic_string()),
              std::string::npos)
        << log.str();
    ASSERT_TRUE(player.available()) << log.str();
    player.play_sound("short", Repeat::loop);
    player.play_sound("ok", Repeat::once);
    EXPECT_FALSE(player.sound_playing());
    player.play_music("loop");
    EXPECT_TRUE(player.music_playing());
    player.play_music("gone");
    EXPECT_EQ(log_lines(), 2) << "a piece missing from a folder that is there is told";
}

TEST_F(AudioPlayerTest, WithoutASoundDeviceTheGameGoesOnSilently) {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    const std::string saved = driver ? driver : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        AudioPlayer player(root(), log);
        EXPECT_FALSE(player.available());
        player.play_sound("short", Repeat::loop);
        player.play_music("loop");
        player.play_sound("finish", Repeat::once);
        player.stop_music();
        EXPECT_FALSE(player.sound_playing());
        EXPECT_TRUE(player.wait_for_sound(1500ms));
        // Missing files are still worth a line: they are missing on every machine.
        EXPECT_NE(log.str().find("sounds/finish.wav"), std::string::npos);
    }
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
}

} // namespace
} // namespace lanyu::audio
