#pragma once

#include <stdexcept>
#include <string>

namespace velu {

// An error with a message text for the user; the guard around every handler shows it and
// abandons that handler.
struct VeluError : std::runtime_error {
  explicit VeluError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace velu
