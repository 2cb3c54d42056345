#pragma once

#include <optional>
#include <string>
#include <vector>

namespace velu {

// How long after a character is started its first sample reaches the desktop's sound server.
// The device asks for one period of samples ahead of time, so the latency has to hold one
// period and the scheduling jitter of the audio thread; a machine that cannot hold it steps
// the latency up for the rest of the session.
inline constexpr int kDefaultLatencyMs = 11;
inline constexpr int kMinLatencyMs = 3;
inline constexpr int kMaxLatencyMs = 250;

// The latency the learner asked for, in ms: "--latency-ms MS" or "--latency-ms=MS", else the
// environment's VELU_LATENCY_MS (env may be null); none when neither is given. A value that is
// not a whole number of ms within kMinLatencyMs..kMaxLatencyMs throws with a message.
std::optional<int> LatencyMsChoice(const std::vector<std::string>& args, const char* env);

// Frames per device period for a latency: the largest multiple of 32 whose period leaves 2 ms
// of the latency for the audio thread's jitter, within 32..256 frames (beyond that the done
// report comes too late for the gap at the fastest speed). For a driver that times itself by
// sleeping, the period is what keeps the stream whole on a busy machine.
int PeriodFramesFor(int latencyUs);

// A sound server asks for the shortest period: a key waits for the next period before it is
// rendered, and what keeps the stream whole is the server's buffer, not the period.
inline constexpr int kServerPeriodFrames = 32;

// A sound server is asked to buffer the period and this much more for us [us], so that a
// delay of its own on a busy machine does not let it run dry. It asks for samples only when
// it has room for a whole period, and on a machine with more work than cores its (not
// real-time) main thread is late by 10 ms and more now and then; a server that ran dry gets
// more for the session. More from the start would delay every key and the sidetone.
inline constexpr int kServerSlackUs = 9'000;
inline constexpr int kMaxServerSlackUs = 40'000;

// The server's buffer [ms] for a period and a slack: both, rounded up to whole ms.
int ServerBufferMsFor(int periodFrames, int slackUs);

// The slack after the server ran dry: half as much again, at least 3 ms more, at most the
// largest.
int SteppedServerSlackUs(int slackUs);

// The latency after an underrun: half as much again, at least 3 ms more, at most the largest.
int SteppedLatencyUs(int latencyUs);

}  // namespace velu
