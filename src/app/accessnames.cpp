// What a screen reader says of the main window's controls, and the tooltips of the controls a
// mouse uses: names where a control shows no text, captions tied to the values they name.
#include <QAccessible>
#include <QAccessibleWidget>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QToolButton>
#include <initializer_list>
#include <utility>

#include "app/aunit.h"
#include "app/controls.h"
#include "charset/keyaccess.h"

namespace velu {

namespace {

// The property that makes a label a value display: the caption said before its value.
constexpr char kValueCaption[] = "valueCaption";

// A label that shows a value: named by its caption and the value it shows at that moment
// ("Lektion 2"), so that the value is never a bare number.
class TValueLabelAccessible : public QAccessibleWidget {
 public:
  explicit TValueLabelAccessible(QLabel* label)
      : QAccessibleWidget(label, QAccessible::StaticText) {}

  QString text(QAccessible::Text t) const override {
    const auto* label = static_cast<const QLabel*>(widget());
    if (t == QAccessible::Name) {
      const QString value = label->text().simplified();
      const QString caption = label->property(kValueCaption).toString();
      return value.isEmpty() ? caption : caption + QStringLiteral(": ") + value;
    }
    if (t == QAccessible::Value) return label->text().simplified();
    // The tooltip says more of the value (the speed in WpM and whether the gap was kept).
    if (t == QAccessible::Description && !label->toolTip().isEmpty()) return label->toolTip();
    return QAccessibleWidget::text(t);
  }
};

QAccessibleInterface* ValueLabelFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("QLabel") || !object->property(kValueCaption).isValid())
    return nullptr;
  return new TValueLabelAccessible(static_cast<QLabel*>(object));
}

void InstallValueLabelAccessible() {
  static const bool installed = (QAccessible::installFactory(&ValueLabelFactory), true);
  (void)installed;
}

void ValueCaption(QLabel* label, const QString& caption) {
  label->setProperty(kValueCaption, caption);
  // An interface made while the label was plain (its first text may have made one) is made
  // again as the value's.
  QAccessibleInterface* made = QAccessible::queryAccessibleInterface(label);
  if (made && !dynamic_cast<TValueLabelAccessible*>(made))
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

void Named(QWidget* w, const QString& name, const QString& tip = QString()) {
  w->setAccessibleName(name);
  w->setToolTip(tip.isEmpty() ? name : tip);
}

void Tip(QWidget* w, const QString& tip) { w->setToolTip(tip); }

// The arrows of a setting: "Tempo erhöhen" above "Tempo verringern".
void NameSpin(TSpinButton* spin, const QString& up, const QString& down) {
  Named(spin->UpButton, up);
  Named(spin->DownButton, down);
}

void NameSettingSpin(TSpinButton* spin, const QString& caption) {
  NameSpin(spin, TAForm::tr("%1 erhöhen").arg(caption), TAForm::tr("%1 verringern").arg(caption));
}

}  // namespace

void TAForm::NameControls() {
  InstallKeyAccessible();
  InstallValueLabelAccessible();

  Tip(BuchRB, tr("Nur die Buchstaben üben"));
  Tip(ZiffRB, tr("Nur die Ziffern üben"));
  Tip(ZeichRB, tr("Nur die Satz- und Sonderzeichen üben"));
  Tip(AllRB, tr("Alle Zeichen bis zur Lektion üben"));
  Tip(KlTRB, tr("Klartext üben"));
  Tip(IntCB, tr("Nur die Zeichen, die in der Prüfung verlangt werden"));
  Tip(NormalRB, tr("Mitschreiben: alle Zeichen der Lektion"));
  Tip(x2RB, tr("Mitschreiben: die angeklickten Zeichen doppelt so oft"));
  Tip(OnlyRB, tr("Mitschreiben: nur die angeklickten Zeichen"));
  Tip(RadioButton1, tr("Gruppen zu fünf Zeichen"));
  Tip(RadioButton2, tr("Gruppen von wechselnder Länge"));

  const std::pair<QLabel*, QString> values[] = {{GrLabel, tr("Gruppen")},
                                                {LektLabel, tr("Lektion")},
                                                {UBLabel, tr("Übung")},
                                                {SPLabel, tr("Tempo")},
                                                {VerLb, QStringLiteral("Dah/Dit")},
                                                {AbstLB, tr("Abstand")},
                                                {SpNLb, tr("Norm")},
                                                {SkrLabel, tr("Erreichtes Tempo")},
                                                {TimePanel, tr("Countdown")},
                                                {MerkLabel, tr("Zeichen und Merkwort")}};
  for (const auto& [label, caption] : values) ValueCaption(label, caption);
  NameSettingSpin(SpinButton6, tr("Gruppen"));
  NameSettingSpin(LektSB, tr("Lektion"));
  NameSettingSpin(UbSB, tr("Übung"));
  NameSettingSpin(SpeedSB, tr("Tempo"));
  NameSettingSpin(VerRB, QStringLiteral("Dah/Dit"));
  NameSettingSpin(AbstSB, tr("Abstand"));
  NameSpin(SpNSB, tr("Nächste Norm"), tr("Vorige Norm"));

  ImPanel->setAccessibleName(tr("Bilder der Übung"));
  Named(Auspr, tr("Sprechen"), tr("Das Merkwort wird gesprochen"));
  Named(Hoer, tr("Hören"), tr("Das Morsezeichen wird gegeben"));
  Named(Mous, tr("Klicken"), tr("Die Taste des gehörten Zeichens anklicken"));
  Named(Schreib, tr("Schreiben"), tr("Die gehörten Zeichen mitschreiben"));

  Named(UpDown1->LeftButton, tr("Tempo-Einstellungen zeigen"));
  Named(UpDown1->RightButton, tr("Ton-Einstellungen zeigen"));
  Named(TonTB, tr("Tonhöhe"), tr("Tonhöhe: oben am höchsten, unten am tiefsten"));
  Named(FontTB, QStringLiteral("Attack"), tr("Wie weich der Sinuston ein- und ausklingt"));
  Tip(SinCB, tr("Weicher Sinuston statt Rechteckton"));
  Named(SpeedButton2, tr("Lautstärke"), tr("Öffnet die Lautstärkeregelung des Desktops"));

  Named(GBMemo, tr("Gesendeter Text"),
        tr("Der gesendete Text; nach dem Mitschreiben am Rechner grün: richtig, rot und "
           "unterstrichen: falsch, grau und gepunktet unterstrichen: fehlt"));
  Named(SpeedButton1, tr("Textfeld schließen"));
  Tip(QSORB, tr("QSO-Texte senden"));
  Tip(TextRB, tr("Texte aus Dateien senden"));
  Tip(DrcCB, tr("Die Zeichen gleich beim Senden im Textfeld zeigen"));
  Tip(LoopCB, tr("Auf jeden Text gleich den nächsten folgen lassen"));

  Tip(TestBtn, tr("Gibt das Zeichen V immer wieder, bis „Stop“ gedrückt wird"));
  Tip(ActCB, tr("Die Übung läuft nur, solange VELU-MTK das aktive Programm ist"));
  Tip(MerkCB, tr("Nach dem Morsezeichen das gesprochene Zeichen"));
  Tip(StartBtn, tr("Beginnt die Übung oder hält sie an"));
  Tip(WeiterBTN, tr("Zur nächsten Übung"));
  Tip(TimerCB, tr("Vor den Gruppen von 5 herunterzählen"));

  Named(CopyEdit, tr("Mitschrift"), tr("Hier die gehörten Gruppen eintippen"));
  CopyView->setAccessibleName(tr("Bewertete Mitschrift"));
}

}  // namespace velu
