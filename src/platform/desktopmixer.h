#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/volumecontrol.h"

class QProcess;

namespace velu {

// A volume control program: the executable and its arguments.
struct MixerCommand {
  std::string Program;
  std::vector<std::string> Arguments;
};

// The volume control programs to try, the desktop's own sound settings first (desktop is
// XDG_CURRENT_DESKTOP, e.g. "GNOME" or "ubuntu:GNOME"), then the PulseAudio/PipeWire volume
// controls that work under any desktop.
std::vector<MixerCommand> MixerCandidates(const std::string& desktop);

// The first candidate whose program isInstalled finds, or nothing.
std::optional<MixerCommand> ChooseMixer(const std::vector<MixerCommand>& candidates,
                                        const std::function<bool(const std::string&)>& isInstalled);

// The volume control of this desktop, started as a child process of ours.
class DesktopMixer : public VolumeControl {
 public:
  // Chooses the program from the candidates of XDG_CURRENT_DESKTOP found on PATH.
  DesktopMixer();
  explicit DesktopMixer(std::optional<MixerCommand> command);
  ~DesktopMixer() override;
  bool Available() const override { return command_.has_value(); }
  void Open() override;
  void CloseOwn() override;

 private:
  std::optional<MixerCommand> command_;
  std::unique_ptr<QProcess> process_;
};

}  // namespace velu
