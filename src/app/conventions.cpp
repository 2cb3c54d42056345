/*
 * Ties handlers to toggled, which Qt emits inside setChecked and only on a real change, so
 * programmatic checks reach them too.
 */
#include "app/conventions.h"

#include <QCheckBox>
#include <QRadioButton>
#include <QSignalBlocker>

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

void CheckWithHandler(QAbstractButton* button, bool checked) { button->setChecked(checked); }

void CheckQuietly(QAbstractButton* button, bool checked) {
  // Blocks all signals of this button until the function returns, so other listeners miss the
  // change too.
  const QSignalBlocker quiet(button);
  button->setChecked(checked);
}

}  // namespace velu
