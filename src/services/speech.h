#pragma once

#include <functional>
#include <string>

namespace velu {

// A voice that reads a text aloud, one text at a time; tests pass a fake that records what
// would be said and when.
class Speech {
 public:
  virtual ~Speech() = default;
  // Reads text in the language of the interface (its code: "de", "en"). Done follows once for
  // every text, when it has been read or could not be, always later and never from inside Say.
  virtual void Say(const std::string& text, const std::string& language) = 0;
  std::function<void()> Done;
};

}  // namespace velu
