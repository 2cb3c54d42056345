#include "charset/keyaccess.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QStringList>

#include "app/display.h"
#include "charset/morsebutton.h"
#include "plaintext/sending.h"
#include "platform/translate.h"

namespace velu {

namespace {

// The pattern in words a screen reader pronounces well, not as dots and dashes.
QString PatternWords(const std::string& pattern) {
  QStringList words;
  for (const char e : pattern) {
    if (e == '.')
      words << Tr("kurz");
    else if (e == '-')
      words << Tr("lang");
  }
  return words.join(QLatin1Char(' '));
}

class TMorseKeyAccessible : public QAccessibleWidget {
 public:
  explicit TMorseKeyAccessible(TMorseButton* key) : QAccessibleWidget(key, QAccessible::Button) {}

  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name:
        return KeyAccessibleName(Key());
      case QAccessible::Description:
        return Tr("Morsetaste");
      default:
        return QAccessibleWidget::text(t);
    }
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    s.pressed = Key().isDown();
    s.selectable = true;
    s.selected = KeySelected(Key());
    return s;
  }

  QStringList actionNames() const override {
    QStringList names = QAccessibleWidget::actionNames();
    if (Key().isEnabled()) names.prepend(pressAction());
    return names;
  }

  void doAction(const QString& action) override {
    if (action == pressAction()) {
      if (Key().isEnabled()) KeyW()->click();
      return;
    }
    QAccessibleWidget::doAction(action);
  }

 private:
  TMorseButton* KeyW() const { return static_cast<TMorseButton*>(widget()); }
  const TMorseButton& Key() const { return *KeyW(); }
};

QAccessibleInterface* MorseKeyFactory(const QString& className, QObject* object) {
  if (className != QLatin1String("velu::TMorseButton")) return nullptr;
  auto* key = qobject_cast<TMorseButton*>(object);
  return key ? new TMorseKeyAccessible(key) : nullptr;
}

}  // namespace

QString KeyAccessibleName(const TMorseButton& key) {
  QString name = key.text();
  if (name.isEmpty() && key.Char() != '\0')
    name = QString::fromStdString(plaintext::NotationOf(key.Char()));
  const QString more = !key.MerkText.isEmpty()   ? key.MerkText
                       : key.MZeichen.size() > 1 ? PatternWords(key.MZeichen.substr(1))
                                                 : QString();
  if (!more.isEmpty()) name += QStringLiteral(", ") + more;
  return name;
}

QString KeyToolTip(const TMorseButton& key) {
  const QString name = KeyAccessibleName(key);
  return KeySelected(key) ? Tr("%1 (ausgewählt)").arg(name) : name;
}

bool KeySelected(const TMorseButton& key) { return key.FontColor() == kYellow; }

void InstallKeyAccessible() {
  static const bool installed = (QAccessible::installFactory(&MorseKeyFactory), true);
  (void)installed;
}

}  // namespace velu
