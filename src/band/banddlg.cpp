#include "band/banddlg.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <cmath>
#include <utility>
#include <vector>

namespace velu {

namespace {

const char* const kSnrHelp = QT_TR_NOOP(
    "Der Rauschabstand (SNR): die Leistung des Tons über der Leistung des Rauschens in einem "
    "500 Hz breiten Band um den Ton, in dB. Bei 0 dB sind beide gleich stark.");

QSpinBox* Spin(QWidget* parent, int lo, int hi, const QString& suffix) {
  auto* s = new QSpinBox(parent);
  s->setRange(lo, hi);
  s->setSuffix(suffix);
  return s;
}

// A value of a condition, after a label that names it for the keys.
void AddValue(QGridLayout* grid, int row, int column, const QString& caption, QWidget* w) {
  auto* label = new QLabel(caption, grid->parentWidget());
  label->setBuddy(w);
  grid->addWidget(label, row, column);
  grid->addWidget(w, row, column + 1);
}

}  // namespace

// A row per condition (its check box, then its values), below them the note and the buttons.
TBandDlg::TBandDlg(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Bandbedingungen"));
  auto* grid = new QGridLayout(this);
  CreateNoiseRow(grid, 0);
  CreateQsbRow(grid, 1);
  CreateQrmRow(grid, 2);
  CreateQrnRow(grid, 3);
  CreateFistRow(grid, 4);
  CreateNote(grid, 5);
  CreateButtons(grid, 6);
  SetValueToolTips();
  WireEvents();
  Show(band::BandChoice());
}

void TBandDlg::CreateNoiseRow(QGridLayout* grid, int row) {
  NoiseCB = new QCheckBox(tr("&Rauschen"), this);
  SnrSE =
      Spin(this, static_cast<int>(band::kMinSnrDb), static_cast<int>(band::kMaxSnrDb), tr(" dB"));
  grid->addWidget(NoiseCB, row, 0);
  AddValue(grid, row, 1, tr("S&NR:"), SnrSE);
  for (QWidget* w : {static_cast<QWidget*>(NoiseCB), static_cast<QWidget*>(SnrSE)})
    w->setToolTip(tr(kSnrHelp));
}

void TBandDlg::CreateQsbRow(QGridLayout* grid, int row) {
  QsbCB = new QCheckBox(tr("&Fading (QSB)"), this);
  QsbDepthSE = Spin(this, static_cast<int>(band::kMinQsbDepthDb),
                    static_cast<int>(band::kMaxQsbDepthDb), tr(" dB"));
  QsbRateSE = new QDoubleSpinBox(this);
  QsbRateSE->setRange(band::kMinQsbRateHz, band::kMaxQsbRateHz);
  QsbRateSE->setDecimals(2);
  QsbRateSE->setSingleStep(0.05);
  QsbRateSE->setSuffix(tr(" Hz"));
  grid->addWidget(QsbCB, row, 0);
  AddValue(grid, row, 1, tr("&Tiefe:"), QsbDepthSE);
  AddValue(grid, row, 3, tr("R&ate:"), QsbRateSE);
  QsbCB->setToolTip(
      tr("Das Signal wird langsam leiser und wieder lauter: die Tiefe "
         "vom stärksten zum schwächsten Pegel, die Rate in Schwunden "
         "je Sekunde."));
}

void TBandDlg::CreateQrmRow(QGridLayout* grid, int row) {
  QrmCB = new QCheckBox(tr("Stör&sender (QRM)"), this);
  QrmLevelSE = Spin(this, static_cast<int>(band::kMinQrmLevelDb),
                    static_cast<int>(band::kMaxQrmLevelDb), tr(" dB"));
  QrmOffsetSE = Spin(this, band::kQrmMinOffsetHz, band::kQrmMaxOffsetHz, tr(" Hz"));
  QrmOffsetSE->setSingleStep(50);
  QrmSideCB = new QComboBox(this);
  QrmSideCB->addItems({tr("höher"), tr("tiefer"), tr("zufällig")});
  QrmSpeedSE = Spin(this, band::kMinQrmSpeed - 1, band::kMaxQrmSpeed, tr(" Bpm"));
  QrmSpeedSE->setSpecialValueText(tr("zufällig"));
  grid->addWidget(QrmCB, row, 0);
  AddValue(grid, row, 1, tr("&Pegel:"), QrmLevelSE);
  AddValue(grid, row, 3, tr("A&bstand:"), QrmOffsetSE);
  grid->addWidget(QrmSideCB, row, 5);
  AddValue(grid, row, 6, tr("T&empo:"), QrmSpeedSE);
  QrmCB->setToolTip(
      tr("Eine zweite Station neben der gesendeten: Rufe, CQ und "
         "QSO-Zeilen aus den QSO-Texten, mit eigenem Tempo; sie kommt "
         "und geht. Der Pegel ist der ihres Tons gegen den gesendeten."));
}

void TBandDlg::CreateQrnRow(QGridLayout* grid, int row) {
  QrnCB = new QCheckBox(tr("Atm&osphärische Störungen (QRN)"), this);
  QrnRateSE = Spin(this, static_cast<int>(band::kMinQrnPerMinute),
                   static_cast<int>(band::kMaxQrnPerMinute), tr(" je Minute"));
  grid->addWidget(QrnCB, row, 0);
  AddValue(grid, row, 1, tr("&Krachen:"), QrnRateSE);
  QrnCB->setToolTip(tr("Kurzes Krachen wie von fernen Gewittern, so oft je Minute."));
}

void TBandDlg::CreateFistRow(QGridLayout* grid, int row) {
  FistCB = new QCheckBox(tr("&Handschrift"), this);
  FistPctSE = Spin(this, 0, band::kMaxJitterPct, tr(" % eines Dit"));
  BugCB = new QCheckBox(tr("Bu&g"), this);
  grid->addWidget(FistCB, row, 0);
  AddValue(grid, row, 1, tr("Stre&uung:"), FistPctSE);
  grid->addWidget(BugCB, row, 3, 1, 2);
  FistCB->setToolTip(
      tr("Jeder Punkt, Strich und jede Pause wird um eine zufällige "
         "Abweichung länger oder kürzer; die Streuung in Prozent eines "
         "Punkts. Bug: die Punkte gibt die Taste von selbst, die "
         "Striche sind länger."));
}

// Where the conditions apply, across the whole dialog.
void TBandDlg::CreateNote(QGridLayout* grid, int row) {
  auto* note = new QLabel(
      tr("Die Bandbedingungen gelten beim Mitschreiben (in beiden Durchgängen), im Klartext und "
         "für den Export (Menü, Exportieren…). Vorstellen, Hören und Klicken, der Klicktest und "
         "die angeklickten Tasten bleiben sauber."),
      this);
  note->setWordWrap(true);
  grid->addWidget(note, row, 0, 1, 8);
}

void TBandDlg::CreateButtons(QGridLayout* grid, int row) {
  OkBtn = new QPushButton(QStringLiteral("OK"), this);
  CancelBtn = new QPushButton(tr("Abbrechen"), this);
  OkBtn->setDefault(true);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  buttons->addWidget(OkBtn);
  buttons->addWidget(CancelBtn);
  grid->addLayout(buttons, row, 0, 1, 8);
}

// Each value explains itself with its condition's tooltip.
void TBandDlg::SetValueToolTips() {
  QrmSideCB->setAccessibleName(tr("Lage des Störsenders"));
  QrmSideCB->setToolTip(tr("Der Störsender höher oder tiefer als der Ton, oder zufällig"));
  BugCB->setToolTip(
      tr("Eine halbautomatische Taste: die Punkte gibt sie von selbst, die Striche "
         "sind länger."));
  const std::pair<QCheckBox*, std::vector<QWidget*>> values[] = {
      {QsbCB, {QsbDepthSE, QsbRateSE}},
      {QrmCB, {QrmLevelSE, QrmOffsetSE, QrmSpeedSE}},
      {QrnCB, {QrnRateSE}},
      {FistCB, {FistPctSE}}};
  for (const auto& [box, widgets] : values)
    for (QWidget* w : widgets) w->setToolTip(box->toolTip());
  OkBtn->setToolTip(tr("Die Bandbedingungen übernehmen"));
  CancelBtn->setToolTip(tr("Die Bandbedingungen lassen, wie sie waren"));
}

void TBandDlg::WireEvents() {
  connect(OkBtn, &QPushButton::clicked, this, &QDialog::accept);
  connect(CancelBtn, &QPushButton::clicked, this, &QDialog::reject);
  for (QCheckBox* box : {NoiseCB, QsbCB, QrmCB, QrnCB, FistCB})
    connect(box, &QCheckBox::toggled, this, [this] { EnableValues(); });
  connect(QrmSideCB, &QComboBox::currentIndexChanged, this, [this] { EnableValues(); });
}

void TBandDlg::EnableValues() {
  SnrSE->setEnabled(NoiseCB->isChecked());
  QsbDepthSE->setEnabled(QsbCB->isChecked());
  QsbRateSE->setEnabled(QsbCB->isChecked());
  for (QWidget* w : {static_cast<QWidget*>(QrmLevelSE), static_cast<QWidget*>(QrmSideCB),
                     static_cast<QWidget*>(QrmSpeedSE)})
    w->setEnabled(QrmCB->isChecked());
  QrmOffsetSE->setEnabled(QrmCB->isChecked() && QrmSideCB->currentIndex() != 2);
  QrnRateSE->setEnabled(QrnCB->isChecked());
  FistPctSE->setEnabled(FistCB->isChecked());
  BugCB->setEnabled(FistCB->isChecked());
}

void TBandDlg::Show(const band::BandChoice& c) {
  const band::Conditions& s = c.Set;
  NoiseCB->setChecked(s.Noise);
  SnrSE->setValue(static_cast<int>(std::lround(s.SnrDb)));
  QsbCB->setChecked(s.Qsb);
  QsbDepthSE->setValue(static_cast<int>(std::lround(s.QsbDepthDb)));
  QsbRateSE->setValue(s.QsbRateHz);
  QrmCB->setChecked(s.Qrm);
  QrmLevelSE->setValue(static_cast<int>(std::lround(s.QrmSet.LevelDb)));
  const int offset = s.QrmSet.OffsetHz;
  QrmSideCB->setCurrentIndex(offset > 0 ? 0 : offset < 0 ? 1 : 2);
  QrmOffsetSE->setValue(offset == 0 ? 300 : std::abs(offset));
  QrmSpeedSE->setValue(s.QrmSet.Speed > 0 ? s.QrmSet.Speed : QrmSpeedSE->minimum());
  QrnCB->setChecked(s.Qrn);
  QrnRateSE->setValue(static_cast<int>(std::lround(s.QrnPerMinute)));
  FistCB->setChecked(c.FistOn);
  FistPctSE->setValue(s.FistSet.JitterPct);
  BugCB->setChecked(s.FistSet.Bug);
  EnableValues();
}

band::BandChoice TBandDlg::Choice() const {
  band::BandChoice c;
  band::Conditions& s = c.Set;
  s.Noise = NoiseCB->isChecked();
  s.SnrDb = SnrSE->value();
  s.Qsb = QsbCB->isChecked();
  s.QsbDepthDb = QsbDepthSE->value();
  s.QsbRateHz = QsbRateSE->value();
  s.Qrm = QrmCB->isChecked();
  s.QrmSet.LevelDb = QrmLevelSE->value();
  const int side = QrmSideCB->currentIndex();
  s.QrmSet.OffsetHz = side == 2 ? 0 : side == 0 ? QrmOffsetSE->value() : -QrmOffsetSE->value();
  s.QrmSet.Speed = QrmSpeedSE->value() == QrmSpeedSE->minimum() ? 0 : QrmSpeedSE->value();
  s.Qrn = QrnCB->isChecked();
  s.QrnPerMinute = QrnRateSE->value();
  c.FistOn = FistCB->isChecked();
  s.FistSet = band::Fist{FistPctSE->value(), BugCB->isChecked()};
  return c;
}

}  // namespace velu
