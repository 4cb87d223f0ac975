#include "audio_player.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <ostream>
#include <utility>

namespace lanyu::audio {

namespace {

constexpr int effect_channel = 0;

} // namespace

AudioPlayer::AudioPlayer(std::filesystem::path data_folder, std::ostream& log)
    : data_folder_(std::move(data_folder)), log_(log) {
    // Said in the player's language: it is the player who runs into a broken installation.
    for (const auto& [folder, what] : {std::pair{"sounds", "音效"}, std::pair{"music", "音乐"}}) {
        std::error_code error;
        if (std::filesystem::is_directory(data_folder_ / folder, error)) continue;
        missing_folders_.insert(folder);
        log_ << "lanyu: 找不到" << what << "文件夹 " << (data_folder_ / folder).generic_string()
             << "，游戏照常进行，只是没有" << what << "（安装不完整？）\n";
    }
}

bool AudioPlayer::available() {
    // The device is opened with the first sound rather than at start-up: asking the
    // system for it can take a tenth of a second, which the window need not wait for.
    if (tried_) return open_;
    tried_ = true;
    // Ctrl+C in a terminal should end the game as any program ends, not be caught by SDL.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log_ << "lanyu: no sound (" << SDL_GetError() << ")\n";
        return false;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        log_ << "lanyu: no sound (" << Mix_GetError() << ")\n";
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(1);
    open_ = true;
    return true;
}

AudioPlayer::~AudioPlayer() {
    if (!open_) return;
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    for (auto& [name, loaded] : chunks_)
        if (loaded) Mix_FreeChunk(loaded);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioPlayer::report(const std::filesystem::path& path, std::string_view problem) {
    if (reported_.insert(path).second)
        log_ << "lanyu: " << problem << ": " << path.generic_string() << '\n';
}

bool AudioPlayer::usable(const std::filesystem::path& path) {
    std::error_code error;
    if (std::filesystem::is_regular_file(data_folder_ / path, error)) return true;
    if (!missing_folders_.contains(*path.begin())) report(path, "missing file");
    return false;
}

Mix_Chunk* AudioPlayer::chunk(std::string_view name) {
    if (auto found = chunks_.find(name); found != chunks_.end()) return found->second;
    const std::filesystem::path path =
        std::filesystem::path("sounds") / (std::string(name) + ".wav");
    Mix_Chunk* loaded = nullptr;
    if (usable(path) && available()) {
        loaded = Mix_LoadWAV((data_folder_ / path).c_str());
        if (!loaded) report(path, Mix_GetError());
    }
    // A file that could not be used is remembered too, so it is neither read nor
    // reported again.
    chunks_.emplace(std::string(name), loaded);
    return loaded;
}

void AudioPlayer::play_sound(std::string_view name, Repeat repeat) {
    Mix_Chunk* effect = chunk(name);
    if (!available()) return;
    // A sound that cannot be played still replaces the one playing: the looping
    // loading sound must stop when its successor is missing.
    if (!effect) {
        Mix_HaltChannel(effect_channel);
        return;
    }
    Mix_PlayChannel(effect_channel, effect, repeat == Repeat::loop ? -1 : 0);
}

void AudioPlayer::play_music(std::string_view name) {
    const std::filesystem::path path =
        std::filesystem::path("music") / (std::string(name) + ".mp3");
    stop_music();
    if (!usable(path) || !available()) return;
    // Each piece starts from its beginning, so it is read afresh rather than kept. The
    // format is told by the contents, not by the name.
    SDL_RWops* file = SDL_RWFromFile((data_folder_ / path).c_str(), "rb");
    music_ = file ? Mix_LoadMUS_RW(file, SDL_TRUE) : nullptr;
    if (!music_) {
        report(path, Mix_GetError());
        return;
    }
    Mix_PlayMusic(music_, -1);
}

void AudioPlayer::stop_music() {
    if (!open_) return;
    Mix_HaltMusic();
    if (music_) Mix_FreeMusic(music_);
    music_ = nullptr;
}

bool AudioPlayer::sound_playing() const {
    return open_ && Mix_Playing(effect_channel) != 0;
}

bool AudioPlayer::music_playing() const {
    return open_ && Mix_PlayingMusic() != 0;
}

bool AudioPlayer::wait_for_sound(std::chrono::milliseconds limit) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (sound_playing()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        SDL_Delay(10);
    }
    return true;
}

} // namespace lanyu::audio
