#include "app/announcer.h"

#include <QAccessibleWidget>

namespace velu {

namespace {

QAccessibleInterface* AnnouncerAccessible(const QString& key, QObject* object) {
  if (key == QLatin1String("velu::TAnnouncer") && object && object->isWidgetType())
    return new QAccessibleWidget(static_cast<QWidget*>(object), QAccessible::Notification);
  return nullptr;
}

}  // namespace

TAnnouncer::TAnnouncer(QWidget* parent) : QWidget(parent) {
  static const bool installed = (QAccessible::installFactory(AnnouncerAccessible), true);
  (void)installed;
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
  hide();
}

void TAnnouncer::Show(const QString& text) {
  // Shown anew even for the same text: a result that comes twice is read twice.
  hide();
  setAccessibleName(text);
  show();
}

}  // namespace velu
