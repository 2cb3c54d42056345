#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFont>
#include <QIcon>
#include <QLocale>
#include <QTimer>
#include <QTranslator>
#include <atomic>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/abt.h"
#include "app/aunit.h"
#include "app/cmdline.h"
#include "app/ldlg.h"
#include "app/product.h"
#include "app/uilanguages.h"
#include "export/command.h"
#include "export/qtprogress.h"
#include "files/datadir.h"
#include "messages/errors.h"
#include "messages/uilanguage.h"
#include "platform/desktopmixer.h"
#include "platform/desktopshell.h"
#include "platform/helpwindow.h"
#include "platform/qtdialogs.h"
#include "platform/qtspeech.h"
#include "platform/qttranslations.h"
#include "platform/quitsignals.h"
#include "platform/sdlwave.h"
#include "platform/steadyclock.h"
#include "platform/translate.h"
#include "platform/uitranslation.h"
#include "sending/sendwindow.h"
#include "services/keyboardlayout.h"
#include "sound/latency.h"
#include "sound/virtualwave.h"

namespace {

// The sound back end: "sdl" (the default), "virtual" (plays nothing, timed on the clock) or
// "wav:FILE" (as virtual, and the stream it played is written to FILE at the end).
std::string AudioChoice(const std::vector<std::string>& args) {
  std::string choice;
  if (const char* env = std::getenv("VELU_AUDIO")) choice = env;
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--audio" && i + 1 < args.size())
      choice = args[++i];
    else if (args[i].rfind("--audio=", 0) == 0)
      choice = args[i].substr(8);
  }
  return choice.empty() ? "sdl" : choice;
}

// The shipped data lies beside the program in the build tree, under share/ when installed.
std::filesystem::path ShippedData() {
  const std::filesystem::path exeDir = QCoreApplication::applicationDirPath().toStdString();
  if (std::filesystem::exists(exeDir / "data")) return exeDir / "data";
  return exeDir.parent_path() / "share" / "velu-mtk" / "data";
}

std::atomic<bool> exportCancelled{false};

// "velu-mtk export ...": the audio file is written without a window, also where there is no
// display; Ctrl+C cancels it.
int ExportCommand(const std::vector<std::string>& args) {
  try {
    const velu::audioexport::ExportOptions options = velu::ExportArgs(args);
    const velu::DataDir data(velu::ChooseDataDir(
        velu::DataDirSourcesFromEnvironment(velu::DataDirArgument(args), ShippedData())));
    std::signal(SIGINT, [](int) { exportCancelled = true; });
    std::signal(SIGTERM, [](int) { exportCancelled = true; });
    return velu::audioexport::RunExport(
        options, data, std::cout, std::cerr, exportCancelled, ::isatty(STDERR_FILENO) != 0,
        [](const std::string& german) { return velu::UserText(german).toStdString(); });
  } catch (const std::exception& e) {
    std::cerr << velu::UserText(e.what()).toStdString() << "\n";
    return 2;
  }
}

