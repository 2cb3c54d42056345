/*
 * Composes messages from templates and remembers the last ones, so that the finished text alone
 * leads back to its template and values. Compose writes the shared list and HowComposed searches
 * it, both under one lock, so they may run on different threads.
 */
#include "messages/usertext.h"

#include <cstddef>
#include <deque>
#include <mutex>

namespace velu {

namespace {

// Enough for the messages of one handler and the ones around it; a message shown long after it
// was composed falls back to its German text.
constexpr std::size_t kRemembered = 64;

struct Remembered {
  std::mutex Lock;
  std::deque<std::pair<std::string, ComposedText>> Texts;
};

Remembered& Memory() {
  static Remembered memory;
  return memory;
}

}  // namespace

// Values are appended without being scanned again, so a "%2" inside a value stays as it is.
std::string FillPlaceholders(const std::string& templ, const std::vector<std::string>& args) {
  std::string out;
  out.reserve(templ.size());
  for (std::size_t i = 0; i < templ.size(); ++i) {
    const char c = templ[i];
    if (c == '%' && i + 1 < templ.size() && templ[i + 1] >= '1' && templ[i + 1] <= '9') {
      const std::size_t n = static_cast<std::size_t>(templ[i + 1] - '1');
      // With one value, "%1 %2" keeps its "%2": the percent sign falls through and is copied like
      // any other character.
      if (n < args.size()) {
        out += args[n];
        ++i;
        continue;
      }
    }
    out += c;
  }
  return out;
}

std::string Compose(const char* templ, std::initializer_list<std::string> args) {
  ComposedText how{templ, std::vector<std::string>(args)};
  std::string message = FillPlaceholders(how.Template, how.Args);
  Remembered& memory = Memory();
  const std::lock_guard<std::mutex> guard(memory.Lock);
  memory.Texts.emplace_back(message, std::move(how));
  if (memory.Texts.size() > kRemembered) memory.Texts.pop_front();
  return message;
}

std::string Joined(const std::string& first, const std::string& second) {
  // With one part empty the other is returned unchanged, and no new entry is made.
  if (first.empty()) return second;
  if (second.empty()) return first;
  return Compose("%1%2", {first, second});
}

std::optional<ComposedText> HowComposed(const std::string& message) {
  Remembered& memory = Memory();
  const std::lock_guard<std::mutex> guard(memory.Lock);
  // Searches from the newest, so that of two equal messages the later composition counts.
  for (auto it = memory.Texts.rbegin(); it != memory.Texts.rend(); ++it)
    if (it->first == message) return it->second;
  return std::nullopt;
}

}  // namespace velu
