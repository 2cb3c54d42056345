// Placeholder until the SDL2 device lands: reports that there is no device.
#include "platform/sdlwave.h"

namespace velu {

SdlWaveDevice::SdlWaveDevice(Clock& clock) : clock_(clock), sdlError_("SDL2 audio not built") {}
SdlWaveDevice::~SdlWaveDevice() = default;
int SdlWaveDevice::Open(const WaveFormat&, DoneHandler) { return kWaveNoDevice; }
int SdlWaveDevice::Prepare(const std::uint8_t*, std::size_t) { return kWaveNotOpen; }
int SdlWaveDevice::Unprepare() { return kWaveNotOpen; }
int SdlWaveDevice::Write() { return kWaveNotOpen; }
int SdlWaveDevice::Reset() { return kWaveNotOpen; }
int SdlWaveDevice::Close() { return kWaveNotOpen; }
std::string SdlWaveDevice::ErrorText(int) const { return sdlError_; }

}  // namespace velu
