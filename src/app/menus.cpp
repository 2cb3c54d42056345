// The commands of the menus "Menü" and "Hilfe".
#include "app/abt.h"
#include "app/aunit.h"
#include "services/helpviewer.h"

namespace velu {

// Closes as the window's close button does: the shutdown saves and cleans up.
void TAForm::Exit1Click(QObject* /*Sender*/) { close(); }

void TAForm::helpClick(QObject* /*Sender*/) {
  if (P.help) P.help->ShowContents();
}

void TAForm::About1Click(QObject* /*Sender*/) {
  if (AboutBox) P.showModal(*AboutBox);
}

}  // namespace velu
