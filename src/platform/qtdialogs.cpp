#include "platform/qtdialogs.h"

#include <QMessageBox>
#include <QString>

namespace velu {

void QtDialogs::ShowMessage(const std::string& text) {
  QMessageBox::warning(Parent, QStringLiteral("VELU-MTK"), QString::fromStdString(text));
}

void QtDialogs::ShowInfo(const std::string& text) {
  QMessageBox::information(Parent, QStringLiteral("VELU-MTK"), QString::fromStdString(text));
}

bool QtDialogs::AskYesNo(const std::string& caption, const std::string& text) {
  return QMessageBox::warning(nullptr, QString::fromStdString(caption),
                              QString::fromStdString(text), QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) == QMessageBox::Yes;
}

}  // namespace velu
