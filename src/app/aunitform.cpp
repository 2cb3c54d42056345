// The main window's form: every control at its place with its caption and initial state.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QSlider>

#include "app/aunit.h"
#include "app/controls.h"

namespace velu {

void TAForm::CreateControls() {
  setWindowTitle(QStringLiteral("VELU-MTK"));
  Client = new QWidget(this);
  setCentralWidget(Client);
  BPanel = new QFrame(Client);
  MPanel = new QFrame(Client);
  SPPanel = new QFrame(Client);
  SPLabel = new QLabel(SPPanel);
  TonPanel = new QFrame(Client);
  TonTB = new QSlider(Qt::Vertical, TonPanel);
  TonTB->setRange(4, 32);
  TonTB->setValue(18);
  FontTB = new QSlider(Qt::Vertical, TonPanel);
  FontTB->setRange(0, 10);
  FontTB->setValue(5);
  SinCB = new QCheckBox(QStringLiteral("Sinus"), TonPanel);
  MerkCB = new QCheckBox(QStringLiteral("Merkwort"), Client);
  MerkCB->setChecked(true);
  LektLabel = new QLabel(Client);
  UBLabel = new QLabel(Client);
}

void TAForm::WireEvents() {}

}  // namespace velu
