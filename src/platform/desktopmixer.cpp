#include "platform/desktopmixer.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <cstdlib>

namespace velu {

std::vector<MixerCommand> MixerCandidates(const std::string& desktop) {
  auto has = [&desktop](const char* name) { return desktop.find(name) != std::string::npos; };
  std::vector<MixerCommand> c;
  if (has("GNOME") || has("Unity") || has("Budgie"))
    c.push_back({"gnome-control-center", {"sound"}});
  if (has("KDE")) {
    c.push_back({"systemsettings", {"kcm_pulseaudio"}});
    c.push_back({"systemsettings5", {"kcm_pulseaudio"}});
  }
  if (has("MATE")) c.push_back({"mate-volume-control", {}});
  c.push_back({"pavucontrol", {}});
  c.push_back({"pavucontrol-qt", {}});
  return c;
}

std::optional<MixerCommand> ChooseMixer(
    const std::vector<MixerCommand>& candidates,
    const std::function<bool(const std::string&)>& isInstalled) {
  for (const MixerCommand& c : candidates)
    if (isInstalled(c.Program)) return c;
  return std::nullopt;
}

namespace {

std::optional<MixerCommand> FindDesktopMixer() {
  const char* desktop = std::getenv("XDG_CURRENT_DESKTOP");
  return ChooseMixer(MixerCandidates(desktop ? desktop : ""), [](const std::string& program) {
    return !QStandardPaths::findExecutable(QString::fromStdString(program)).isEmpty();
  });
}

}  // namespace

DesktopMixer::DesktopMixer() : DesktopMixer(FindDesktopMixer()) {}

DesktopMixer::DesktopMixer(std::optional<MixerCommand> command) : command_(std::move(command)) {}

DesktopMixer::~DesktopMixer() { CloseOwn(); }

void DesktopMixer::Open() {
  if (!command_ || (process_ && process_->state() != QProcess::NotRunning)) return;
  process_ = std::make_unique<QProcess>();
  QStringList args;
  for (const std::string& a : command_->Arguments) args << QString::fromStdString(a);
  // The program is one of the fixed candidates, started directly (no shell); a failed start
  // is not reported, the button simply opens nothing.
  process_->start(QString::fromStdString(command_->Program), args);
}

void DesktopMixer::CloseOwn() {
  if (!process_ || process_->state() == QProcess::NotRunning) return;
  process_->terminate();
  if (!process_->waitForFinished(2000)) process_->kill();
  process_->waitForFinished(1000);
}

}  // namespace velu
