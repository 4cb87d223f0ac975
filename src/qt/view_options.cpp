/*
 * Builds the 显示 submenu and keeps three view choices: zoom, high contrast and the wide layout. It
 * applies them to the whole application and saves them after every change. The constructor makes
 * the actions, reads the saved choices and calls apply once. Each setter then changes one field
 * and calls apply and remember, in that order. apply turns the fields into the application's font,
 * palette and style sheet, hands the view the zoom actually drawn and the layout, pulls the main
 * window back onto the screen and updates the menu's enabled and checked marks. The zoom saved is
 * the one chosen, not the one drawn.
 */
#include "view_options.h"

#include "game_view.h"
#include "settings.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QScreen>
#include <algorithm>
#include <cmath>

namespace lanyu::qt {

namespace {

// Pixel size of the application's type at 100 %; apply scales it by the zoom actually drawn, not
// by the zoom chosen.
constexpr int base_font_pixels = 12;

// Snaps a zoom to the closest entry of zoom_steps. On a tie the earlier step stays, since only a
// strictly smaller distance replaces the best so far.
double nearest_step(double zoom) {
    double best = zoom_steps[0];
    for (double step : zoom_steps)
        if (std::abs(step - zoom) < std::abs(best - zoom)) best = step;
    return best;
}

} // namespace

// Active and Inactive get the same colours, so the look does not change when the window loses
// focus; the Disabled group keeps the black backgrounds and only changes text and highlight.
QPalette high_contrast_palette() {
    // White and yellow on black; what cannot be used now is still plainly readable.
    QPalette palette;
    const QColor black(Qt::black), white(Qt::white), yellow(255, 230, 0);
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Window, black);
        palette.setColor(group, QPalette::WindowText, white);
        palette.setColor(group, QPalette::Base, black);
        palette.setColor(group, QPalette::AlternateBase, QColor(30, 30, 30));
        palette.setColor(group, QPalette::Text, white);
        palette.setColor(group, QPalette::Button, QColor(20, 20, 20));
        palette.setColor(group, QPalette::ButtonText, yellow);
        palette.setColor(group, QPalette::Highlight, yellow);
        palette.setColor(group, QPalette::HighlightedText, black);
        palette.setColor(group, QPalette::ToolTipBase, black);
        palette.setColor(group, QPalette::ToolTipText, yellow);
        palette.setColor(group, QPalette::PlaceholderText, QColor(200, 200, 200));
        palette.setColor(group, QPalette::Light, white);
        palette.setColor(group, QPalette::Midlight, QColor(200, 200, 200));
        palette.setColor(group, QPalette::Mid, QColor(160, 160, 160));
        palette.setColor(group, QPalette::Dark, QColor(120, 120, 120));
        palette.setColor(group, QPalette::Shadow, white);
    }
    // Only these eight roles are set for Disabled; the others keep what a default-built QPalette
    // gives them.
    const QColor dimmed(190, 190, 190);
    palette.setColor(QPalette::Disabled, QPalette::Window, black);
    palette.setColor(QPalette::Disabled, QPalette::Base, black);
    palette.setColor(QPalette::Disabled, QPalette::Button, QColor(20, 20, 20));
    palette.setColor(QPalette::Disabled, QPalette::WindowText, dimmed);
    palette.setColor(QPalette::Disabled, QPalette::Text, dimmed);
    palette.setColor(QPalette::Disabled, QPalette::ButtonText, dimmed);
    palette.setColor(QPalette::Disabled, QPalette::Highlight, QColor(120, 110, 0));
    palette.setColor(QPalette::Disabled, QPalette::HighlightedText, white);
    return palette;
}

ViewOptions::ViewOptions(GameView& view, QMenu& settings_menu)
    : view_(view), normal_palette_(QApplication::palette()) {
    QMenu* menu = settings_menu.addMenu(QStringLiteral("显示(&V)"));
    // add makes one action, stores it in actions_ under its Item and connects triggered to act
    // with the menu as context, so the connection ends when the menu is destroyed. Every action
    // must exist before apply() at the end, which reads actions_ for each item.
    const auto add = [&](Item item, const QString& caption, QList<QKeySequence> keys, auto act) {
        QAction* action = menu->addAction(caption);
        action->setShortcuts(keys);
        // Also in the other windows of the game, the shop and the creation window.
        action->setShortcutContext(Qt::ApplicationShortcut);
        QObject::connect(action, &QAction::triggered, menu, act);
        actions_[item] = action;
    };
    // Both Ctrl+= and Ctrl++ zoom in, so the key works with or without Shift held.
    add(zoom_in_item, QStringLiteral("放大(&I)"),
        {QKeySequence(QStringLiteral("Ctrl+=")), QKeySequence(QStringLiteral("Ctrl++"))},
        [this] { zoom_in(); });
    add(zoom_out_item, QStringLiteral("缩小(&O)"), {QKeySequence(QStringLiteral("Ctrl+-"))},
        [this] { zoom_out(); });
    add(reset_item, QStringLiteral("原始大小(&R)"), {QKeySequence(QStringLiteral("Ctrl+0"))},
        [this] { reset_zoom(); });
    menu->addSeparator();
    // The checkable actions pass their new checked state to the lambda through triggered(bool).
    add(contrast_item, QStringLiteral("高对比度(&C)"), {},
        [this](bool on) { set_high_contrast(on); });
    add(wide_item, QStringLiteral("宽版布局(&W)"), {}, [this](bool on) { set_wide(on); });
    // apply() later sets these marks with setChecked, which does not emit triggered, so setting a
    // mark does not call the setters back.
    actions_[contrast_item]->setCheckable(true);
    actions_[wide_item]->setCheckable(true);

    const QSettings& settings = game_settings();
    // The zoom is saved as a whole percentage; 125 reads back as 1.25. Here it is only clamped,
    // not snapped to a step; the next zoom command snaps it.
    zoom_ = std::clamp(settings.value(QStringLiteral("view/zoom"), 100).toInt() / 100.0,
                       smallest_zoom, largest_zoom);
    high_contrast_ = settings.value(QStringLiteral("view/high_contrast"), false).toBool();
    // Until the player chooses, the wide layout on a screen with room for it: the
    // classic one cuts the side lists' rows and the battle box's lines.
    const QVariant wide = settings.value(QStringLiteral("view/wide_layout"));
    // A key never written gives an invalid QVariant, so only when nothing is saved is
    // wide_layout_fits asked.
    wide_ = wide.isValid() ? wide.toBool() : wide_layout_fits();
    apply();
}

