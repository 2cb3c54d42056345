/*
 * Guards the order of calls on a wave device: Open, Prepare, Write, then Done or Reset before
 * Unprepare and Close. Each call checks the flags and asks the back end's hook where one exists. A
 * flag that marks progress is set only after the hook succeeded, so a refused call leaves the
 * state as it was.
 */
#include "sound/wavedevice.h"

#include <utility>

#include "messages/usertext.h"

namespace velu {

std::string WaveErrorText(int code) {
  switch (code) {
    case kWaveOk:
      return "Kein Fehler.";
    case kWaveNotOpen:
      return VELU_TR_NOOP("Das Wiedergabegerät ist nicht geöffnet.");
    case kWaveNotPrepared:
      return VELU_TR_NOOP("Der Puffer ist nicht vorbereitet.");
    case kWaveStillPlaying:
      return VELU_TR_NOOP("Das Wiedergabegerät spielt noch.");
    case kWaveBadFormat:
      return VELU_TR_NOOP("Das Wiedergabegerät kann dieses Format nicht spielen.");
    case kWaveNoDevice:
      return VELU_TR_NOOP("Kein Wiedergabegerät vorhanden.");
    case kWaveAlreadyOpen:
      return VELU_TR_NOOP("Das Wiedergabegerät ist schon geöffnet.");
  }
  return "Unbekannter Fehler " + std::to_string(code) + ".";
}

int WaveDeviceContract::Open(const WaveFormat& format, DoneHandler onDone) {
  // A missing device is reported even when this one is already open.
  if (const int e = Unavailable()) return e;
  if (open_) return kWaveAlreadyOpen;
  if (const int e = Opening(format)) return e;
  open_ = true;
  format_ = format;
  onDone_ = std::move(onDone);
  return kWaveOk;
}

int WaveDeviceContract::Prepare(const std::uint8_t* data, std::size_t bytes) {
  if (!open_) return kWaveNotOpen;
  if (const int e = Preparing()) return e;
  if (playing_) return kWaveStillPlaying;
  // Only the pointer is kept, and Write() hands it on. Preparing again without Unprepare()
  // replaces the buffer.
  data_ = data;
  bytes_ = bytes;
  prepared_ = true;
  return kWaveOk;
}

int WaveDeviceContract::Unprepare() {
  if (!open_) return kWaveNotOpen;
  if (playing_) return kWaveStillPlaying;
  prepared_ = false;
  return kWaveOk;
}

int WaveDeviceContract::Write() {
  if (!open_) return kWaveNotOpen;
  if (!prepared_) return kWaveNotPrepared;
  if (playing_) return kWaveStillPlaying;
  if (const int e = Starting(data_, bytes_)) return e;
  // prepared_ stays set, so the same buffer can be written again once it has ended.
  playing_ = true;
  return kWaveOk;
}

int WaveDeviceContract::Reset() {
  if (!open_) return kWaveNotOpen;
  const bool wasPlaying = std::exchange(playing_, false);
  // The hook runs even when nothing plays. The handler is not called for a buffer cut off here.
  Stopping(wasPlaying);
  return kWaveOk;
}

int WaveDeviceContract::Close() {
  if (!open_) return kWaveNotOpen;
  if (playing_) return kWaveStillPlaying;
  open_ = false;
  prepared_ = false;
  onDone_ = nullptr;
  Closing();
  return kWaveOk;
}

void WaveDeviceContract::Done() {
  // Cleared before the handler runs, so the handler can already write the next buffer or close the
  // device.
  playing_ = false;
  Ended();
  // The handler may close the device, which drops onDone_ while it runs.
  const DoneHandler handler = onDone_;
  if (handler) handler();
}

}  // namespace velu
