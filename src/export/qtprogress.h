#pragma once

#include <QPointer>

#include "export/progress.h"

class QProgressDialog;
class QWidget;

namespace velu {

// The progress as a modal bar over the window; the events are let through at every step, so
// the window stays drawn and "Abbrechen" can be clicked.
class QtExportProgress : public ExportProgress {
 public:
  QWidget* Parent = nullptr;

  ~QtExportProgress() override;
  void Begin(const std::string& title) override;
  bool Show(double fraction) override;
  void End() override;

 private:
  QPointer<QProgressDialog> dlg_;
};

}  // namespace velu
