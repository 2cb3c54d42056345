// The window's side of the band conditions: the items "Übung", "Bandbedingungen…" with its
// dialog and "SNR-Test". The choice is kept with the log's settings, as the menu's other choices
// are.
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
  SnrTest1 = UebungMenu->addAction(tr("SNR-Test"));
  SnrTest1->setObjectName(QStringLiteral("SnrTest1"));
}

void TAForm::WireBandEvents() {
  Wire(this, Bandbedingungen1, &QAction::triggered,
       [this](bool) { Bandbedingungen1Click(Bandbedingungen1); });
  Wire(this, SnrTest1, &QAction::triggered, [this](bool) { SnrTest1Click(SnrTest1); });
}

void TAForm::Bandbedingungen1Click(QObject* /*Sender*/) {
  TBandDlg dlg(this);
  dlg.Show(S.Band);
  if (P.showModal(dlg) != QDialog::Accepted) return;
  S.Band = dlg.Choice();
  SaveLogSettings();
}

}  // namespace velu
