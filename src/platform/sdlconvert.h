#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "sound/wavedevice.h"

struct _SDL_AudioStream;

namespace velu {

// SDL's converter from a spoken file's format to the device's 8-bit mono at 11025 Hz, or null
// for a format that is not played.
_SDL_AudioStream* NewSdlConverter(const WaveFormat& from);

// Converts the whole frames of data into out, cut to maxBytes: a converted file gets no more
// than what the signal buffer holds, as a file in the device's own format. Only the frames
// that reach the cut are converted. False when SDL fails.
bool ConvertToDeviceFormat(_SDL_AudioStream* converter, const WaveFormat& from,
                           const std::uint8_t* data, std::size_t bytes, std::size_t maxBytes,
                           std::vector<std::uint8_t>& out);

}  // namespace velu
