/*
 * Turns a requested latency into checked milliseconds and does the arithmetic for buffer sizes and
 * growing margins. LatencyMsChoice picks the text, from the option or else the variable, and
 * ParseLatencyMs throws if it is unusable. The other functions keep no state and work from
 * microseconds or frames.
 */
#include "sound/latency.h"

#include <algorithm>
#include <cstdint>
#include <stdexcept>

#include "messages/usertext.h"
#include "sound/wavedevice.h"

namespace velu {

namespace {

// source: the option or the variable the text came from, named in the message.
int ParseLatencyMs(const std::string& text, const std::string& source) {
  int ms = 0;
  // At most four digits keep ms below 10000, so it cannot overflow.
  bool digits = !text.empty() && text.size() <= 4;
  for (const char c : text) {
    if (c < '0' || c > '9') digits = false;
    if (digits) ms = ms * 10 + (c - '0');
  }
  if (!digits || ms < kMinLatencyMs || ms > kMaxLatencyMs)
    throw std::runtime_error(
        Compose(VELU_TR_NOOP("Die Latenz \"%1\" (%2) ist keine ganze Zahl von %3 bis %4 ms."),
                {text, source, std::to_string(kMinLatencyMs), std::to_string(kMaxLatencyMs)}));
  return ms;
}

}  // namespace

std::optional<int> LatencyMsChoice(const std::vector<std::string>& args, const char* env) {
  const std::string option = "--latency-ms";
  std::optional<std::string> text;
  std::string source = "VELU_LATENCY_MS";
  if (env) text = env;
  // A later option replaces an earlier one and the variable's text, which then goes unchecked.
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == option) {
      if (i + 1 >= args.size()) throw std::runtime_error("--latency-ms erwartet eine Zahl (ms).");
      text = args[++i];
      source = option;
    } else if (args[i].rfind(option + "=", 0) == 0) {
      text = args[i].substr(option.size() + 1);
      source = option;
    }
  }
  if (!text) return std::nullopt;
  return ParseLatencyMs(*text, source);
}

int PeriodFramesFor(int latencyUs) {
  const std::int64_t budgetFrames =
      (static_cast<std::int64_t>(latencyUs) - 2'000) * kSampleRate / 1'000'000;
  // Rounds down to blocks of 32: 200 frames become 192, 300 are capped at 256, a negative budget
  // gives 32.
  return static_cast<int>(std::clamp<std::int64_t>(budgetFrames / 32 * 32, 32, 256));
}

int ServerBufferMsFor(int periodFrames, int slackUs) {
  const std::int64_t us =
      static_cast<std::int64_t>(periodFrames) * 1'000'000 / kSampleRate + slackUs;
  // Rounds up, so 12001 µs become 13 ms.
  return static_cast<int>((us + 999) / 1'000);
}

namespace {

// Half as much again, at least 3 ms, at most capUs: the one rule by which a margin grows.
int SteppedUs(int us, int capUs) { return std::min(us + std::max(us / 2, 3'000), capUs); }

}  // namespace

// 4000 µs grow by the minimum to 7000, 10000 by half to 15000, unless the cap is lower.
int SteppedServerSlackUs(int slackUs) { return SteppedUs(slackUs, kMaxServerSlackUs); }

int SteppedLatencyUs(int latencyUs) { return SteppedUs(latencyUs, kMaxLatencyMs * 1000); }

}  // namespace velu
