#pragma once

#include <QComboBox>
#include <QDialog>
#include <QImage>
#include <QPushButton>
#include <QRadioButton>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "app/abt.h"
#include "app/aunit.h"
#include "app/ldlg.h"
#include "app/sprachdlg.h"
#include "files/datadir.h"
#include "services/keyboardlayout.h"
#include "sound/virtualwave.h"
#include "support/fakedesktop.h"
#include "support/fakedialogs.h"
#include "support/fakespeech.h"
#include "support/tempdir.h"
#include "support/virtualclock.h"

namespace velu::test {

// Every layout is installed unless the test says otherwise.
class FakeLayouts : public KeyboardLayouts {
 public:
  bool LoadKeyboardLayoutA(const std::string& klid) override {
    Asked.push_back(klid);
    return !Missing.count(klid);
  }
  std::set<std::string> Missing;
  std::vector<std::string> Asked;
};

// The pictures of the prosign keys: two glyphs side by side, a red bar on white.
inline void WriteKeyPictures(const TempDir& dir) {
  for (const char* name : {"KA.BMP", "SK.BMP", "BK.BMP", "AS.BMP", "KA2.BMP", "SK2.BMP"}) {
    QImage image(52, 26, QImage::Format_RGB32);
    image.fill(Qt::white);
    for (int x = 4; x < 48; ++x) image.setPixel(x, 3, qRgb(255, 0, 0));
    image.save(QString::fromStdString(dir.File(name)), "BMP");
  }
}

// A small data directory of our own: two languages, a German keyboard of a few keys, its
// character file and the key pictures.
inline void WriteSmallData(const TempDir& dir) {
  WriteKeyPictures(dir);
  dir.Write("KeyB.txt", "English[00000409]\r\nGerman[00000407]\r\n");
  dir.Write("Gerkb.txt", "1234\r\nqwe\r\nasd\r\nyx\r\n.,?\xA7*$\r\n");
  dir.Write("Ger.txt",
            "easdqwxy1234.,?\xA7*$\r\n"
            "e.[eh]\r\na.-[a-kon]\r\ns...[si-ri-us]\r\nd-..[do-li-ne]\r\n"
            "q--.-[kon-ko-di-ot]\r\nw.--[wi-kon-to]\r\ne.\r\nx-..-[xo-di-di-ot]\r\n"
            "y-.--[yo-di-ko-ko]\r\n1.----\r\n2..---\r\n3...--\r\n4....-\r\n"
            ".-.-.-\r\n,--..--\r\n?..--..\r\n\xA7-.-.-\r\n*........\r\n$...-.-\r\n");
}

// A fresh main window on a virtual clock and a virtual wave device, over a data directory of
// its own; its messages, its help and the addresses it opens are recorded, never shown, the
// start dialog is answered by AnswerStartDialog and every other modal dialog is recorded and
// answered by AnswerDialog. Needs a QApplication (window tests).
struct FormFixture {
  TempDir Dir;
  DataDir Data{Dir.Path()};
  VirtualClock Clock;
  VirtualWaveDevice Wave{Clock};
  FakeDialogs Dialogs;
  FakeLayouts Layouts;
  FakeHelp Help;
  FakeShell Shell;
  FakeSpeech Speech{Clock};
  int StartDialogShown = 0;
  std::vector<QDialog*> OtherDialogsShown;
  // Answers the other modal dialogs in the learner's place; without it they are accepted.
  std::function<int(QDialog&)> AnswerDialog;
  // The learner's answer on a first start: "Merkwörter", then OK.
  std::function<int(TLangDlg&)> AnswerStartDialog = [](TLangDlg& d) {
    d.MWCb->click();
    d.BitBtn1->click();
    return d.result();
  };
  // The learner's answer to "Sprache…": the language of this index, then OK.
  int ChooseLanguage = -1;
  std::function<int(TSprachDlg&)> AnswerLanguageDialog = [this](TSprachDlg& d) {
    d.LangCB->setCurrentIndex(ChooseLanguage);
    d.OKBtn->click();
    return d.result();
  };
  TAForm Form{Platform{Clock, Wave, Dialogs, Data, Layouts,
                       [this](QDialog& d) {
                         if (auto* start = dynamic_cast<TLangDlg*>(&d)) {
                           ++StartDialogShown;
                           return AnswerStartDialog(*start);
                         }
                         if (auto* lang = dynamic_cast<TSprachDlg*>(&d))
                           return AnswerLanguageDialog(*lang);
                         OtherDialogsShown.push_back(&d);
                         return AnswerDialog ? AnswerDialog(d) : int(QDialog::Accepted);
                       },
                       nullptr, &Help, nullptr, &Speech}};
  std::unique_ptr<TLangDlg> LangDlg;
  TAboutBox AboutBox{Data, Shell, &Form};

  // writeData: the small data directory above; without it the test writes its own files and
  // calls MakeStartDialog itself.
  explicit FormFixture(bool writeData = true) {
    Form.AboutBox = &AboutBox;
    if (!writeData) return;
    WriteSmallData(Dir);
    MakeStartDialog();
  }
  void MakeStartDialog() {
    LangDlg = std::make_unique<TLangDlg>(Data, Layouts, Dialogs);
    LangDlg->Help = &Help;
    Form.LangDlg = LangDlg.get();
  }
  // The start-up load, as the first activation of the window runs it.
  // Errors reach the window's guard, as in the program.
  void Load() {
    Form.Guard([this] { Form.FormActivate(nullptr); });
  }
};

}  // namespace velu::test
