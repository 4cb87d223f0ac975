#include "icon.h"

#include <QImageReader>
#include <string>

namespace lanyu::qt {

QIcon game_icon(const std::filesystem::path& data_folder) {
    const QString svg = QString::fromStdString((data_folder / "icons" / "lanyu.svg").string());
    // Reading SVG takes a plug-in that not every system has.
    if (QImageReader(svg).canRead()) return QIcon(svg);
    QIcon icon;
    for (const auto& hicolor :
         {data_folder / "icons" / "hicolor", data_folder / ".." / "icons" / "hicolor"}) {
        for (int size : {16, 32, 48, 64, 128, 256}) {
            const std::string square = std::to_string(size) + "x" + std::to_string(size);
            const auto png = hicolor / square / "apps" / "lanyu.png";
            std::error_code error;
            if (std::filesystem::is_regular_file(png, error))
                icon.addFile(QString::fromStdString(png.string()), QSize(size, size));
        }
        if (!icon.isNull()) break;
    }
    return icon;
}

} // namespace lanyu::qt
