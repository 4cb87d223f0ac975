#include "announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace lanyu::qt {

namespace {

constexpr const char* notification_property = "lanyu_notification";

// Lines that arrive within this many milliseconds of each other are spoken together.
constexpr int gather_ms = 30;

} // namespace

// A widget that draws nothing: it is there to be shown to the screen reader.
class NotificationLabel : public QWidget {
public:
    explicit NotificationLabel(QWidget* parent) : QWidget(parent) {
        setProperty(notification_property, true);
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(0, 0, 1, 1);
        hide();
    }
    QString text;

protected:
    void paintEvent(QPaintEvent*) override {}
};

namespace {

class NotificationAccessible : public QAccessibleWidget {
public:
    explicit NotificationAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Notification) {}
    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name || kind == QAccessible::Description)
            return static_cast<NotificationLabel*>(widget())->text;
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* notification_factory(const QString&, QObject* object) {
    if (object && object->isWidgetType() && object->property(notification_property).toBool())
        return new NotificationAccessible(static_cast<QWidget*>(object));
    return nullptr;
}

} // namespace

Announcer::Announcer(QWidget& window) : label_(new NotificationLabel(&window)) {
    static const bool installed = [] {
        QAccessible::installFactory(notification_factory);
        return true;
    }();
    (void)installed;
    label_->setObjectName(QStringLiteral("朗读"));
    timer_.setSingleShot(true);
    QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { flush(); });
}

QWidget& Announcer::notification() const {
    return *label_;
}

void Announcer::add(const QString& line) {
    if (line.isEmpty()) return;
    pending_ << line;
    if (!timer_.isActive()) timer_.start(gather_ms);
}

void Announcer::flush() {
    timer_.stop();
    if (pending_.isEmpty()) return;
    const QString text = pending_.join(u' ');
    pending_.clear();
    speak(text);
}

void Announcer::speak(const QString& text) {
    last_spoken_ = text;
    ++spoken_count_;
    label_->text = text;
    // Screen readers keep the names they have read; this one they must read afresh.
    QAccessibleEvent renamed(label_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&renamed);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent event(label_->parentWidget(), text);
    QAccessible::updateAccessibility(&event);
#else
    // A notification is read as it appears: hidden first, so that it appears again.
    label_->hide();
    label_->show();
#endif
}

} // namespace lanyu::qt
