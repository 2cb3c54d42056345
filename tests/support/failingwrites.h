#pragma once

#include <sys/resource.h>

#include <csignal>

namespace velu::test {

// While it lives, every write of a file beyond its first 0 bytes fails, for the superuser too:
// a folder that takes no file, as a read-only folder or a full disk does.
class FailingWrites {
 public:
  FailingWrites() {
    handler_ = std::signal(SIGXFSZ, SIG_IGN);
    ::getrlimit(RLIMIT_FSIZE, &old_);
    const rlimit none{0, old_.rlim_max};
    ::setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FailingWrites() {
    ::setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, handler_);
  }
  FailingWrites(const FailingWrites&) = delete;
  FailingWrites& operator=(const FailingWrites&) = delete;

 private:
  rlimit old_{};
  void (*handler_)(int) = nullptr;
};

}  // namespace velu::test
