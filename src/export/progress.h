#pragma once

#include <string>

namespace velu {

// The progress of a long export in the window: a bar with a cancel button. Tests pass a fake
// that records what it showed and cancels where the test says.
class ExportProgress {
 public:
  virtual ~ExportProgress() = default;
  virtual void Begin(const std::string& title) = 0;
  // Shows how far the export is (0..1); false when the learner has cancelled it.
  virtual bool Show(double fraction) = 0;
  virtual void End() = 0;
};

}  // namespace velu
