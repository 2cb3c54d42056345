#pragma once

namespace velu {

// The desktop's own volume control, behind a small interface so that tests pass a fake.
class VolumeControl {
 public:
  virtual ~VolumeControl() = default;
  // True when the desktop has a volume control program the learner can open.
  virtual bool Available() const = 0;
  // Opens it; while the one opened before still runs, nothing more is started.
  virtual void Open() = 0;
  // Closes the volume control this program opened, if it still runs; never another program's.
  virtual void CloseOwn() = 0;
};

}  // namespace velu
