/*
 * Builds the start dialog with fixed pixel geometry and turns the learner's choice into LangIndex
 * and LangMethod. The constructor creates the widgets and then calls FormCreate, which fills the
 * language box from the list on disk. Picking a method enables OK, and OK runs HelpClick, which
 * accepts the dialog only after its checks pass. The box and the tables in Langs share one index,
 * so their order must stay the same.
 */
#include "app/ldlg.h"

#include <QComboBox>
#include <QFont>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>

#include "app/display.h"
#include "charset/langfiles.h"
#include "files/codepage.h"
#include "files/datadir.h"
#include "messages/usertext.h"
#include "services/dialogs.h"
#include "services/helpviewer.h"
#include "services/keyboardlayout.h"

namespace velu {

namespace {

QString Colors(unsigned text, unsigned background) {
  return QStringLiteral("color: %1; background: %2;").arg(CssColor(text), CssColor(background));
}

}  // namespace

TLangDlg::TLangDlg(const DataDir& dataDir, KeyboardLayouts& layouts, Dialogs& dialogs,
                   QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      data_(dataDir),
      layouts_(layouts),
      dialogs_(dialogs) {
  setWindowTitle(QStringLiteral("VELU"));
  setFixedSize(387, 187);
  setModal(true);
  setAutoFillBackground(true);
  SetColor(this, QPalette::Window, kBlack);

  Image1 = new QLabel(this);
  Image1->setGeometry(0, 0, 34, 35);

  Label1 = new QLabel(QStringLiteral("VELU-MTK V. 2.5"), this);
  Label1->setGeometry(0, 0, 387, 41);
  Label1->setAlignment(Qt::AlignCenter);
  Label1->setFont(TimesFont(37, true, true));
  Label1->setAutoFillBackground(true);
  Label1->setStyleSheet(Colors(kRed, kPurple));
  // Label1 spans the full width and was created later, so it would cover the image without this.
  Image1->raise();

  Label3 = new QLabel(tr(" Wählen Sie bitte die Methode aus! "), this);
  Label3->setGeometry(40, 52, 307, 24);
  Label3->setAlignment(Qt::AlignCenter);
  Label3->setFont(TimesFont(16, true));
  Label3->setStyleSheet(Colors(kWhite, kRed));

  const QString radioStyle = QStringLiteral("QRadioButton { color: %1; }").arg(CssColor(kWhite));
  MWCb = new QRadioButton(tr("Merkwörter"), this);
  MWCb->setGeometry(60, 90, 130, 20);
  DitCB = new QRadioButton(tr("Klangbilder"), this);
  DitCB->setGeometry(210, 90, 130, 20);
  for (QRadioButton* rb : {MWCb, DitCB}) {
    rb->setFont(CourierFont(13, true));
    rb->setStyleSheet(radioStyle);
    // The clicked signal comes from a user's click, not from setChecked, so checking a method in
    // code leaves OK disabled.
    connect(rb, &QRadioButton::clicked, this, [this] { DitCBClick(); });
  }

  BitBtn1 =
      new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QStringLiteral("OK"), this);
  BitBtn1->setGeometry(60, 135, 110, 32);
  BitBtn1->setFont(CourierFont(16));
  BitBtn1->setEnabled(false);
  connect(BitBtn1, &QPushButton::clicked, this, [this] { HelpClick(); });

  HelpBtn = new QPushButton(tr("Hilfe"), this);
  HelpBtn->setGeometry(217, 135, 110, 32);
  HelpBtn->setFont(TimesFont(13));
  connect(HelpBtn, &QPushButton::clicked, this, [this] { HelpBtnClick(); });

  LangCB = new QComboBox(this);
  LangCB->setGeometry(130, 110, 130, 20);
  LangCB->hide();

  Image1->setAccessibleName(QStringLiteral("VELU-MTK"));
  MWCb->setToolTip(tr("Jedes Zeichen mit seinem Merkwort lernen"));
  DitCB->setToolTip(tr("Jedes Zeichen als Klangbild lernen, ohne Merkwort"));
  BitBtn1->setToolTip(tr("Mit der gewählten Methode beginnen"));
  HelpBtn->setToolTip(tr("Die Hilfe zum ersten Start"));
  LangCB->setAccessibleName(tr("Sprache"));
  LangCB->setToolTip(tr("Die Sprache der Zeichen und Merkwörter"));

  // Comes last because it fills LangCB, and it may show a message while the dialog is still being
  // constructed.
  FormCreate();
}

// Adding the screen's origin keeps the result on the right monitor: a 387 by 187 window on a 1920
// by 1080 screen starting at x 1920 lands at 2686, 446.
QPoint CentredOn(const QRect& screen, const QSize& size) {
  return {screen.x() + (screen.width() - size.width()) / 2,
          screen.y() + (screen.height() - size.height()) / 2};
}

// Centred on the screen it opens on, not placed over the main window by a guess at the frame
// that a borderless dialog does not have.
void TLangDlg::showEvent(QShowEvent* event) {
  const QWidget* over = parentWidget() ? parentWidget() : this;
  if (const QScreen* s = over->screen()) move(CentredOn(s->geometry(), frameGeometry().size()));
  QDialog::showEvent(event);
}

void TLangDlg::FormCreate() {
  const std::optional<charset::LangList> list = charset::ReadLangList(data_);
  // Without a list the box stays empty and hidden; its index is then -1, which HelpClick refuses.
  if (!list) {
    dialogs_.ShowMessage(" ");
    return;
  }
  Langs = *list;
  for (std::size_t i = 0; i < Langs.Names.size(); ++i) {
    // Each name is decoded with the code page of its own language, so the position in the list
    // matters.
    const CodePage cp = CodePageForLanguage(static_cast<int>(i));
    LangCB->addItem(ScreenText(Langs.Names[i], cp));
  }
  // The second language is the default; a list of one language has only the first, and no
  // choice to offer.
  LangCB->setCurrentIndex(LangCB->count() > 1 ? 1 : 0);
  LangCB->setVisible(LangCB->count() > 1);
}

void TLangDlg::DitCBClick() { BitBtn1->setEnabled(true); }

// Handles the OK button. Each failed check shows a message and returns with the dialog still open,
// so the learner can choose again.
void TLangDlg::HelpClick() {
  LangIndex = LangCB->currentIndex();
  // Must precede the table lookup below, which would otherwise be indexed with -1.
  if (LangIndex < 0) {
    dialogs_.ShowMessage(charset::kLangListMissing);
    return;
  }
  if (!layouts_.LoadKeyboardLayoutA(Langs.KlidTable[LangIndex])) {
    dialogs_.ShowMessage(Compose(VELU_TR_NOOP("%1 keyboard is not installed."),
                                 {LangCB->currentText().toStdString()}));
    // Falls back to the first language, so the next OK tries that one unless the learner selects
    // another.
    LangCB->setCurrentIndex(0);
    return;
  }
  if (!MWCb->isChecked() && !DitCB->isChecked()) {
    dialogs_.ShowMessage(VELU_TR_NOOP("Wählen Sie bitte die Methode"));
    return;
  }
  // A language whose files cannot carry the method is refused here, not by a start that stops.
  if (const std::optional<std::string> problem =
          charset::LanguageProblem(data_, Langs, LangIndex, DitCB->isChecked())) {
    dialogs_.ShowMessage(*problem);
    return;
  }
  // One number carries both choices: language 1 gives 1 with MWCb checked and 101 with DitCB. The
  // two ranges stay apart only while there are at most 100 languages.
  LangMethod = MWCb->isChecked() ? LangIndex : LangIndex + 100;
  accept();
}

void TLangDlg::HelpBtnClick() {
  // Help stays null until it is assigned from outside, so the button has to work without it.
  if (Help)
    Help->ShowKeyword("Erster Start");
  else
    dialogs_.ShowMessage(VELU_TR_NOOP("Es ist keine Hilfe installiert."));
}

}  // namespace velu
