#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "band/conditions.h"
#include "band/qrm.h"
#include "band/schedule.h"
#include "band/source.h"
#include "band/sources.h"

namespace velu::band {

// The random numbers of the wanted signal's fist, a sequence apart from the sources'.
inline BandRng FistRng(std::uint64_t seed) { return BandRng(seed, 5); }

// What the receiver makes of the wanted signal under the conditions: faded, with noise, the
// second station and static added, through the level control. With only fading chosen the
// signal is faded and nothing else; with nothing chosen it passes as it is.
class Band {
 public:
  Band(const Conditions& c, const Wanted& w);

  // mix holds the wanted signal in mix steps and receives what the receiver hears.
  void Process(float* mix, std::size_t count);
  // The same for 8-bit samples.
  void Process(const std::uint8_t* clean, std::uint8_t* out, std::size_t count);

 private:
  std::optional<Fading> fading_;
  std::vector<std::unique_ptr<BandSource>> sources_;
  std::optional<Receiver> receiver_;
  std::array<float, 512> chunk_{};
};

}  // namespace velu::band
