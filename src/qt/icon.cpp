#include "icon.h"

#include <QImageReader>
#include <string>
#include <utility>

namespace lanyu::qt {

QIcon game_icon(const std::filesystem::path& data_folder) {
    const QString svg = QString::fromStdString((data_folder / "icons" / "lanyu.svg").string());
    // Reading SVG takes a plug-in that not every system has.
    if (QImageReader(svg).canRead()) return QIcon(svg);
    // The painted sizes: with the data in a build tree, or installed among every
    // program's icons under the game's application id.
    const std::pair<std::filesystem::path, std::string> places[] = {
        {data_folder / "icons" / "hicolor", "lanyu.png"},
        {data_folder / ".." / "icons" / "hicolor", LANYU_APP_ID ".png"}};
    for (const auto& [hicolor, file] : places) {
        QIcon icon;
        for (int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
            const std::string square = std::to_string(size) + "x" + std::to_string(size);
            const auto png = hicolor / square / "apps" / file;
            std::error_code error;
            if (std::filesystem::is_regular_file(png, error))
                icon.addFile(QString::fromStdString(png.string()), QSize(size, size));
        }
        if (!icon.isNull()) return icon;
    }
    return {};
}

} // namespace lanyu::qt