// Measures the main window's wide layout at full size against the screen's available room; with no
// screen at all the classic layout is kept.
bool ViewOptions::wide_layout_fits() const {
    const FormWindow& main = view_.window(WindowId::MainWindow);
    // A window not yet shown may have no screen, so this falls back to the primary screen.
    const QScreen* screen = main.screen() ? main.screen() : QGuiApplication::primaryScreen();
    if (!screen) return false;
    return fits_at_full_size(layout_size(view_.game().ui.window(WindowId::MainWindow), true),
                             screen->availableGeometry().size());
}

// Moves to the first step above the current zoom. At the largest step nothing is above it, the
// loop ends and the zoom stays. With steps 0.8, 1.0, 1.25 and zoom 1.0, 1.25 is chosen; the 1e-6
// keeps a zoom equal to a step from counting as below it.
void ViewOptions::zoom_in() {
    for (double step : zoom_steps)
        if (step > zoom_ + 1e-6) return set_zoom(step);
}

// Takes the last step below the current zoom, or the first step when none is lower. With steps
// 0.8, 1.0, 1.25 and zoom 1.25 the result is 1.0.
void ViewOptions::zoom_out() {
    double lower = zoom_steps[0];
    for (double step : zoom_steps)
        if (step < zoom_ - 1e-6) lower = step;
    set_zoom(lower);
}

void ViewOptions::reset_zoom() {
    set_zoom(1.0);
}

// After any zoom command zoom_ lies on a step inside the limits, and the change is drawn before it
// is saved.
void ViewOptions::set_zoom(double zoom) {
    zoom_ = nearest_step(std::clamp(zoom, smallest_zoom, largest_zoom));
    apply();
    remember();
}

void ViewOptions::set_high_contrast(bool on) {
    high_contrast_ = on;
    apply();
    remember();
}

void ViewOptions::set_wide(bool on) {
    wide_ = on;
    apply();
    remember();
}

void ViewOptions::apply() {
    FormWindow& main = view_.window(WindowId::MainWindow);
    const QScreen* screen = main.screen() ? main.screen() : QGuiApplication::primaryScreen();
    // The layout's size, the screen's room and the chosen zoom give the zoom drawn; zoom_ itself
    // is left as chosen, and only drawn reaches the font and the view.
    const QSize client = layout_size(view_.game().ui.window(WindowId::MainWindow), wide_);
    const double drawn =
        screen ? fitting_zoom(client, screen->availableGeometry().size(), zoom_) : zoom_;
    // Dialogs, menus and the help windows take the application's type.
    QFont font = QApplication::font();
    font.setPixelSize(zoomed(base_font_pixels, drawn));
    QApplication::setFont(font);
    // Switching back uses the palette saved at construction.
    QApplication::setPalette(high_contrast_ ? high_contrast_palette() : normal_palette_);
    // The style draws the boxes' frames in shades of the window colour, which vanish on
    // black: in high contrast every box and list has a white edge.
    qApp->setStyleSheet(high_contrast_ ? QStringLiteral("QAbstractScrollArea, QLineEdit { "
                                                        "border: 1px solid white; }")
                                       : QString());
    // The view receives the drawn zoom, not zoom_.
    view_.set_layout({drawn, wide_});
    // A window that grew past the screen's edge comes back onto it.
    if (screen && main.isVisible()) {
        const QRect room = screen->availableGeometry();
        QRect frame = main.frameGeometry();
        // Right and bottom are pulled in first, then left and top. When the frame is larger than
        // the room, the left and top edges win: a frame 100 px wider than the room ends flush at
        // the left, with its right part past the screen's edge.
        if (!room.contains(frame)) {
            frame.moveRight(std::min(frame.right(), room.right()));
            frame.moveBottom(std::min(frame.bottom(), room.bottom()));
            frame.moveLeft(std::max(frame.left(), room.left()));
            frame.moveTop(std::max(frame.top(), room.top()));
            main.move(frame.topLeft());
        }
    }
    // Zoom in is greyed out at the largest zoom and zoom out at the smallest; the 1e-6 absorbs
    // rounding in the stored double.
    actions_[zoom_in_item]->setEnabled(zoom_ < largest_zoom - 1e-6);
    actions_[zoom_out_item]->setEnabled(zoom_ > smallest_zoom + 1e-6);
    actions_[contrast_item]->setChecked(high_contrast_);
    actions_[wide_item]->setChecked(wide_);
}

void ViewOptions::remember() const {
    QSettings& settings = game_settings();
    // Rounded to a whole percent, so 1.1, held as a double slightly off, is written as 110. sync
    // writes the settings to storage at once instead of leaving it to QSettings.
    settings.setValue(QStringLiteral("view/zoom"), static_cast<int>(std::lround(zoom_ * 100)));
    settings.setValue(QStringLiteral("view/high_contrast"), high_contrast_);
    settings.setValue(QStringLiteral("view/wide_layout"), wide_);
    settings.sync();
}

} // namespace lanyu::qt
