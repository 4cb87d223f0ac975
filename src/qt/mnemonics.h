// Alt+letter for the game's buttons.
//
// The menu bar's 文件(&F) and 设置(&S) share their letters with 服用(&F) and 使用(&S),
// and other captions overlap too. While such a button can be pressed, Alt+letter
// presses it; otherwise the letter opens the menu, as a menu bar's letter does.
#pragma once

#include "ui/ids.h"

#include <QObject>
#include <functional>

class QKeyEvent;

namespace lanyu::qt {

class MnemonicFilter : public QObject {
public:
    // `button_for` names the button of a window that Alt+letter presses now, or none.
    // `press` presses it through the game.
    using ButtonFinder = std::function<ControlId(QObject* receiver, char letter)>;
    MnemonicFilter(ButtonFinder button_for, std::function<void(ControlId)> press, QObject* parent);

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override;

private:
    ControlId button_for(QObject* receiver, const QKeyEvent& event) const;

    ButtonFinder button_for_;
    std::function<void(ControlId)> press_;
};

} // namespace lanyu::qt
