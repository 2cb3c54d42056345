#include "band/band.h"

#include <algorithm>

namespace velu::band {

Band::Band(const Conditions& c, const Wanted& w) {
  if (c.Qsb) fading_.emplace(c.QsbDepthDb, c.QsbRateHz, c.Seed);
  if (c.Noise) sources_.push_back(std::make_unique<NoiseSource>(c.SnrDb, w, c.Seed));
  if (c.Qrm) sources_.push_back(std::make_unique<QrmStation>(c.QrmSet, w, c.Seed));
  if (c.Qrn) sources_.push_back(std::make_unique<StaticSource>(c.QrnPerMinute, w, c.Seed));
  if (c.AddsSources()) receiver_.emplace();
}

void Band::Process(float* mix, std::size_t count) {
  if (fading_) fading_->Apply(mix, count);
  for (const auto& s : sources_) s->Render(mix, count);
  if (receiver_) receiver_->Process(mix, count);
}

void Band::Process(const std::uint8_t* clean, std::uint8_t* out, std::size_t count) {
  for (std::size_t done = 0; done < count;) {
    const std::size_t n = std::min(chunk_.size(), count - done);
    std::fill_n(chunk_.begin(), n, 0.0f);
    AddPcm(chunk_.data(), clean + done, n);
    Process(chunk_.data(), n);
    ToPcm(chunk_.data(), out + done, n);
    done += n;
  }
}

}  // namespace velu::band
