// The help documents, shown read-only in windows of the game itself.
#pragma once

#include <QPlainTextEdit>
#include <QString>
#include <filesystem>
#include <map>
#include <memory>
#include <string_view>

namespace lanyu::qt {

class DocumentWindows {
public:
    explicit DocumentWindows(std::filesystem::path folder);
    ~DocumentWindows();

    // Shows the document (UTF-8 text) in its own window, reusing the window when the
    // document is already open. The window is not modal; it opens centred on the anchor
    // (the main window) and Esc closes it as its close box does.
    void open(std::string_view name);
    void set_anchor(const QWidget* anchor) { anchor_ = anchor; }

    // The window of a document opened before, or null.
    QPlainTextEdit* window(std::string_view name) const;

private:
    std::filesystem::path folder_;
    const QWidget* anchor_ = nullptr;
    std::map<std::string, std::unique_ptr<QPlainTextEdit>, std::less<>> windows_;
};

} // namespace lanyu::qt
