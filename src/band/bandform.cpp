// The window's side of the band conditions: the item "Übung", "Bandbedingungen…" and its
// dialog. The choice is kept with the log's settings, as the menu's other choices are.
#include <QAction>
#include <QMenu>

#include "app/aunit.h"
#include "app/conventions.h"
#include "band/banddlg.h"

namespace velu {

void TAForm::CreateBandControls() {
  UebungMenu->addSeparator();
  Bandbedingungen1 = UebungMenu->addAction(tr("Bandbedingungen…"));
  Bandbedingungen1->setObjectName(QStringLiteral("Bandbedingungen1"));
}

void TAForm::WireBandEvents() {
  Wire(this, Bandbedingungen1, &QAction::triggered,
       [this](bool) { Bandbedingungen1Click(Bandbedingungen1); });
}

void TAForm::Bandbedingungen1Click(QObject* /*Sender*/) {
  TBandDlg dlg(this);
  dlg.Show(S.Band);
  if (P.showModal(dlg) != QDialog::Accepted) return;
  S.Band = dlg.Choice();
  SaveLogSettings();
}

}  // namespace velu
