#include "platform/qtdialogs.h"

#include <QMessageBox>
#include <QString>

namespace velu {

void QtDialogs::ShowMessage(const std::string& text) {
  QMessageBox::warning(Parent, QStringLiteral("VELU-MTK"), QString::fromStdString(text));
}

}  // namespace velu
