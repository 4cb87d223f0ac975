#include "document_windows.h"

#include "placement.h"
#include "text.h"

#include <QFile>
#include <QKeyEvent>
#include <iostream>

namespace lanyu::qt {

namespace {

// A read-only page of help that Esc closes, as its close box does.
class DocumentView final : public QPlainTextEdit {
protected:
    void keyPressEvent(QKeyEvent* event) override {
        if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
            close();
            return;
        }
        QPlainTextEdit::keyPressEvent(event);
    }
};

QString document_text(const std::filesystem::path& path, std::string_view name) {
    QFile file(QString::fromStdString(path.string()));
    if (file.open(QIODevice::ReadOnly)) return QString::fromUtf8(file.readAll());
    std::cerr << "lanyu: cannot read " << name << '\n';
    return QStringLiteral("找不到文件 %1。").arg(to_qstring(name));
}

// The help documents are titled like the menu items that open them.
QString document_title(std::string_view name) {
    if (name == "readme.txt") return QStringLiteral("操作说明");
    if (name == "instruction.txt") return QStringLiteral("游戏攻略");
    return to_qstring(name);
}

} // namespace

DocumentWindows::DocumentWindows(std::filesystem::path folder) : folder_(std::move(folder)) {
}

DocumentWindows::~DocumentWindows() = default;

void DocumentWindows::open(std::string_view name) {
    auto found = windows_.find(name);
    if (found == windows_.end()) {
        std::unique_ptr<QPlainTextEdit> viewer = std::make_unique<DocumentView>();
        viewer->setReadOnly(true);
        viewer->setWindowTitle(document_title(name));
        viewer->setAccessibleName(document_title(name));
        // Read line by line with the arrow keys, by eye or by a screen reader.
        viewer->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
        viewer->resize(640, 480);
        viewer->setAttribute(Qt::WA_QuitOnClose, false);
        found = windows_.emplace(std::string(name), std::move(viewer)).first;
    }
    QPlainTextEdit& viewer = *found->second;
    // Read afresh each time, so the window shows the file as it is now.
    viewer.setPlainText(document_text(folder_ / std::string(name), name));
    if (!viewer.isVisible() && anchor_ && anchor_->isVisible()) centre_over(viewer, *anchor_);
    viewer.show();
    viewer.raise();
    viewer.activateWindow();
}

QPlainTextEdit* DocumentWindows::window(std::string_view name) const {
    auto found = windows_.find(name);
    return found == windows_.end() ? nullptr : found->second.get();
}

} // namespace lanyu::qt
