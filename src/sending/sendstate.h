#pragma once

#include <cstdint>

namespace velu::sending {

// A key of the computer keyboard as the sending window knows it: the toolkit's key code, and
// for a key that stands on both sides of the keyboard (Ctrl, Shift, Alt) the platform's own
// code of the side; 0 where either side will do.
struct KeyBinding {
  int Key = 0;
  std::uint32_t Native = 0;
  bool operator==(const KeyBinding&) const = default;
};

// The toolkit's key codes and the platform's codes of the two Ctrl keys that the defaults use.
inline constexpr int kKeySpace = 0x20;
inline constexpr int kKeyControl = 0x01000021;
inline constexpr int kKeyBracketLeft = 0x5b;
inline constexpr int kKeyBracketRight = 0x5d;
inline constexpr int kKeyComma = 0x2c;
inline constexpr int kKeyPeriod = 0x2e;
inline constexpr std::uint32_t kNativeControlLeft = 0xffe3;
inline constexpr std::uint32_t kNativeControlRight = 0xffe4;

enum class KeyMode { Straight, SqueezeA, SqueezeB };
enum class SendExercise { Frei, Vorgabe, Echo };
// Where "Vorgabe" and "Echo" take what is to be sent from.
enum class TargetSource { Groups, Text };

// The learner's choices in the sending window, kept with the log's settings.
struct SendChoice {
  KeyMode Mode = KeyMode::Straight;
  KeyBinding Straight{kKeySpace, 0};
  KeyBinding Dit{kKeyControl, kNativeControlLeft};
  KeyBinding Dah{kKeyControl, kNativeControlRight};
  SendExercise Exercise = SendExercise::Frei;
  TargetSource Source = TargetSource::Groups;
  bool operator==(const SendChoice&) const = default;
};

}  // namespace velu::sending
