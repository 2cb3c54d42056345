#include "app/sprachdlg.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include "services/dialogs.h"

namespace velu {

TSprachDlg::TSprachDlg(const QStringList& names, int langIndex, Dialogs& dialogs, CheckFn check,
                       QWidget* parent)
    : QDialog(parent), LangIndex(langIndex), dialogs_(dialogs), check_(std::move(check)) {
  setWindowTitle(tr("Sprache"));
  setFixedSize(300, 120);
  setModal(true);

  Label1 = new QLabel(tr("Wählen Sie bitte die Sprache aus!"), this);
  Label1->setGeometry(20, 12, 260, 20);
  LangCB = new QComboBox(this);
  LangCB->setGeometry(20, 38, 260, 24);
  LangCB->addItems(names);
  LangCB->setCurrentIndex(langIndex);

  OKBtn =
      new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
  OKBtn->setGeometry(40, 78, 100, 30);
  OKBtn->setDefault(true);
  connect(OKBtn, &QPushButton::clicked, this, [this] { OKBtnClick(); });
  CancelBtn =
      new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), tr("Abbrechen"), this);
  CancelBtn->setGeometry(160, 78, 100, 30);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  Label1->setBuddy(LangCB);
  LangCB->setAccessibleName(tr("Sprache"));
  LangCB->setToolTip(tr("Die Sprache der Zeichen und Merkwörter"));
  OKBtn->setToolTip(tr("Zur gewählten Sprache wechseln"));
  CancelBtn->setToolTip(tr("Die Sprache behalten"));
}

void TSprachDlg::OKBtnClick() {
  const int index = LangCB->currentIndex();
  if (index < 0) return;
  if (const std::optional<std::string> problem = check_(index)) {
    dialogs_.ShowMessage(*problem);
    return;
  }
  LangIndex = index;
  accept();
}

}  // namespace velu
