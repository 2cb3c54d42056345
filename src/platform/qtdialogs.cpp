#include "platform/qtdialogs.h"

#include <QMessageBox>
#include <QString>

#include "platform/translate.h"

namespace velu {

void QtDialogs::ShowMessage(const std::string& text) {
  QMessageBox::warning(Parent, QStringLiteral("VELU-MTK"), UserText(text));
}

void QtDialogs::ShowInfo(const std::string& text) {
  QMessageBox::information(Parent, QStringLiteral("VELU-MTK"), UserText(text));
}

bool QtDialogs::AskYesNo(const std::string& caption, const std::string& text) {
  return QMessageBox::warning(nullptr, UserText(caption), UserText(text),
                              QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace velu
