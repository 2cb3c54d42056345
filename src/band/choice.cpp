/*
 * Turns a band choice into one line of text and back. A single table gives each key its getter,
 * its setter and its range, so writing and reading share the same keys. Writing walks the table in
 * key order; reading starts from a default choice and lets each well-formed pair change it, so
 * damaged or foreign text still gives a complete choice. The conditions of a run go through the
 * same writer, with the seed added at the end.
 */
#include "band/choice.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

namespace velu::band {

namespace {

// Numbers are written and read the same way in every locale.
std::string Num(double x) {
  // The shortest digits that read back as the same double take at most 24 characters, so the
  // buffer is large enough. A bool arrives here as 1 or 0.
  char buf[32];
  const auto r = std::to_chars(buf, buf + sizeof buf, x);
  return std::string(buf, r.ptr);
}

// The fields of a choice by their keys, each read within its range.
struct Field {
  std::function<std::string(const BandChoice&)> Get;
  std::function<void(BandChoice&, double)> Put;
  double Lo, Hi;
};

// The transparent std::less<> lets find take a string_view without building a string. A setting
// without an entry here is neither written nor read back.
const std::map<std::string, Field, std::less<>>& Fields() {
  static const std::map<std::string, Field, std::less<>> fields = {
      {"noise",
       {[](const BandChoice& c) { return Num(c.Set.Noise); },
        [](BandChoice& c, double v) { c.Set.Noise = v != 0; }, 0, 1}},
      {"snr",
       {[](const BandChoice& c) { return Num(c.Set.SnrDb); },
        [](BandChoice& c, double v) { c.Set.SnrDb = v; }, kMinSnrDb, kMaxSnrDb}},
      {"qsb",
       {[](const BandChoice& c) { return Num(c.Set.Qsb); },
        [](BandChoice& c, double v) { c.Set.Qsb = v != 0; }, 0, 1}},
      {"qsb-depth",
       {[](const BandChoice& c) { return Num(c.Set.QsbDepthDb); },
        [](BandChoice& c, double v) { c.Set.QsbDepthDb = v; }, kMinQsbDepthDb, kMaxQsbDepthDb}},
      {"qsb-rate",
       {[](const BandChoice& c) { return Num(c.Set.QsbRateHz); },
        [](BandChoice& c, double v) { c.Set.QsbRateHz = v; }, kMinQsbRateHz, kMaxQsbRateHz}},
      {"qrm",
       {[](const BandChoice& c) { return Num(c.Set.Qrm); },
        [](BandChoice& c, double v) { c.Set.Qrm = v != 0; }, 0, 1}},
      {"qrm-level",
       {[](const BandChoice& c) { return Num(c.Set.QrmSet.LevelDb); },
        [](BandChoice& c, double v) { c.Set.QrmSet.LevelDb = v; }, kMinQrmLevelDb, kMaxQrmLevelDb}},
      {"qrm-offset",
       {[](const BandChoice& c) { return Num(c.Set.QrmSet.OffsetHz); },
        [](BandChoice& c, double v) {
          // The range beside this entry cannot leave out the gap between 0 and ±50, so it is
          // tested here. The cast drops the fraction first: 49.9 becomes 49 and changes nothing,
          // 0.5 becomes 0.
          const int hz = static_cast<int>(v);
          if (hz == 0 || std::abs(hz) >= kQrmMinOffsetHz) c.Set.QrmSet.OffsetHz = hz;
        },
        -kQrmMaxOffsetHz, kQrmMaxOffsetHz}},
      {"qrm-speed",
       {[](const BandChoice& c) { return Num(c.Set.QrmSet.Speed); },
        [](BandChoice& c, double v) {
          const int speed = static_cast<int>(v);
          // The same kind of gap: 1 to 24 leaves the speed as it was.
          if (speed == 0 || speed >= kMinQrmSpeed) c.Set.QrmSet.Speed = speed;
        },
        0, kMaxQrmSpeed}},
      {"qrn",
       {[](const BandChoice& c) { return Num(c.Set.Qrn); },
        [](BandChoice& c, double v) { c.Set.Qrn = v != 0; }, 0, 1}},
      {"qrn-rate",
       {[](const BandChoice& c) { return Num(c.Set.QrnPerMinute); },
        [](BandChoice& c, double v) { c.Set.QrnPerMinute = v; }, kMinQrnPerMinute,
        kMaxQrnPerMinute}},
      {"fist",
       {[](const BandChoice& c) { return Num(c.FistOn); },
        [](BandChoice& c, double v) { c.FistOn = v != 0; }, 0, 1}},
      {"fist-pct",
       {[](const BandChoice& c) { return Num(c.Set.FistSet.JitterPct); },
        [](BandChoice& c, double v) { c.Set.FistSet.JitterPct = static_cast<int>(v); }, 0,
        kMaxJitterPct}},
      {"bug",
       {[](const BandChoice& c) { return Num(c.Set.FistSet.Bug); },
        [](BandChoice& c, double v) { c.Set.FistSet.Bug = v != 0; }, 0, 1}},
  };
  return fields;
}

}  // namespace

std::string ChoiceSetting(const BandChoice& c) {
  std::string out;
  for (const auto& [key, field] : Fields())
    out += (out.empty() ? "" : ";") + key + "=" + field.Get(c);
  return out;
}

std::string ConditionsSetting(const Conditions& c) {
  BandChoice choice;
  choice.Set = c;
  // Conditions has no switch for the fist, so it is derived from the values: 0 % without a bug
  // gives fist=0.
  choice.FistOn = c.FistSet.On();
  // The seed bypasses the table because a double cannot hold every 64-bit number above 2^53.
  // ChoiceOfSetting skips its key as unknown.
  return ChoiceSetting(choice) + ";seed=" + std::to_string(c.Seed);
}

BandChoice ChoiceOfSetting(std::string_view text) {
  BandChoice c;
  while (!text.empty()) {
    const std::size_t end = std::min(text.find(';'), text.size());
    const std::string_view pair = text.substr(0, end);
    // The last pair has no ";" behind it: end is then the size of the text, and the limit keeps
    // the step within it.
    text.remove_prefix(std::min(end + 1, text.size()));
    const std::size_t eq = pair.find('=');
    if (eq == std::string_view::npos) continue;
    const auto it = Fields().find(pair.substr(0, eq));
    if (it == Fields().end()) continue;
    const std::string_view value = pair.substr(eq + 1);
    double v = 0;
    const auto r = std::from_chars(value.data(), value.data() + value.size(), v);
    // Reading stops at the first character that does not fit, so the pointer test turns away
    // "12x". "nan" is read as a number and would pass both range comparisons, hence isfinite.
    if (value.empty() || r.ec != std::errc() || r.ptr != value.data() + value.size() ||
        !std::isfinite(v) || v < it->second.Lo || v > it->second.Hi)
      continue;
    // When a key comes twice, the later valid value wins.
    it->second.Put(c, v);
  }
  return c;
}

}  // namespace velu::band
