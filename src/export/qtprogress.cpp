/*
 * Shows the progress in a Qt dialog that lives from Begin to End; Show processes pending events
 * itself, because the export keeps the event loop waiting between steps.
 */
#include "export/qtprogress.h"

#include <QCoreApplication>
#include <QProgressDialog>

#include "platform/translate.h"

namespace velu {

QtExportProgress::~QtExportProgress() { End(); }

void QtExportProgress::Begin(const std::string& title) {
  End();
  dlg_ = new QProgressDialog(UserText(title), Tr("Abbrechen"), 0, 1000, Parent);
  dlg_->setWindowTitle(Tr("Exportieren"));
  dlg_->setWindowModality(Qt::WindowModal);
  dlg_->setMinimumDuration(300);
  dlg_->setValue(0);
}

bool QtExportProgress::Show(double fraction) {
  if (!dlg_) return true;
  dlg_->setValue(static_cast<int>(fraction * 1000));
  QCoreApplication::processEvents();
  return !dlg_->wasCanceled();
}

void QtExportProgress::End() {
  // Deleting the dialog clears the QPointer, so a repeated End does nothing.
  if (dlg_) delete dlg_;
}

}  // namespace velu
