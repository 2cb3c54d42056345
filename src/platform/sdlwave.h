#pragma once

#include <string>

#include "platform/clock.h"
#include "platform/wavedevice.h"

namespace velu {

// Wave output through one SDL2 audio device, opened at start-up and kept open until shutdown.
class SdlWaveDevice : public WaveDevice {
 public:
  explicit SdlWaveDevice(Clock& clock);
  ~SdlWaveDevice() override;

  int Open(const WaveFormat& format, DoneHandler onDone) override;
  int Prepare(const std::uint8_t* data, std::size_t bytes) override;
  int Unprepare() override;
  int Write() override;
  int Reset() override;
  int Close() override;
  std::string ErrorText(int code) const override;

 private:
  Clock& clock_;
  std::string sdlError_;
};

}  // namespace velu
