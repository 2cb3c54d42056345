/*
 * Drives the wave device for the signal buffer and mirrors its state in WaveOpened, WavePrepared
 * and WavePlaying. A sound goes through open, prepare and write, and CloseWaveOut() undoes these
 * in reverse. Open, prepare, unprepare and write report failures through Check(), which stores the
 * result and shows a message. PlayWavFile() runs the whole chain for a file, whose samples replace
 * what SignalBuf held.
 */
#include "sound/waveout.h"

#include <cstdio>
#include <filesystem>
#include <memory>

#include "messages/usertext.h"

namespace velu::sound {

namespace {

// Keeps the result of a device call; a failure shows the device's own text after what the
// program was doing, so the learner knows which step failed.
bool Check(WaveOut& W, int result, const char* what) {
  W.WaveResult = result;
  if (result == kWaveOk) return true;
  W.WaveErrorText = W.Device.ErrorText(result).substr(0, 128);
  W.Dlg.ShowMessage(Compose("%1%2", {what, W.WaveErrorText}));
  return false;
}

bool OpenWith(WaveOut& W, const WaveFormat& format, WaveDevice::DoneHandler window) {
  W.WaveOpened = Check(W, W.Device.Open(format, std::move(window)), kOpenFailed);
  return W.WaveOpened;
}

}  // namespace

bool OpenWaveOut(WaveOut& W, WaveDevice::DoneHandler window) {
  return OpenWith(W, kMorseFormat, std::move(window));
}

bool PrepareSignal(WaveOut& W) {
  // A buffer still prepared from the sound before is released first.
  if (W.WavePrepared) W.WavePrepared = UnprepareSignal(W);
  W.WavePrepared =
      Check(W, W.Device.Prepare(W.Sig.SignalBuf.data(), static_cast<std::size_t>(W.Sig.SignalLen)),
            kPrepareFailed);
  return W.WavePrepared;
}

bool UnprepareSignal(WaveOut& W) {
  if (W.WavePrepared && Check(W, W.Device.Unprepare(), kUnprepareFailed)) W.WavePrepared = false;
  // The return value is the flag, not success: false means the buffer is free, true that the
  // device refused to release it.
  return W.WavePrepared;
}

bool WriteSignal(WaveOut& W) {
  W.WavePlaying = Check(W, W.Device.Write(), kWriteFailed);
  return W.WavePlaying;
}

bool ResetWaveOut(WaveOut& W) {
  if (W.WavePlaying) {
    // A failed reset is only stored, without a message, and the sound counts as stopped either
    // way.
    W.WaveResult = W.Device.Reset();
    W.WavePlaying = false;
  }
  return W.WavePlaying;
}

void CloseWaveOut(WaveOut& W) {
  // The order matters, since a device that still plays refuses both Unprepare and Close. With
  // nothing open the call does no harm: the result of Close is ignored.
  if (W.WavePlaying) ResetWaveOut(W);
  if (W.WavePrepared) UnprepareSignal(W);
  W.Device.Close();
  W.WaveOpened = false;
}

bool ReadWavFile(WaveOut& W, const std::string& path) {
  std::unique_ptr<FILE, int (*)(FILE*)> f(std::fopen(path.c_str(), "rb"), std::fclose);
  if (!f) return false;
  WavHeaderRec header;
  if (std::fread(header.Bytes.data(), 1, kWavHeaderBytes, f.get()) != kWavHeaderBytes) return false;
  // Taken over only once complete, so a file too short for a header leaves the earlier WavHeader
  // in place.
  W.WavHeader = header;
  // The length comes from the file and may be any number, so the buffer's size limits it. If the
  // header promises 5000 bytes and 3000 follow, SignalLen becomes 3000.
  const std::size_t want = std::min<std::size_t>(header.DataLength(), kSignalBufBytes);
  const std::size_t got = std::fread(W.Sig.SignalBuf.data(), 1, want, f.get());
  W.Sig.SignalLen = static_cast<int>(got);
  return true;
}

bool PlayableWavFormat(const WaveFormat& f) {
  return f.FormatTag == 1 && f.SamplesPerSec >= kMinWavRate && f.SamplesPerSec <= kMaxWavRate &&
         (f.Channels == 1 || f.Channels == 2) && (f.BitsPerSample == 8 || f.BitsPerSample == 16);
}

namespace {

void RefuseFormat(WaveOut& W, const std::string& path) {
  // insert() reports false for a path already in the set, which keeps a file played repeatedly
  // from showing the message each time.
  if (!W.RefusedFiles.insert(path).second) return;
  const WaveFormat f = W.WavHeader.Format();
  W.Dlg.ShowMessage(
      Compose(VELU_TR_NOOP(
                  "Die Sprachdatei \"%1\" wird nicht gespielt: ihr Format (%2 Hz, %3 Kanäle, %4 "
                  "Bit) liegt außerhalb von %5 bis %6 Hz, 1 oder 2 Kanälen und 8 oder 16 Bit PCM."),
              {std::filesystem::path(path).filename().string(), std::to_string(f.SamplesPerSec),
               std::to_string(f.Channels), std::to_string(f.BitsPerSample),
               std::to_string(kMinWavRate), std::to_string(kMaxWavRate)}));
}

}  // namespace

bool PlayWavFile(WaveOut& W, const std::string& path, WaveDevice::DoneHandler window) {
  if (path.empty() || !ReadWavFile(W, path)) return false;
  if (!PlayableWavFormat(W.WavHeader.Format())) {
    RefuseFormat(W, path);
    return false;
  }
  const int len = W.Sig.SignalLen;
  OpenWith(W, W.WavHeader.Format(), std::move(window));
  // PrepareSignal() takes its length from SignalLen, so the count read from the file is set again
  // after the open.
  W.Sig.SignalLen = len;
  if (W.WaveOpened) PrepareSignal(W);
  if (W.WavePrepared) WriteSignal(W);
  // Nothing was written: the device is closed again, so the next sound tries afresh.
  if (!W.WavePlaying) CloseWaveOut(W);
  return W.WavePlaying;
}

}  // namespace velu::sound
