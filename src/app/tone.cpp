// Tone and tempo settings.
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QSlider>
#include <QToolButton>

#include "app/aunit.h"
#include "app/tonesteps.h"
#include "platform/translate.h"
#include "services/volumecontrol.h"
#include "sound/wpm.h"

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

namespace {

QString Text(const std::string& s) { return QString::fromStdString(s); }

// Under "Real" the dit length fitted by the writing run follows the new speed.
void SetSpeed(TAForm& F, int newSpeed) {
  if (F.S.Tone.Norm == tone::kRealNorm)
    F.S.Elements.DitLen = tone::ScaledDitLen(F.S.Elements.DitLen, F.S.Tone.Speed, newSpeed);
  F.S.Tone.Speed = newSpeed;
  F.RebuildElements();
}

// SPLabel keeps its number; its tooltip gives the speed in words per minute, and under it
// whether the last gap was kept.
void ShowSpeed(QLabel& label, const ToneState& T) {
  label.setText(Text(tone::SpeedText(T.Speed, T.Spacing, T.Ratio)));
  label.setToolTip(QStringLiteral("%1 Bpm = %2")
                       .arg(T.Speed)
                       .arg(UserText(sound::SpeedInWpm(T.Speed, T.Spacing, T.Norm))) +
                   (label.accessibleDescription().isEmpty()
                        ? QString()
                        : QLatin1Char('\n') + label.accessibleDescription()));
}

}  // namespace

// Every change rebuilds the elements at once, so it is heard from the next character on.
void TAForm::SpeedSBDownClick(QObject* Sender) {
  if (Sender) SetSpeed(*this, tone::SpeedDown(S.Tone.Speed));
  ShowSpeed(*SPLabel, S.Tone);
}

void TAForm::SpeedSBUpClick(QObject* Sender) {
  if (Sender) SetSpeed(*this, tone::SpeedUp(S.Tone.Speed));
  ShowSpeed(*SPLabel, S.Tone);
}

void TAForm::VerRBDownClick(QObject* Sender) {
  if (Sender) {
    S.Tone.Ratio = tone::RatioDown(S.Tone.Ratio);
    RebuildElements();
  }
  VerLb->setText(Text(tone::TenthsText(S.Tone.Ratio)));
  SpeedSBDownClick(nullptr);
}

void TAForm::VerRBUpClick(QObject* Sender) {
  if (Sender) {
    S.Tone.Ratio = tone::RatioUp(S.Tone.Ratio);
    RebuildElements();
  }
  VerLb->setText(Text(tone::TenthsText(S.Tone.Ratio)));
  SpeedSBDownClick(nullptr);
}

// The spacing only lengthens the pause after each character: the elements stay.
void TAForm::AbstSBDownClick(QObject* Sender) {
  if (Sender) S.Tone.Spacing = tone::SpacingDown(S.Tone.Spacing);
  AbstLB->setText(Text("x " + tone::TenthsText(S.Tone.Spacing)));
  SpeedSBDownClick(nullptr);
}

void TAForm::AbstSBUpClick(QObject* Sender) {
  if (Sender) S.Tone.Spacing = tone::SpacingUp(S.Tone.Spacing);
  AbstLB->setText(Text("x " + tone::TenthsText(S.Tone.Spacing)));
  SpeedSBDownClick(nullptr);
}

void TAForm::SpNSBDownClick(QObject* Sender) {
  const bool realOffered = S.Course.CurUb == 4 && !S.Run.KlartextMode;
  S.Tone.Norm = Sender ? tone::NormDown(S.Tone.Norm, realOffered) : tone::NormRefresh(S.Tone.Norm);
  SpNLb->setText(QString::fromLatin1(tone::NormName(S.Tone.Norm)));
  ShowSpeed(*SPLabel, S.Tone);
  RebuildElements();
}

void TAForm::SpNSBUpClick(QObject* /*Sender*/) {
  const bool realOffered = S.Course.CurUb == 4 && !S.Run.KlartextMode;
  S.Tone.Norm = tone::NormUp(S.Tone.Norm, realOffered);
  SpNLb->setText(QString::fromLatin1(tone::NormName(S.Tone.Norm)));
  ShowSpeed(*SPLabel, S.Tone);
  RebuildElements();
}

void TAForm::TonTBChange(QObject* Sender) {
  if (Sender) RebuildElements();
}

// The attack bar has its longest rise at the top.
void TAForm::FontTbChange(QObject* /*Sender*/) {
  S.Tone.Attack = 11 - FontTB->value();
  RebuildElements();
}

// The attack shapes sine tones only.
void TAForm::SinCBClick(QObject* /*Sender*/) {
  RebuildElements();
  FontTB->setEnabled(SinCB->isChecked());
}

// Checked, the work timer pauses while another program is in front.
void TAForm::ActCBClick(QObject* /*Sender*/) { ArbTimer.SetActiveOnly(ActCB->isChecked()); }

void TAForm::SpeedButton2Click(QObject* /*Sender*/) {
  if (P.mixer && P.mixer->Available()) P.mixer->Open();
}

}  // namespace velu
