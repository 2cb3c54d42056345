#pragma once

#include <array>
#include <cstdint>
#include <set>
#include <string>

#include "messages/usertext.h"
#include "services/dialogs.h"
#include "sound/signal.h"
#include "sound/soundstate.h"
#include "sound/wavedevice.h"

namespace velu::sound {

// What a failing device call was doing; the message names it before the device's own text.
inline constexpr const char* kOpenFailed =
    VELU_TR_NOOP("Das Wiedergabegerät ließ sich nicht öffnen: ");
inline constexpr const char* kPrepareFailed =
    VELU_TR_NOOP("Der Klang ließ sich nicht für die Wiedergabe vorbereiten: ");
inline constexpr const char* kUnprepareFailed =
    VELU_TR_NOOP("Der Klangpuffer ließ sich nicht freigeben: ");
inline constexpr const char* kWriteFailed = VELU_TR_NOOP("Der Klang ließ sich nicht abspielen: ");

// The formats a spoken file is played in: PCM at 4000 to 192000 samples per second, mono or
// stereo, 8 or 16 bits. Anything else is a damaged or hostile header: at 1 Hz a few bytes
// would sound for minutes.
inline constexpr std::uint32_t kMinWavRate = 4000;    // [samples/s]
inline constexpr std::uint32_t kMaxWavRate = 192000;  // [samples/s]
bool PlayableWavFormat(const WaveFormat& f);

bool OpenWaveOut(WaveOut& W, WaveDevice::DoneHandler window);
bool PrepareSignal(WaveOut& W);
bool UnprepareSignal(WaveOut& W);
bool WriteSignal(WaveOut& W);
bool ResetWaveOut(WaveOut& W);
void CloseWaveOut(WaveOut& W);

// Reads a .wav file into WavHeader and SignalBuf. False when the file cannot be opened or holds
// no whole header. Data beyond SignalBuf is cut; a file shorter than its header says gives
// the samples it holds.
bool ReadWavFile(WaveOut& W, const std::string& path);
// Reads and plays a .wav file in its own format; returns WavePlaying. A file in a format that
// is not played is refused with a message, once per file; when nothing could be written the
// device is closed again.
bool PlayWavFile(WaveOut& W, const std::string& path, WaveDevice::DoneHandler window);

}  // namespace velu::sound
