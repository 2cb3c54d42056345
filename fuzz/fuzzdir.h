#pragma once

#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "clock/clock.h"
#include "files/datadir.h"
#include "files/textfile.h"
#include "services/dialogs.h"

namespace velu::fuzz {

// One data directory for the whole run, in memory when the system offers it, so that the
// readers are fuzzed through the files they really read.
inline const DataDir& Dir() {
  static const DataDir dir = [] {
    const char* base = std::filesystem::is_directory("/dev/shm") ? "/dev/shm" : "/tmp";
    std::string tmpl = std::string(base) + "/velu-fuzz-XXXXXX";
    return DataDir(mkdtemp(tmpl.data()));
  }();
  static const bool removedAtExit = [] {
    std::atexit([] {
      std::error_code ec;
      std::filesystem::remove_all(dir.Path(), ec);
    });
    return true;
  }();
  (void)removedAtExit;
  return dir;
}

// Replaces the data file name with the input bytes. Only the reader under test reads it, so a
// plain write serves, without the sync and rename of the program's saves.
inline void Put(std::string_view name, const std::uint8_t* data, std::size_t size) {
  std::FILE* f = std::fopen((Dir().Path() / std::string(name)).c_str(), "wb");
  if (!f) __builtin_trap();
  if (size > 0 && std::fwrite(data, 1, size, f) != size) __builtin_trap();
  if (std::fclose(f) != 0) __builtin_trap();
}

// Removes every file but name: the copies a damaged record leaves beside it are numbered and
// would pile up from one input to the next.
inline void KeepOnly(std::string_view name) {
  std::error_code ec;
  for (const auto& e : std::filesystem::directory_iterator(Dir().Path(), ec))
    if (e.path().filename() != name) std::filesystem::remove(e.path(), ec);
}

// A clock that never runs anything: the fuzzers only play a file into a device.
class StillClock : public Clock {
 public:
  std::int64_t NowMs() override { return 0; }
  TimerId CallAt(std::int64_t, Callback) override { return ++id_; }
  void Cancel(TimerId) override {}

 private:
  TimerId id_ = 0;
};

class SilentDialogs : public Dialogs {
 public:
  void ShowMessage(const std::string&) override {}
};

inline void Check(bool ok) {
  if (!ok) __builtin_trap();
}

}  // namespace velu::fuzz
