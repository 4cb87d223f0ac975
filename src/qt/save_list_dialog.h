// 继续以前的游戏: the saves in the save folder as a list, newest first, with a way to any
// other file through the standard dialog.
#pragma once

#include "host.h"
#include "save_list.h"

#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace lanyu::qt {

// The file the player chose from `saves`, or through the standard dialog after 其他文件;
// nothing when the player cancelled.
std::optional<std::string> choose_save(QWidget* parent, const FileDialogRequest& request,
                                       const std::vector<SaveEntry>& saves);

} // namespace lanyu::qt
