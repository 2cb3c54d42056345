#include "platform/desktopshell.h"

#include <QDesktopServices>
#include <QString>
#include <QUrl>

namespace velu {

// The desktop reports its own failures; the result is not used.
void DesktopShell::Open(const std::string& address) {
  QDesktopServices::openUrl(QUrl(QString::fromStdString(address), QUrl::StrictMode));
}

}  // namespace velu