// Installs the interface language chosen by the command line, the kept menu choice and the
// desktop. Throws VeluError when --ui-language names a language without a translation.
void InstallUiLanguage(velu::UiTranslation& ui, const std::vector<std::string>& args,
                       const std::optional<std::string>& kept) {
  const std::string code =
      velu::ChooseUiLanguage(velu::UiLanguageArgument(args), kept,
                             velu::DesktopLocaleFromEnvironment(), velu::AvailableUiLanguages());
  if (code != ui.Code()) ui.Install(code, velu::UiTranslationFile(code));
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv, argv + argc);
  // --help, --version and the export print and end without a window, also where there is no
  // display.
  const std::optional<velu::InfoRequest> info = velu::AskedForInfo(args);
  if (info || velu::IsExportCommand(args)) {
    QCoreApplication core(argc, argv);
    velu::UiTranslation ui;
    try {
      InstallUiLanguage(ui, args, std::nullopt);
    } catch (const std::exception& e) {
      std::cerr << velu::UserText(e.what()).toStdString() << "\n";
      return 2;
    }
    if (!info) return ExportCommand(args);
    std::cout << velu::UserText(velu::InfoText(*info, ShippedData())).toStdString();
    return 0;
  }
  QApplication app(argc, argv);
  // The interface speaks the desktop's language where there is a translation for it, else
  // German, and so do Qt's own buttons and dialogs where the system has their catalogue;
  // without it they stay in Qt's English. The menu's choice, kept in the data directory, counts
  // once that is known.
  velu::UiTranslation ui;
  std::optional<std::string> uiRefusal;
  try {
    InstallUiLanguage(ui, args, std::nullopt);
  } catch (const std::exception& e) {
    uiRefusal = e.what();
    ui.Install(velu::kSourceUiLanguage, QString());
  }
  QGuiApplication::setDesktopFileName(QString::fromLatin1(velu::kAppId));
  QApplication::setWindowIcon(QIcon::fromTheme(QString::fromLatin1(velu::kAppId)));

  velu::SteadyClock clock;
  velu::QtDialogs dialogs;
  clock.OnError = [&dialogs](const std::string& text) { dialogs.ShowMessage(text); };

  // A start refused for its options is said on standard error too, for a start from a terminal.
  const auto refuse = [&dialogs](const std::exception& e) {
    std::cerr << e.what() << std::endl;
    dialogs.ShowMessage(e.what());
    return 1;
  };
  std::filesystem::path dataPath;
  try {
    dataPath = velu::ChooseDataDir(
        velu::DataDirSourcesFromEnvironment(velu::DataDirArgument(args), ShippedData()));
  } catch (const std::exception& e) {
    return refuse(e);
  }
  const velu::DataDir data(dataPath);
  if (uiRefusal) {
    dialogs.ShowMessage(*uiRefusal);
    return 1;
  }
  InstallUiLanguage(ui, args, velu::KeptUiLanguage(data));
  velu::SdlWaveDevice::Options sound;
  try {
    if (const auto ms = velu::LatencyMsChoice(args, std::getenv("VELU_LATENCY_MS")))
      sound.LatencyUs = *ms * 1000;
  } catch (const std::exception& e) {
    return refuse(e);
  }
  velu::XkbKeyboardLayouts layouts;

  const std::string audio = AudioChoice(args);
  std::string wavOut;
  std::unique_ptr<velu::WaveDevice> wave;
  velu::VirtualWaveDevice* virtualWave = nullptr;
  if (audio == "virtual" || audio.rfind("wav:", 0) == 0) {
    auto v = std::make_unique<velu::VirtualWaveDevice>(clock);
    virtualWave = v.get();
    wave = std::move(v);
    if (audio.rfind("wav:", 0) == 0) wavOut = audio.substr(4);
  } else {
    wave = std::make_unique<velu::SdlWaveDevice>(clock, sound);
  }

  velu::DesktopMixer mixer;
  // The help pages in the interface language, where there are pages in it; else the German ones.
  const QString helpPages = QStringLiteral(":/help/") + QString::fromStdString(ui.Code());
  velu::HelpWindow help(QDir(helpPages).exists() ? helpPages : QStringLiteral(":/help"));
  velu::DesktopShell shell;

  velu::QtExportProgress exportProgress;
  // Results read aloud, in the interface language, when the learner chooses it.
  velu::QtSpeech speech;

  int rc = 0;
  {
    velu::TAForm form(
        velu::Platform{clock, *wave, dialogs, data, layouts, [](QDialog& d) { return d.exec(); },
                       mixer.Available() ? &mixer : nullptr, &help, &exportProgress, &speech});
    exportProgress.Parent = &form;
    dialogs.Parent = &form;
    velu::TLangDlg langDlg(data, layouts, dialogs, &form);
    form.LangDlg = &langDlg;
    langDlg.Help = &help;
    velu::TAboutBox aboutBox(data, shell, &form);
    form.AboutBox = &aboutBox;
    form.ShowUiLanguage(ui.Code());
    // A logout, Ctrl+C or a closed terminal closes the window as "Exit" does.
    velu::QuitSignals quit([&form] { form.close(); });
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &form, [&form] { form.close(); });
    form.show();
    if (velu::AskedForSendWindow(args))
      QTimer::singleShot(0, &form, [&form] {
        form.Geben1Click(form.Geben1);
        if (form.SendWindow && !form.SendWindow->Started()) form.SendWindow->StartBtnClick();
      });
    rc = app.exec();
    dialogs.Parent = nullptr;
  }
  if (virtualWave && !wavOut.empty()) virtualWave->SaveStream(wavOut);
  return rc;
}
