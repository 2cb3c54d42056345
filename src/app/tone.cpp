// Tone and tempo settings.
#include <QFrame>

#include "app/aunit.h"

namespace velu {

// The tempo panel and the tone panel share one place; the up-down control brings the other
// one forward. Only the panel in front takes input.
void TAForm::UpDown1Changing(QObject* /*Sender*/, bool& AllowChange) {
  const bool toTone = !SPPanel->isHidden();
  TonPanel->setVisible(toTone);
  TonPanel->setEnabled(toTone);
  SPPanel->setVisible(!toTone);
  SPPanel->setEnabled(!toTone);
  AllowChange = true;
}

}  // namespace velu
