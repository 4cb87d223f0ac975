// The list of saves a player chooses from to continue: what each row says of a file, and
// which files it holds in which order.
#include "save_list.h"
#include "support/save_files.h"
#include "util/files.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace lanyu {
namespace {

namespace fs = std::filesystem;
using std::chrono::hours;

const fs::path frozen_folder = fs::path(LANYU_SOURCE_DIR) / "tests" / "saves";
constexpr int chapters = 3;

void copy_frozen(const char* name, const fs::path& to, hours age) {
    fs::copy_file(frozen_folder / name, to);
    fs::last_write_time(to, fs::file_time_type::clock::now() - age);
}

std::vector<std::string> names(const std::vector<SaveEntry>& saves) {
    std::vector<std::string> out;
    for (const SaveEntry& save : saves) out.push_back(save.path.filename().string());
    return out;
}

TEST(SaveList, ARowSaysTheChapterPlaceAndLevelTheSaveHolds) {
    struct Case {
        const char* file;
        const char* chapter;
        const char* place;
        const char* level;
    };
    const Case cases[] = {
        {"chapter1-start.gsav", "第一章", "风云的家", "1级"},
        {"chapter2-end.gsav", "第二章", "书房", "13级"},
        {"chapter3-end.gsav", "第三章", "乾字层", "18级"},
        // A finished game holds the chapter after the last, which no player has seen.
        {"finished.gsav", "已通关", "", "18级"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto summary = summarize_save(*read_whole_file(frozen_folder / c.file), chapters);
        ASSERT_TRUE(summary);
        const SaveRow row = save_row({frozen_folder / c.file, 0, summary});
        EXPECT_EQ(row.file, c.file);
        EXPECT_EQ(row.chapter, c.chapter);
        EXPECT_EQ(row.place, c.place);
        EXPECT_EQ(row.level, c.level);
    }
}

TEST(SaveList, TheSaveFolderIsListedNewestFirstWithUnreadableFilesMarked) {
    const testing::TempFolder folder("lanyu-save-list");
    copy_frozen("chapter1-start.gsav", folder.path / "开头.gsav", hours(48));
    copy_frozen("chapter2-end.gsav", folder.path / "书房.gsav", hours(1));
    copy_frozen("chapter1-end.gsav", folder.path / "塔阁.GSAV", hours(5));
    // The backup of an earlier save, a temporary file and other files are no saves to list.
    copy_frozen("chapter1-end.gsav", folder.path / "书房.gsav.bak", hours(0));
    copy_frozen("chapter1-end.gsav", folder.path / ".书房.gsav.a1b2c3", hours(0));
    std::ofstream(folder.path / "说明.txt") << "x";
    fs::create_directory(folder.path / "文件夹.gsav");
    // A save edited by hand, and one cut short, are listed, as saves the game cannot read.
    std::string edited = *read_whole_file(frozen_folder / "chapter2-start.gsav");
    edited[edited.find("1=") + 4] ^= 1;
    std::ofstream(folder.path / "改过.gsav") << edited;
    fs::last_write_time(folder.path / "改过.gsav", fs::file_time_type::clock::now() - hours(3));
    std::ofstream(folder.path / "半截.gsav") << edited.substr(0, 40);
    fs::last_write_time(folder.path / "半截.gsav", fs::file_time_type::clock::now() - hours(72));

    // The same folder named twice, and a folder that is not there, add nothing.
    const auto saves = list_saves({folder.path, folder.path / ".", folder.path / "没有"}, chapters);
    EXPECT_EQ(names(saves), (std::vector<std::string>{"书房.gsav", "改过.gsav", "塔阁.GSAV",
                                                      "开头.gsav", "半截.gsav"}));
    ASSERT_EQ(saves.size(), 5u);
    EXPECT_FALSE(saves[1].summary);
    EXPECT_FALSE(saves[4].summary);
    const SaveRow unreadable = save_row(saves[1]);
    EXPECT_EQ(unreadable.chapter, "无法读取");
    EXPECT_EQ(unreadable.level, "");
    EXPECT_LT(saves[1].saved, saves[0].saved);

    // A row is heard as one line, its fields in the order shown, the empty ones left out.
    const SaveRow newest = save_row(saves[0]);
    EXPECT_EQ(newest.saved.size(), std::string("2026-12-14 10:51").size());
    EXPECT_EQ(spoken_save_row(newest), "书房.gsav，第二章，书房，13级，" + newest.saved);
    EXPECT_EQ(spoken_save_row(unreadable), "改过.gsav，无法读取，" + unreadable.saved);
}

TEST(SaveList, AnOverLargeFileIsNotReadAtAll) {
    const testing::TempFolder folder("lanyu-save-list");
    std::string text = *read_whole_file(frozen_folder / "chapter1-start.gsav");
    text += std::string(largest_save_file, '\n');
    std::ofstream(folder.path / "大.gsav") << text;
    const auto saves = list_saves({folder.path}, chapters);
    ASSERT_EQ(saves.size(), 1u);
    EXPECT_FALSE(saves[0].summary);
}

} // namespace
} // namespace lanyu
