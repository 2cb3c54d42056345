#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <set>
#include <string>

#include "services/dialogs.h"
#include "sound/pcm.h"
#include "sound/wavedevice.h"

namespace velu::sound {

inline constexpr int kDitBufBytes = 5000;
inline constexpr int kDahBufBytes = 20000;

// The two prepared elements every Morse character is assembled from.
struct Elements {
  std::array<std::uint8_t, kDitBufBytes> DitBuf{};
  std::array<std::uint8_t, kDahBufBytes> DahBuf{};
  int DitLen = 0;  // [samples]
  int DahLen = 0;  // [samples]
};

// Results read aloud and the Morse sounds take turns on one line, so that no text is heard over
// a character: a text waits for the sound that plays (until its done report, and the spoken
// file queued after it), and while a text is read the next Morse sound waits for its end.
struct SpeechLine {
  std::deque<std::string> Waiting;  // UTF-8, in the order they came
  bool Speaking = false;
};

// Texts that come faster than they are read are dropped from the oldest on beyond this many.
inline constexpr std::size_t kSpeechWaitingMax = 8;

inline constexpr int kSignalBufBytes = 100001;

// The one sound being played: an assembled character or the data of a .wav file.
struct Signal {
  std::array<std::uint8_t, kSignalBufBytes> SignalBuf{};
  int SignalLen = 0;  // [bytes]
};

inline constexpr int kWavHeaderBytes = 44;

// The canonical header of a .wav file; fields little-endian, chunk tags not checked.
struct WavHeaderRec {
  std::array<std::uint8_t, kWavHeaderBytes> Bytes{};

  std::uint16_t U16(int at) const { return Bytes[at] | (Bytes[at + 1] << 8); }
  std::uint32_t U32(int at) const {
    return Bytes[at] | (Bytes[at + 1] << 8) | (Bytes[at + 2] << 16) |
           (static_cast<std::uint32_t>(Bytes[at + 3]) << 24);
  }
  WaveFormat Format() const {
    return WaveFormat{U16(20), U16(22), U32(24), U32(28), U16(32), U16(34)};
  }
  std::uint32_t DataLength() const { return U32(40); }
};

// The sound module's wave output: one device, one prepared buffer, one sound at a time.
struct WaveOut {
  WaveOut(WaveDevice& device, Dialogs& dialogs) : Device(device), Dlg(dialogs) {}

  WaveDevice& Device;
  Dialogs& Dlg;
  Signal Sig;
  int WaveResult = 0;
  std::string WaveErrorText;
  bool WaveOpened = false;
  bool WavePrepared = false;
  bool WavePlaying = false;
  WavHeaderRec WavHeader;
  std::set<std::string> RefusedFiles;  // spoken files whose format was refused once
};

}  // namespace velu::sound

namespace velu {

class TMorseButton;

// Tone and tempo settings; the tone period is TonTB's position and the tone form SinCB's state.
struct ToneState {
  int Speed = DefaultTone::Speed;      // [characters per minute] 25..150
  int Ratio = DefaultTone::Ratio;      // dah/dit [tenths] 30..45
  int Spacing = DefaultTone::Spacing;  // [tenths] 10..60
  int Attack = DefaultTone::Attack;    // [ms] 1..11
  int Norm = DefaultTone::Norm;        // 0 "Paris", 1 "Codex", 2 "Real"
};

struct PlaybackState {
  int PlayMs = 0;              // nominal duration of the last character signal
  std::int64_t PlayStart = 0;  // [ms] tick count taken just before a run plays a character
  std::int64_t DoneTick = 0;   // [ms] tick count of the last done report
  int GapMs = 0;
  std::string WavName;                 // spoken file to play after the Morse signal
  std::set<std::string> RefusedNames;  // spoken-file names already refused
  bool KeyLatch = false;
  int LastKey = 0;
  std::string KeyChar;
  int KeyIndex = 0;
  // While idle: keys let go while a sound or the gap after it lasts, played in turn; the
  // earliest start of the next key; the clock callback that plays the next one.
  std::deque<TMorseButton*> KeyQueue;
  std::int64_t KeyFreeMs = 0;  // [ms]
  std::uint64_t KeyTimerId = 0;
  bool KeyTimerArmed = false;
};

}  // namespace velu
