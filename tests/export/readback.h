#pragma once

#include <sndfile.h>

#include <string>
#include <vector>

namespace velu::test {

// An audio file as the library reads it back.
struct ReadBack {
  int SampleRate = 0;
  int Channels = 0;
  int Format = 0;  // the library's format code
  std::vector<short> Samples;
};

inline ReadBack ReadAudio(const std::string& path) {
  ReadBack r;
  SF_INFO info{};
  SNDFILE* f = sf_open(path.c_str(), SFM_READ, &info);
  if (!f) return r;
  r.SampleRate = info.samplerate;
  r.Channels = info.channels;
  r.Format = info.format;
  r.Samples.resize(static_cast<std::size_t>(info.frames * info.channels));
  r.Samples.resize(static_cast<std::size_t>(sf_read_short(f, r.Samples.data(), info.frames)));
  sf_close(f);
  return r;
}

}  // namespace velu::test
