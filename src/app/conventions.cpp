#include "app/conventions.h"

#include <QCheckBox>
#include <QRadioButton>

#include "app/aunit.h"

namespace velu {

void WireRadioClick(TAForm* form, QRadioButton* button, std::function<void()> handler) {
  QObject::connect(button, &QAbstractButton::toggled, form, [form, handler](bool checked) {
    if (checked) form->Guard(handler);
  });
}

void WireCheckClick(TAForm* form, QCheckBox* box, std::function<void()> handler) {
  QObject::connect(box, &QAbstractButton::toggled, form,
                   [form, handler](bool) { form->Guard(handler); });
}

}  // namespace velu
