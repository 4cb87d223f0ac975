// Where the save dialogs open: the folder the player last saved to or loaded from, kept
// between runs, and the first time the player's own data folder for the game.
#pragma once

#include <QString>
#include <filesystem>

namespace lanyu::qt {

class SaveFolder {
public:
    // `first`: the folder for the first time (made when it is first used).
    // `settings_file`: where the last folder is kept; empty for the program's own
    // settings (organisation and application "lanyu", as every setting of the program).
    explicit SaveFolder(std::filesystem::path first, QString settings_file = {});

    // The folder last used while it still exists, else the first folder.
    std::filesystem::path folder() const;
    // The player's own data folder for the game.
    const std::filesystem::path& first() const { return first_; }
    // A file was chosen in a save dialog: its folder is the one to open next time.
    void chosen(const std::filesystem::path& file);

private:
    std::filesystem::path first_;
    QString settings_file_;
};

} // namespace lanyu::qt
