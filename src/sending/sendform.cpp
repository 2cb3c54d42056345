// The window's side of sending practice: the item "Übung", "Geben üben…", the tone, the draws
// and the log it gives the sending window, and the keeping of its choices.
#include <QAction>
#include <QCheckBox>
#include <QMenu>
#include <QSlider>

#include "app/aunit.h"
#include "app/conventions.h"
#include "plaintext/texts.h"
#include "runs/writing.h"
#include "sending/sendwindow.h"
#include "sound/signal.h"

namespace velu {

namespace {

// A line of "Vorgabe": three groups of five.
constexpr int kLineGroups = 3;
constexpr int kGroupChars = 5;
// A line of the texts is cut after the word that reaches this many characters.
constexpr std::size_t kTextLineChars = 30;

}  // namespace

void TAForm::CreateSendingControls() {
  UebungMenu->addSeparator();
  Geben1 = UebungMenu->addAction(tr("Geben üben…"));
  Geben1->setObjectName(QStringLiteral("Geben1"));
}

void TAForm::WireSendingEvents() {
  Wire(this, Geben1, &QAction::triggered, [this](bool) { Geben1Click(Geben1); });
}

// Builds the window on the first click and shows the same one after that. The functions in host
// run when the window calls them, so they read the settings of that moment, not those of the first
// click.
void TAForm::Geben1Click(QObject* /*Sender*/) {
  if (!SendWindow) {
    SendingHost host{P.clock, P.wave};
    host.Tone = [this] {
      sending::SidetoneSettings s;
      s.TonePeriod = TonTB->value();
      s.Square = !SinCB->isChecked();
      s.Attack = S.Tone.Attack;
      s.DitLen = S.Elements.DitLen;
      s.DahLen = S.Elements.DahLen;
      return s;
    };
    host.Gaps = [this] {
      const int dit = S.Elements.DitLen;
      // Both numbers are full gaps from the end of a mark: the dit is counted in, and the word gap
      // contains the letter gap. With a dit of 100, 200 more for the letter and 400 more for the
      // word they are 300 and 700.
      const int letter =
          dit + static_cast<int>(MsToSamples(sound::LetterGapMs(dit, S.Tone.Spacing)));
      return std::pair<int, int>(
          letter, letter + static_cast<int>(MsToSamples(sound::WordPauseMs(dit, S.Tone.Spacing))));
    };
    // The return type is spelled out because the lambda would otherwise return a copy of the
    // table.
    host.Chars = [this]() -> const course::CharTable& { return S.Charset.Chars; };
    host.Cp = [this] { return LangCodePage(); };
    host.DrawGroups = [this] { return SendingGroups(); };
    host.DrawTextLine = [this] { return SendingTextLine(); };
    host.LogLine = [this](const trainlog::SendingLineRow& row) { LogSendingLine(row); };
    host.Changed = [this](const sending::SendChoice& c) {
      S.Send = c;
      SaveLogSettings();
    };
    host.Guard = [this](const std::function<void()>& fn) { Guard(fn); };
    SendWindow = new TSendWindow(std::move(host), S.Send, this);
  }
  SendWindow->show();
  SendWindow->raise();
  SendWindow->activateWindow();
}

std::vector<std::string> TAForm::SendingGroups() {
  const int n = kLineGroups * kGroupChars;
  const auto weights = HardWeights();
  runs::GroupInput in = GroupDrawInput(n, false, weights ? &*weights : nullptr);
  const runs::Groups g = runs::MakeGroups(in, S.Rng);
  std::vector<std::string> groups;
  // RunSeq is read from index 1, and its entries count from 1 too, hence the - 1 for KeyString. A
  // new group opens at k = 1, 6 and 11.
  for (std::size_t k = 1; k < g.RunSeq.size(); ++k) {
    if ((k - 1) % kGroupChars == 0) groups.emplace_back();
    groups.back() += S.Keys.KeyString[static_cast<std::size_t>(g.RunSeq[k] - 1)];
  }
  return groups;
}

std::string TAForm::SendingTextLine() {
  const std::optional<plaintext::TextFile> file =
      plaintext::ReadTextFile(P.data, plaintext::kTextFileName, LangCodePage());
  // On an empty line the window falls back to drawn groups.
  if (!file) return {};
  const std::optional<int> k = plaintext::ChooseText(*file, S.Rng);
  if (!k) return {};
  std::string line;
  for (const std::string& text : plaintext::TextOf(*file, *k)) {
    // The length is tested before a word is added, and words stay whole: at 28 characters a word
    // of 6 still goes in and gives 35. The first text that yields a word is the one used.
    for (std::size_t at = 0; at < text.size() && line.size() < kTextLineChars;) {
      const std::size_t end = std::min(text.find(' ', at), text.size());
      if (end > at) line += (line.empty() ? "" : " ") + text.substr(at, end - at);
      at = end + 1;
    }
    if (!line.empty()) break;
  }
  return line;
}

}  // namespace velu
