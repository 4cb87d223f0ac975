/*
 * Remembers the folder of the last chosen save in a QSettings store that is opened afresh on each
 * call rather than held, so a read always sees the latest write. folder() prefers that stored
 * folder while it is still a directory, else creates and returns first_; chosen() writes down the
 * folder of a picked file.
 */
#include "save_folder.h"

#include "settings.h"

#include <QSettings>
#include <memory>
#include <system_error>

namespace lanyu::qt {

namespace {

const QString last_folder_key = QStringLiteral("saves/folder");

std::unique_ptr<QSettings> open_settings(const QString& file) {
    // A non-empty name gives an INI file of its own; otherwise the organisation and application
    // pair shared by the program's settings is used.
    if (!file.isEmpty()) return std::make_unique<QSettings>(file, QSettings::IniFormat);
    return std::make_unique<QSettings>(QString::fromLatin1(settings_organization),
                                       QString::fromLatin1(settings_application));
}

} // namespace

SaveFolder::SaveFolder(std::filesystem::path first, QString settings_file)
    : first_(std::move(first)), settings_file_(std::move(settings_file)) {
}

std::filesystem::path SaveFolder::folder() const {
    const std::filesystem::path last =
        open_settings(settings_file_)->value(last_folder_key).toString().toStdString();
    std::error_code error;
    if (!last.empty() && std::filesystem::is_directory(last, error)) return last;
    // Errors land in `error` instead of being thrown, so first_ is returned even when it could not
    // be made.
    std::filesystem::create_directories(first_, error);
    return first_;
}

void SaveFolder::chosen(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path();
    // A bare file name has an empty parent, and storing that would leave no folder to open, so
    // nothing is kept.
    if (folder.empty()) return;
    open_settings(settings_file_)
        ->setValue(last_folder_key, QString::fromStdString(folder.string()));
}

} // namespace lanyu::qt
