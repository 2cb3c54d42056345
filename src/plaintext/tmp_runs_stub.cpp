// TEMP: stands in for the run control until it is merged. Not committed.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include "app/aunit.h"
#include "app/controls.h"
namespace velu {
void TAForm::StartBtnClick(QObject*) {
  const QString cap = StartBtn->text();
  if (cap == "Start") {
    StartBtn->setText("Stop");
    sound::CloseWaveOut(Wave);
    S.Run.IdleMode = false;
    RunLock();
    if (S.Run.KlartextMode) KlartextStart();
  } else if (cap == "Stop") {
    if (!S.Run.RepeatPass) {
      StartBtn->setText("Start");
      RunEnd();
    } else if (S.Run.KlartextMode) {
      StartBtn->setText("Start");
      S.Run.RunStep = 100000;
      TextRB->setEnabled(true);
      QSORB->setEnabled(true);
    }
  }
}
void TAForm::RunLock() {
  SatzPanel->setEnabled(false);
  RegPanel->setEnabled(false);
  TestBtn->setEnabled(false);
  WeiterBTN->setEnabled(false);
  SpNSB->setEnabled(false);
}
void TAForm::RunEnd() {
  if (StartBtn->text() == "Stop") StartBtn->setText("Start");
  S.Run.RunActive = false;
  SpNSB->setEnabled(true);
  TextRB->setEnabled(true);
  QSORB->setEnabled(true);
  S.Run.IdleMode = true;
  GBMemo->setEnabled(false);
  ArbTimer.OnTimer = nullptr;
  SatzPanel->setEnabled(true);
  RegPanel->setEnabled(true);
  TestBtn->setEnabled(true);
}
void TAForm::ArrangeStageIcons() {}
}  // namespace velu
