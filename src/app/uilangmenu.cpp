// The menu of the interface language.
#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

#include "app/aunit.h"
#include "app/conventions.h"
#include "app/uilanguages.h"
#include "messages/uilanguage.h"
#include "messages/usertext.h"

namespace velu {

void TAForm::BuildUiLanguageMenu() {
  // A menu of its own, so that the designed menus stay as they are.
  UiLanguageMenu = menuBar()->addMenu(tr("Oberfläche"));
  UiLanguageMenu->setObjectName(QStringLiteral("UiLanguageMenu"));
  auto* group = new QActionGroup(this);
  group->setExclusive(true);
  for (const std::string& code : AvailableUiLanguages()) {
    QAction* a = UiLanguageMenu->addAction(UiLanguageName(code));
    a->setData(QString::fromStdString(code));
    a->setCheckable(true);
    group->addAction(a);
  }
  ShowUiLanguage(kSourceUiLanguage);
}

void TAForm::ShowUiLanguage(const std::string& code) {
  UiLanguageCode = code;
  for (QAction* a : UiLanguageMenu->actions())
    a->setChecked(a->data().toString().toStdString() == code);
}

void TAForm::UiLanguageClick(QAction* item) {
  const std::string code = item->data().toString().toStdString();
  KeepUiLanguage(P.data, code);
  if (code != UiLanguageCode)
    P.dialogs.ShowInfo(
        VELU_TR_NOOP("Die Oberfläche erscheint ab dem nächsten Start in der gewählten Sprache."));
}

void TAForm::WireUiLanguageEvents() {
  for (QAction* a : UiLanguageMenu->actions())
    Wire(this, a, &QAction::triggered, [this, a](bool) { UiLanguageClick(a); });
}

}  // namespace velu
