// Sound effects and music from the folders beside the game, played with SDL2_mixer.
//
// One channel carries the effects, so a new effect cuts off the one playing; one
// stream carries the music, which loops until it is replaced or stopped. Without a
// sound device, or when a file is missing, the game goes on in silence.
#pragma once

#include <chrono>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <set>
#include <string>
#include <string_view>

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace lanyu::audio {

enum class Repeat { once, loop };

class AudioPlayer {
public:
    // `data_folder` holds sounds/NAME.wav and music/NAME.mp3. Problems (no device, a
    // missing or unreadable file) are written to `log`, each file at most once; a whole
    // folder that is missing (a broken installation) is told once, at once, and its
    // files are not told one by one.
    AudioPlayer(std::filesystem::path data_folder, std::ostream& log);
    AudioPlayer(const AudioPlayer&) = delete;
    AudioPlayer& operator=(const AudioPlayer&) = delete;
    ~AudioPlayer();

    // Whether there is a sound device. It is opened on the first call (or the first
    // sound), and tried only once.
    bool available();

    void play_sound(std::string_view name, Repeat repeat);
    void play_music(std::string_view name);
    void stop_music();

    bool sound_playing() const;
    bool music_playing() const;
    // Waits until the effect playing has finished, at most `limit`. Returns whether it
    // finished (or nothing was playing).
    bool wait_for_sound(std::chrono::milliseconds limit) const;

private:
    Mix_Chunk* chunk(std::string_view name);
    bool usable(const std::filesystem::path& path);
    void report(const std::filesystem::path& path, std::string_view problem);

    std::filesystem::path data_folder_;
    std::ostream& log_;
    bool tried_ = false;
    bool open_ = false;
    std::map<std::string, Mix_Chunk*, std::less<>> chunks_; // null: the file is unusable
    Mix_Music* music_ = nullptr;
    std::set<std::filesystem::path> reported_;
    std::set<std::filesystem::path> missing_folders_; // sounds, music
};

} // namespace lanyu::audio
