/*
 * Builds the list of save files a player can continue from. Each folder is resolved to its
 * canonical path and scanned once. Every file ending in .gsav, in any letter case, becomes an
 * entry with its last-write time and a summary read from its contents, and the whole list is
 * sorted newest first. save_row turns one entry into display texts, and spoken_save_row joins them
 * into one line. A summary is missing when the file is too large, unreadable or refused by
 * summarize_save, and the row then says so in place of a chapter.
 */
#include "save_list.h"

#include "util/files.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <system_error>

namespace lanyu {

namespace {

namespace fs = std::filesystem;

bool is_save_name(const fs::path& path) {
    std::string extension = path.extension().string();
    // Lowercasing the extension lets "Trip.GSAV" count as a save too.
    std::transform(extension.begin(), extension.end(), extension.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // ".gsav" alone is a hidden file, not a save someone named.
    return extension == ".gsav" && path.stem() != "" && path.filename().string()[0] != '.';
}

std::time_t saved_time(const fs::path& path) {
    std::error_code error;
    const auto written = fs::last_write_time(path, error);
    // A time that cannot be read becomes 0, which sorts the file among the oldest and shows as an
    // empty date.
    if (error) return 0;
    return std::chrono::system_clock::to_time_t(
        std::chrono::time_point_cast<std::chrono::system_clock::duration>(
            std::chrono::file_clock::to_sys(written)));
}

std::optional<SaveSummary> summary_of(const fs::path& path, int chapter_count) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error || size > largest_save_file) return std::nullopt;
    const auto text = read_whole_file(path);
    if (!text) return std::nullopt;
    return summarize_save(*text, chapter_count);
}

void add_folder(const fs::path& folder, int chapter_count, std::vector<fs::path>& seen,
                std::vector<SaveEntry>& saves) {
    std::error_code error;
    const fs::path real = fs::canonical(folder, error);
    // Comparing canonical paths stops a folder given twice under different spellings from being
    // listed twice; a missing folder fails canonical and adds nothing.
    if (error || std::find(seen.begin(), seen.end(), real) != seen.end()) return;
    seen.push_back(real);
    fs::directory_iterator files(real, error);
    if (error) return;
    for (const fs::directory_entry& file : files) {
        if (!is_save_name(file.path()) || !file.is_regular_file(error)) continue;
        saves.push_back(
            {file.path(), saved_time(file.path()), summary_of(file.path(), chapter_count)});
    }
}

std::string chapter_name(int chapter) {
    static constexpr std::array<const char*, 10> numerals{"一", "二", "三", "四", "五",
                                                          "六", "七", "八", "九", "十"};
    // Chapter 3 gives "第三章"; chapters outside 1..10, such as 12, keep their digits, giving "第12章".
    const std::string number = chapter >= 1 && chapter <= 10
                                   ? numerals[static_cast<std::size_t>(chapter - 1)]
                                   : std::to_string(chapter);
    return "第" + number + "章";
}

std::string local_time(std::time_t when) {
    std::tm parts{};
    if (when == 0 || !localtime_r(&when, &parts)) return {};
    std::array<char, 32> text{};
    const std::size_t length = std::strftime(text.data(), text.size(), "%Y-%m-%d %H:%M", &parts);
    return std::string(text.data(), length);
}

} // namespace

std::vector<SaveEntry> list_saves(const std::vector<fs::path>& folders, int chapter_count) {
    std::vector<fs::path> seen;
    std::vector<SaveEntry> saves;
    for (const fs::path& folder : folders) add_folder(folder, chapter_count, seen, saves);
    std::stable_sort(saves.begin(), saves.end(), [](const SaveEntry& a, const SaveEntry& b) {
        // Newer times come first, and equal times fall back to file-name order, so the list does
        // not depend on the order the folder was read in.
        if (a.saved != b.saved) return a.saved > b.saved;
        return a.path.filename() < b.path.filename();
    });
    return saves;
}

SaveRow save_row(const SaveEntry& entry) {
    SaveRow row;
    row.file = entry.path.filename().string();
    row.saved = local_time(entry.saved);
    if (!entry.summary) {
        row.chapter = "无法读取";
        return row;
    }
    const SaveSummary& summary = *entry.summary;
    // A finished game holds the chapter after the last, which no player has seen.
    row.chapter = summary.finished ? "已通关" : chapter_name(summary.chapter);
    row.place = summary.place;
    row.level = std::to_string(summary.hero_level) + "级";
    return row;
}

std::string spoken_save_row(const SaveRow& row) {
    std::string line;
    for (const std::string* field : {&row.file, &row.chapter, &row.place, &row.level, &row.saved}) {
        if (field->empty()) continue;
        line += (line.empty() ? "" : "，") + *field;
    }
    return line;
}

} // namespace lanyu
