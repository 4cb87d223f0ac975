/*
 * A top-level window showing the announcer's history as read-only text under a search field, plus
 * two 帮助 menu actions that answer in any window of the application: F8 opens the log and F9 has
 * the announcer repeat its last line. The text is rebuilt from history() each time the window goes
 * from hidden to shown, and afterwards it grows through the announcer's on_line callback only
 * while visible. Search runs forward from the caret and wraps to the start once.
 */
#include "story_log.h"

#include "announcer.h"
#include "placement.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace lanyu::qt {

StoryLog::StoryLog(Announcer& announcer, QMenu& help_menu)
    : QWidget(nullptr, Qt::Window), announcer_(announcer), search_(new QLineEdit(this)),
      text_(new QPlainTextEdit(this)),
      // The menu hangs from the main window's menu bar.
      anchor_(help_menu.parentWidget() ? help_menu.parentWidget()->window() : nullptr) {
    setWindowTitle(QStringLiteral("剧情记录"));
    // Closing the log never quits the application by itself.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(560, 420);
    auto* label = new QLabel(QStringLiteral("查找(&F)："), this);
    label->setBuddy(search_);
    search_->setAccessibleName(QStringLiteral("查找"));
    search_->setAccessibleDescription(QStringLiteral("输入要找的字，回车找下一处，Esc键关闭。"));
    text_->setReadOnly(true);
    text_->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    text_->setAccessibleName(QStringLiteral("剧情记录"));
    text_->setAccessibleDescription(
        QStringLiteral("游戏说过的每一句话，最新的在最后。上下方向键逐行阅读，Esc键关闭。"));
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    row->addWidget(label);
    row->addWidget(search_);
    layout->addLayout(row);
    layout->addWidget(text_);
    // Tab from the text moves to the search field.
    setTabOrder(text_, search_);
    QObject::connect(search_, &QLineEdit::returnPressed, this, [this] { find_next(); });

    // Filled when shown and followed while open: a hidden log would only send the
    // screen reader the moves of its caret.
    announcer_.on_line([this](const QString& line) {
        // Lines that arrive while the log is hidden are left out here; open() picks them up from
        // history() when it next shows the window.
        if (isVisible()) text_->appendPlainText(line);
    });

    help_menu.addSeparator();
    open_action_ = help_menu.addAction(QStringLiteral("剧情记录(&L)"));
    open_action_->setShortcut(QKeySequence(Qt::Key_F8));
    repeat_action_ = help_menu.addAction(QStringLiteral("重复上一句(&R)"));
    repeat_action_->setShortcut(QKeySequence(Qt::Key_F9));
    for (QAction* action : {open_action_, repeat_action_}) {
        // Every window of the game answers them, this one too.
        action->setShortcutContext(Qt::ApplicationShortcut);
    }
    QObject::connect(open_action_, &QAction::triggered, this, [this] { open(); });
    QObject::connect(repeat_action_, &QAction::triggered, this, [this] { announcer_.repeat(); });
}

void StoryLog::open() {
    if (!isVisible()) {
        // An already visible log is not rebuilt, since on_line has kept it current.
        text_->setPlainText(announcer_.history().join(u'\n'));
        // Over the middle of the game's window, as its other windows open.
        if (anchor_ && anchor_->isVisible()) centre_over(*this, *anchor_);
    }
    show();
    raise();
    activateWindow();
    // End and then StartOfBlock put the caret at the start of the last line, so reading begins
    // with that whole line.
    text_->moveCursor(QTextCursor::End);
    text_->moveCursor(QTextCursor::StartOfBlock);
    text_->setFocus(Qt::OtherFocusReason);
}

bool StoryLog::find_next() {
    const QString wanted = search_->text();
    if (wanted.isEmpty()) return false;
    if (!text_->find(wanted)) {
        QTextCursor start = text_->textCursor();
        start.movePosition(QTextCursor::Start);
        text_->setTextCursor(start);
        if (!text_->find(wanted)) return false;
    }
    // Focus goes back to the text, where the found line is selected.
    text_->setFocus(Qt::OtherFocusReason);
    return true;
}

void StoryLog::keyPressEvent(QKeyEvent* event) {
    // Only a bare Esc closes the window; with any modifier the key passes on to QWidget.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

} // namespace lanyu::qt
