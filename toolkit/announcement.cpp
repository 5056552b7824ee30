/*
 * Makes a widget speak through its accessible object, which has the notification role and gives
 * the current line as its name. The constructor registers the factory for such objects, and
 * Announce stores the line before showing the widget, so a name asked for on showing is already
 * the new one.
 */
#include "toolkit/announcement.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace {

class AccessibleAnnouncement : public QAccessibleWidget {
 public:
  explicit AccessibleAnnouncement(Announcement* announcement)
      : QAccessibleWidget(announcement, QAccessible::Notification) {}

  QString text(QAccessible::Text t) const override {
    if (t == QAccessible::Name) return static_cast<const Announcement*>(object())->Line();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* AnnouncementFactory(const QString& /*className*/, QObject* object) {
  if (auto* announcement = qobject_cast<Announcement*>(object))
    return new AccessibleAnnouncement(announcement);
  // Null leaves every other class to Qt's remaining factories.
  return nullptr;
}

}  // namespace

Announcement::Announcement(QWidget* parent) : QWidget(parent) {
  // The static runs this once per process, however many announcements are made.
  static const bool installed = [] {
    QAccessible::installFactory(AnnouncementFactory);
    return true;
  }();
  (void)installed;
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  setGeometry(0, 0, 1, 1);
  hide();
}

void Announcement::Announce(const QString& line) {
  line_ = line;
  hide();  // a notification is spoken as it shows: shown again, the new line is spoken
  show();
  QAccessibleEvent named(this, QAccessible::NameChanged);
  QAccessible::updateAccessibility(&named);
}
