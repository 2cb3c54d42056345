#pragma once

#include <string>
#include <string_view>

#include "sending/sendstate.h"

namespace velu::sending {

// The choices as one setting of the log, "mode=a;straight=32:0;dit=…;dah=…;exercise=…;source=…",
// and back. What a setting lacks or holds out of range stays as the default has it.
std::string SendChoiceSetting(const SendChoice& c);
SendChoice SendChoiceOfSetting(std::string_view setting);

// The pairs of paddle keys the window offers; the first is the default.
struct PaddlePair {
  KeyBinding Dit;
  KeyBinding Dah;
};
inline constexpr PaddlePair kPaddlePairs[] = {
    {{kKeyControl, kNativeControlLeft}, {kKeyControl, kNativeControlRight}},
    {{kKeyBracketLeft, 0}, {kKeyBracketRight, 0}},
    {{kKeyComma, 0}, {kKeyPeriod, 0}},
};

}  // namespace velu::sending
