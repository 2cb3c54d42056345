// Reads an audio file back and writes it as a 16-bit WAV file, for the timing tool, which
// reads WAV only. Usage: readback IN OUT
#include "readback.h"

#include <sndfile.h>

#include <cstdio>

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  const velu::test::ReadBack r = velu::test::ReadAudio(argv[1]);
  if (r.Samples.empty()) {
    std::fprintf(stderr, "readback: %s: %s\n", argv[1], sf_strerror(nullptr));
    return 1;
  }
  SF_INFO info{};
  info.samplerate = r.SampleRate;
  info.channels = 1;
  info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
  SNDFILE* out = sf_open(argv[2], SFM_WRITE, &info);
  if (!out) return 1;
  sf_write_short(out, r.Samples.data(), static_cast<sf_count_t>(r.Samples.size()));
  sf_close(out);
  return 0;
}
