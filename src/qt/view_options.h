// 设置 → 显示: zoom, the high-contrast colours and the wide layout, remembered between
// runs.
#pragma once

#include "layout.h"

#include <QPalette>

class QAction;
class QMenu;

namespace lanyu::qt {

class GameView;

class ViewOptions {
public:
    // Adds the 显示 submenu to `settings_menu` and draws the windows as the player last
    // left them.
    ViewOptions(GameView& view, QMenu& settings_menu);

    void zoom_in();
    void zoom_out();
    void reset_zoom();
    void set_zoom(double zoom);
    void set_high_contrast(bool on);
    void set_wide(bool on);

    double zoom() const { return zoom_; } // as chosen; the windows may be drawn smaller
    bool high_contrast() const { return high_contrast_; }
    bool wide() const { return wide_; }
    QAction& action(int which) const { return *actions_[which]; }
    enum Item { zoom_in_item, zoom_out_item, reset_item, contrast_item, wide_item, item_count };

private:
    // Whether the screen holds the wide layout at 100 %, the first run's choice.
    bool wide_layout_fits() const;
    void apply();
    void remember() const;

    GameView& view_;
    QPalette normal_palette_;
    double zoom_ = 1.0;
    bool high_contrast_ = false;
    bool wide_ = false;
    QAction* actions_[item_count]{};
};

QPalette high_contrast_palette();

} // namespace lanyu::qt
