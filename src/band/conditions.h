#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The band conditions as chosen: plain settings, no logic, so the window's state and the export
// can hold them without the sources.
namespace velu::band {

// A second station near the wanted one.
struct QrmSettings {
  double LevelDb = -6;  // its tone against the wanted one's
  int OffsetHz = 0;  // its pitch against the wanted one's, ±50 to ±600; 0: drawn anew each time
  int Speed = 0;     // [characters per minute]; 0: drawn anew each time, 50 to 150
  // What it sends, one line at a time in pattern notation (see LineSchedule): calls, CQ, QSO
  // lines. Without lines the station stays silent.
  std::vector<std::string> Lines;
};

inline constexpr int kQrmMinOffsetHz = 50;
inline constexpr int kQrmMaxOffsetHz = 600;

// A human fist. Each mark and each space is lengthened or shortened by a normal deviation of
// JitterPct % of a dit (cut at three deviations, never below a quarter dit). A bug makes the
// dits and the space after each dit itself, exactly; the dahs are keyed by hand, a third longer.
struct Fist {
  int JitterPct = 0;  // [% of a dit]
  bool Bug = false;

  bool On() const { return JitterPct > 0 || Bug; }
};

inline constexpr double kBugDahStretch = 4.0 / 3.0;

// The band conditions a run is copied under; each is off unless chosen.
struct Conditions {
  bool Noise = false;
  double SnrDb = 10;  // +30 to -10

  bool Qsb = false;
  double QsbDepthDb = 10;
  double QsbRateHz = 0.2;  // 0.05 to 1

  bool Qrm = false;
  QrmSettings QrmSet;

  bool Qrn = false;
  double QrnPerMinute = 10;

  // The fist works on the wanted signal's keying (Jitter), before it sounds, not in the mix.
  Fist FistSet;

  std::uint64_t Seed = 1;

  // Whether anything is added to the wanted signal, so that the level control is needed.
  bool AddsSources() const { return Noise || Qrm || Qrn; }
  bool AnyOn() const { return AddsSources() || Qsb || FistSet.On(); }
};

// The band conditions as chosen under "Übung", "Bandbedingungen…": each condition's check box
// and values, the values kept also while a box is unchecked.
struct BandChoice {
  Conditions Set;  // the fist's values in Set.FistSet are kept while FistOn is off
  bool FistOn = false;

  BandChoice() { Set.FistSet = Fist{10, false}; }
  // The conditions in force: what the export, and the sound, apply.
  Conditions Applied() const {
    Conditions c = Set;
    if (!FistOn) c.FistSet = Fist{};
    return c;
  }
};

}  // namespace velu::band
