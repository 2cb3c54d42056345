/*
 * Writes the learner's choices as one line of name=value items and reads them back. Reading starts
 * from the defaults and overwrites a field only when its item parses, so a damaged or unknown item
 * leaves the others as they are. The name tables serve both directions, with the index of a name
 * as the value of its enumerator, so tables and enums must keep the same order.
 */
#include "sending/sendchoice.h"

#include <algorithm>
#include <charconv>

namespace velu::sending {

namespace {

constexpr std::string_view kModes[] = {"straight", "a", "b"};
constexpr std::string_view kExercises[] = {"frei", "vorgabe", "echo"};
constexpr std::string_view kSources[] = {"groups", "text"};

std::string KeyText(const KeyBinding& k) {
  return std::to_string(k.Key) + ":" + std::to_string(k.Native);
}

// All or nothing: k changes only when both numbers fill their sides of the colon and the key is
// above 0. "32:0" is taken; "32:" and "0:0" leave k alone.
bool ParseKey(std::string_view text, KeyBinding& k) {
  const std::size_t colon = text.find(':');
  if (colon == std::string_view::npos) return false;
  KeyBinding read;
  const auto a = std::from_chars(text.data(), text.data() + colon, read.Key);
  const auto b = std::from_chars(text.data() + colon + 1, text.data() + text.size(), read.Native);
  if (a.ec != std::errc() || a.ptr != text.data() + colon || b.ec != std::errc() ||
      b.ptr != text.data() + text.size() || read.Key <= 0)
    return false;
  k = read;
  return true;
}

template <class E, std::size_t N>
void ParseName(std::string_view text, const std::string_view (&names)[N], E& e) {
  for (std::size_t i = 0; i < N; ++i)
    if (names[i] == text) e = static_cast<E>(i);
}

}  // namespace

std::string SendChoiceSetting(const SendChoice& c) {
  return "mode=" + std::string(kModes[static_cast<int>(c.Mode)]) +
         ";straight=" + KeyText(c.Straight) + ";dit=" + KeyText(c.Dit) + ";dah=" + KeyText(c.Dah) +
         ";exercise=" + std::string(kExercises[static_cast<int>(c.Exercise)]) +
         ";source=" + std::string(kSources[static_cast<int>(c.Source)]);
}

SendChoice SendChoiceOfSetting(std::string_view setting) {
  SendChoice c;
  while (!setting.empty()) {
    // The last item has no semicolon: find then gives npos, and the size bounds both the cut and
    // the removal.
    const std::size_t end = std::min(setting.find(';'), setting.size());
    const std::string_view item = setting.substr(0, end);
    setting.remove_prefix(std::min(end + 1, setting.size()));
    const std::size_t eq = item.find('=');
    if (eq == std::string_view::npos) continue;
    const std::string_view key = item.substr(0, eq), value = item.substr(eq + 1);
    if (key == "mode") ParseName(value, kModes, c.Mode);
    if (key == "exercise") ParseName(value, kExercises, c.Exercise);
    if (key == "source") ParseName(value, kSources, c.Source);
    if (key == "straight") ParseKey(value, c.Straight);
    if (key == "dit") ParseKey(value, c.Dit);
    if (key == "dah") ParseKey(value, c.Dah);
  }
  return c;
}

}  // namespace velu::sending
