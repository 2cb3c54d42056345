#include <QApplication>
#include <QFont>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>

#include "app/aunit.h"
#include "platform/qtdialogs.h"
#include "platform/sdlwave.h"
#include "platform/steadyclock.h"
#include "platform/virtualwave.h"

namespace {

// The sound back end: "sdl" (the default), "virtual" (plays nothing, timed on the clock) or
// "wav:FILE" (as virtual, and the stream it played is written to FILE at the end).
std::string AudioChoice(int argc, char** argv) {
  std::string choice;
  if (const char* env = std::getenv("VELU_AUDIO")) choice = env;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--audio") == 0 && i + 1 < argc)
      choice = argv[++i];
    else if (std::strncmp(argv[i], "--audio=", 8) == 0)
      choice = argv[i] + 8;
  }
  return choice.empty() ? "sdl" : choice;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  // The layout's pixel sizes are those of the classic dialog font; Liberation Sans has its
  // metrics, DejaVu Sans would overflow the fixed captions.
  QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));

  velu::SteadyClock clock;
  velu::QtDialogs dialogs;
  clock.OnError = [&dialogs](const std::string& text) { dialogs.ShowMessage(text); };

  const std::string audio = AudioChoice(argc, argv);
  std::string wavOut;
  std::unique_ptr<velu::WaveDevice> wave;
  velu::VirtualWaveDevice* virtualWave = nullptr;
  if (audio == "virtual" || audio.rfind("wav:", 0) == 0) {
    auto v = std::make_unique<velu::VirtualWaveDevice>(clock);
    virtualWave = v.get();
    wave = std::move(v);
    if (audio.rfind("wav:", 0) == 0) wavOut = audio.substr(4);
  } else {
    wave = std::make_unique<velu::SdlWaveDevice>(clock);
  }

  int rc = 0;
  {
    velu::TAForm form(velu::Platform{clock, *wave, dialogs});
    dialogs.Parent = &form;
    form.show();
    rc = app.exec();
    dialogs.Parent = nullptr;
  }
  if (virtualWave && !wavOut.empty()) virtualWave->SaveStream(wavOut);
  return rc;
}
