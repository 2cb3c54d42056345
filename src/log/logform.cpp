// The window's side of typed copy, the training log and the statistics: the items of the menu
// "Übung", the line the learner types the groups into, the copy scored after the first pass,
// the runs written to the log and the statistics window.
#include <QAction>
#include <QActionGroup>
#include <QDateTime>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextBlock>
#include <QTextCursor>
#include <algorithm>
#include <functional>

#include "app/aunit.h"
#include "app/controls.h"
#include "app/conventions.h"
#include "app/display.h"
#include "band/choice.h"
#include "band/live.h"
#include "charset/morsebutton.h"
#include "files/codepage.h"
#include "files/datadir.h"
#include "log/copyscore.h"
#include "log/statwindow.h"
#include "log/trainlog.h"
#include "log/weights.h"
#include "platform/translate.h"
#include "runs/runform.h"
#include "runs/runlogic.h"
#include "sending/sendchoice.h"

namespace velu {

namespace {

using trainlog::kLogFileName;

constexpr unsigned kRightColor = kGreen;
constexpr unsigned kWrongColor = kRed;
constexpr unsigned kMissedColor = 0x909090;
constexpr unsigned kExtraColor = kOrange;
constexpr unsigned kCaptionColor = kBlack;

// The keys typed into the copy stay in the line: the Morse keyboard does not play them.
class TCopyEdit : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    QLineEdit::keyPressEvent(event);
    event->accept();
  }
  void keyReleaseEvent(QKeyEvent* event) override { event->accept(); }
};

// The memo's place while the copy is not shown, and beside the copy.
const QRect kMemoPlace(1, 1, 476, 199);
const QRect kMemoBesideCopy(1, 1, 476, 146);

QString Html(const QString& text, unsigned bgr, const char* style = "") {
  return QStringLiteral("<span style=\"color:%1;%2\">%3</span>")
      .arg(CssColor(bgr), QLatin1String(style), text.toHtmlEscaped());
}

std::string KeyUtf8(char c, CodePage cp) { return CodePageToUtf8(std::string(1, c), cp); }

QString PassMarkTitle(int mark) { return Tr("Weiter ab %1 % richtig").arg(mark); }

// The scored copy as a screen reader says it: the counts, then what went wrong, character by
// character, as the marks of the copy show it.
QString CopyInWords(const trainlog::CopyScore& sc, const std::function<QString(char)>& text) {
  QStringList wrong, missed, extra;
  for (const trainlog::SentMark& m : sc.Sent) {
    if (m.What == trainlog::Mark::Wrong)
      wrong << Tr("%1 statt %2").arg(text(m.Typed), text(m.Sent));
    else if (m.What == trainlog::Mark::Missed)
      missed << text(m.Sent);
  }
  for (const trainlog::ExtraMark& e : sc.Extra) extra << text(e.Typed);
  QString words = Tr("Richtig: %1, falsch: %2, fehlt: %3, zu viel: %4.")
                      .arg(sc.Right)
                      .arg(sc.Wrong)
                      .arg(sc.Missed)
                      .arg(sc.Extra.size());
  const QString list = QStringLiteral(" %1 %2.");
  if (!wrong.isEmpty()) words += list.arg(Tr("Falsch:"), wrong.join(QStringLiteral(", ")));
  if (!missed.isEmpty()) words += list.arg(Tr("Fehlt:"), missed.join(QStringLiteral(", ")));
  if (!extra.isEmpty()) words += list.arg(Tr("Zu viel:"), extra.join(QStringLiteral(", ")));
  return words;
}

// Writes rows to the log in order until one fails, and keeps the rest. False when the failure
// was other than another program's lock on the file, which only makes the rows wait.
template <class Row, class Record>
bool WriteInOrder(const trainlog::TrainLog& log, std::vector<Row>& rows, Record record) {
  std::size_t written = 0;
  bool locked = true;
  for (; written < rows.size(); ++written) {
    if (record(rows[written])) continue;
    locked = log.Problem() == trainlog::LogProblem::Locked;
    break;
  }
  rows.erase(rows.begin(), rows.begin() + static_cast<std::ptrdiff_t>(written));
  return locked;
}

}  // namespace

void TAForm::CreateLogControls() {
  UebungMenu->addSeparator();
  Mitschreiben1 = UebungMenu->addAction(tr("Mitschreiben am Rechner"));
  WeiterAb1 = UebungMenu->addMenu(PassMarkTitle(trainlog::kDefaultPassMark));
  auto* marks = new QActionGroup(WeiterAb1);
  for (const int mark : trainlog::kPassMarks) {
    QAction* a = WeiterAb1->addAction(QStringLiteral("%1 %").arg(mark));
    a->setCheckable(true);
    a->setData(mark);
    a->setChecked(mark == trainlog::kDefaultPassMark);
    marks->addAction(a);
  }
  // The mark counts only for typed copy.
  WeiterAb1->setEnabled(false);
  Protokoll1 = UebungMenu->addAction(tr("Übungsprotokoll führen"));
  Schwach1 = UebungMenu->addAction(tr("Schwache Zeichen öfter geben"));
  // Checking an item from the program runs no handler: only the learner's choice triggers it.
  for (QAction* a : {Mitschreiben1, Protokoll1, Schwach1}) a->setCheckable(true);
  Schwach1->setEnabled(false);
  UebungMenu->addSeparator();
  Statistik1 = UebungMenu->addAction(tr("Statistik"));

  CopyEdit = new TCopyEdit(Client);
  // Over the keyboard panel, beneath the instruction; not inside it, so that the panel locked
  // while a character sounds does not take the learner's keys.
  CopyEdit->setGeometry(116, 112, 440, 24);
  CopyEdit->setFont(GBMemo->font());
  CopyEdit->setPlaceholderText(tr("Hier mitschreiben ..."));
  CopyEdit->hide();
  CopyView = new QLabel(EDPanel);
  CopyView->setGeometry(1, kMemoBesideCopy.bottom() + 2, 476, 199 - kMemoBesideCopy.height() - 1);
  CopyView->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  CopyView->setWordWrap(true);
  CopyView->setTextFormat(Qt::RichText);
  CopyView->setAutoFillBackground(true);
  CopyView->setFont(GBMemo->font());
  CopyView->hide();
  for (const auto& [object, name] :
       {std::pair<QObject*, const char*>(Mitschreiben1, "Mitschreiben1"),
        {WeiterAb1, "WeiterAb1"},
        {Protokoll1, "Protokoll1"},
        {Schwach1, "Schwach1"},
        {Statistik1, "Statistik1"},
        {CopyEdit, "CopyEdit"},
        {CopyView, "CopyView"}})
    object->setObjectName(QLatin1String(name));

  S.Log.Now = [] {
    return QDateTime::currentDateTime()
        .toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))
        .toStdString();
  };
}

void TAForm::WireLogEvents() {
  Wire(this, Mitschreiben1, &QAction::triggered,
       [this](bool) { Mitschreiben1Click(Mitschreiben1); });
  for (QAction* a : WeiterAb1->actions())
    Wire(this, a, &QAction::triggered, [this, a](bool) { WeiterAbClick(a); });
  Wire(this, Protokoll1, &QAction::triggered, [this](bool) { Protokoll1Click(Protokoll1); });
  Wire(this, Schwach1, &QAction::triggered, [this](bool) { Schwach1Click(Schwach1); });
  Wire(this, Statistik1, &QAction::triggered, [this](bool) { Statistik1Click(Statistik1); });
}

// The log is told once that it failed; the training goes on without it for the session.
void TAForm::LogFailed() {
  trainlog::LogState& L = S.Log;
  const trainlog::LogProblem problem = L.Log ? L.Log->Problem() : trainlog::LogProblem::Other;
  const std::string why = L.Log ? L.Log->Error() : std::string();
  L.Log.reset();
  Protokoll1->setChecked(false);
  Schwach1->setEnabled(false);
  if (L.Failed) return;
  L.Failed = true;
  P.dialogs.ShowMessage(trainlog::LogOffMessage(problem, kLogFileName, why));
}

bool TAForm::OpenLog() {
  trainlog::LogState& L = S.Log;
  if (L.Log) return true;
  L.Log = std::make_unique<trainlog::TrainLog>(P.data.Resolve(kLogFileName), L.BusyMs);
  if (!L.Log->Open()) {
    LogFailed();
    return false;
  }
  Schwach1->setEnabled(true);
  return true;
}

void TAForm::SaveLogSettings() {
  trainlog::LogState& L = S.Log;
  if (!L.Log) return;
  const auto save = [&](const char* key, bool on) {
    return L.Log->SetSetting(key, on ? "1" : "0");
  };
  // The sending window's choices come into the file only once the learner has made one.
  const bool sendChosen = !(S.Send == sending::SendChoice{}) || L.Log->Setting("sending");
  if (!save("log", Protokoll1->isChecked()) || !save("typed-copy", Mitschreiben1->isChecked()) ||
      !save("weighted", Schwach1->isChecked()) || !save("announce", Ansagen1->isChecked()) ||
      !save("keyboard-answers", Tastatur1->isChecked()) ||
      !L.Log->SetSetting("pass-mark", std::to_string(L.PassMark)) ||
      !L.Log->SetSetting("band", band::ChoiceSetting(S.Band)) ||
      (sendChosen && !L.Log->SetSetting("sending", sending::SendChoiceSetting(S.Send))))
    LogFailed();
}

void TAForm::LoadLogSettings() {
  trainlog::LogState& L = S.Log;
  // Without a log file the learner never chose any of this; a log that failed in this session
  // is not tried again by a reload.
  if (L.Failed || !P.data.Exists(kLogFileName) || !OpenLog()) return;
  const auto on = [&](const char* key) { return L.Log->Setting(key) == "1"; };
  Mitschreiben1->setChecked(on("typed-copy"));
  WeiterAb1->setEnabled(Mitschreiben1->isChecked());
  const std::optional<std::string> mark = L.Log->Setting("pass-mark");
  for (QAction* a : WeiterAb1->actions())
    if (mark == std::to_string(a->data().toInt())) SetPassMark(a);
  Schwach1->setChecked(on("weighted"));
  Ansagen1->setChecked(on("announce"));
  Tastatur1->setChecked(on("keyboard-answers"));
  if (const std::optional<std::string> band = L.Log->Setting("band"))
    S.Band = band::ChoiceOfSetting(*band);
  if (const std::optional<std::string> send = L.Log->Setting("sending"))
    S.Send = sending::SendChoiceOfSetting(*send);
  if (on("log")) {
    Protokoll1->setChecked(true);
  } else {
    L.Log.reset();
    Schwach1->setEnabled(false);
  }
}

void TAForm::Mitschreiben1Click(QObject* /*Sender*/) {
  WeiterAb1->setEnabled(Mitschreiben1->isChecked());
  SaveLogSettings();
}

void TAForm::WeiterAbClick(QObject* Sender) {
  auto* item = qobject_cast<QAction*>(Sender);
  if (!item) return;
  SetPassMark(item);
  SaveLogSettings();
}

// The mark of the item, its item checked, and the menu's title naming it.
void TAForm::SetPassMark(QAction* item) {
  S.Log.PassMark = item->data().toInt();
  item->setChecked(true);
  WeiterAb1->setTitle(PassMarkTitle(S.Log.PassMark));
}

void TAForm::Schwach1Click(QObject* /*Sender*/) { SaveLogSettings(); }

void TAForm::Protokoll1Click(QObject* /*Sender*/) {
  trainlog::LogState& L = S.Log;
  if (Protokoll1->isChecked()) {
    // The learner's own choice tries the file again, and is told again when it fails.
    L.Failed = false;
    if (OpenLog()) SaveLogSettings();
    WriteUnwrittenRuns();
    return;
  }
  SaveLogSettings();
  L.Log.reset();
  Schwach1->setEnabled(false);
}

void TAForm::Statistik1Click(QObject* /*Sender*/) {
  const trainlog::LogState& L = S.Log;
  const CodePage cp = LangCodePage();
  StatData stats;
  const std::string& chars = S.Charset.Chars.CharList;
  for (int k = 1; k <= static_cast<int>(chars.size()) && k <= store::kStatChars; ++k)
    stats.Plays.push_back({ScreenText(std::string(1, chars[k - 1]), cp), S.Stat.PlayCount[k]});
  // A log kept before is shown also while it is not kept now; none is created for looking.
  std::unique_ptr<trainlog::TrainLog> kept;
  const trainlog::TrainLog* log = L.Log.get();
  if (!log && P.data.Exists(kLogFileName)) {
    kept = std::make_unique<trainlog::TrainLog>(P.data.Resolve(kLogFileName), L.BusyMs);
    if (kept->Open())
      log = kept.get();
    else
      stats.Unreadable =
          UserText(trainlog::LogUnreadableMessage(kept->Problem(), kLogFileName, kept->Error()));
  }
  ReadLogData(log, S.Course.KlangbilderMethod, S.LangMethod % 100, stats);
  // The session's test is shown also when the log is not kept.
  if (!S.Snr.Rounds.empty()) stats.Snr = S.Snr.Rounds;
  if (!Statistik) Statistik = new TStatistik(this);
  Statistik->Fill(stats);
  P.showModal(*Statistik);
}

void TAForm::LogRunStarts() {
  trainlog::LogState& L = S.Log;
  LogRunEnds();
  L.Recording = true;
  L.StartMs = P.clock.NowMs();
  L.Started = L.Now ? L.Now() : std::string();
  L.Tally = {};
  L.Score = {};
  // Continuous sending never finishes a pass, so there is nothing to score it against.
  if (S.Course.CurUb == 4 && Mitschreiben1->isChecked() && S.Run.GroupCount <= 50) {
    CopyEdit->clear();
    CopyEdit->show();
    CopyEdit->raise();
    CopyEdit->setFocus();
  }
}

void TAForm::LogWrongAnswer(char asked, QObject* answered) {
  const auto* key = qobject_cast<const TMorseButton*>(answered);
  S.Log.Tally.Wrong(asked, key ? key->Char() : '\0');
}

// A run ends or the window turns to other practice: the copy line goes, and the scored copy
// gives the memo its whole place back.
void TAForm::LogRunEnds() {
  S.Log.Recording = false;
  CopyEdit->hide();
  if (!CopyView->isHidden()) {
    CopyView->hide();
    GBMemo->setGeometry(kMemoPlace);
  }
}

// The copy against the groups: the memo's characters coloured, the copy below it, the share of
// right characters in the status bar.
void TAForm::ShowTypedCopy(const std::vector<std::string>& groups, const std::string& copy) {
  trainlog::LogState& L = S.Log;
  const CodePage cp = LangCodePage();
  L.Score = trainlog::ScoreCopy(groups, copy);
  const trainlog::CopyScore& sc = L.Score;

  const QString memo = GBMemo->toPlainText();
  std::size_t k = 0;
  for (int pos = 0; pos < memo.size() && k < sc.Sent.size(); ++pos) {
    if (memo[pos].isSpace()) continue;
    const trainlog::Mark what = sc.Sent[k++].What;
    QTextCursor c(GBMemo->document());
    c.setPosition(pos);
    c.setPosition(pos + 1, QTextCursor::KeepAnchor);
    QTextCharFormat f;
    f.setForeground(ToQColor(what == trainlog::Mark::Right   ? kRightColor
                             : what == trainlog::Mark::Wrong ? kWrongColor
                                                             : kMissedColor));
    // Not by colour alone: a wrong character is underlined, a missed one underlined with dots.
    if (what != trainlog::Mark::Right)
      f.setUnderlineStyle(what == trainlog::Mark::Wrong ? QTextCharFormat::SingleUnderline
                                                        : QTextCharFormat::DotLine);
    c.mergeCharFormat(f);
  }

  const auto text = [cp](char c) { return ScreenText(std::string(1, c), cp); };
  QString html = Html(tr("Mitschrift: "), kCaptionColor);
  std::size_t extra = 0;
  const auto extrasBefore = [&](int sentIdx) {
    for (; extra < sc.Extra.size() && sc.Extra[extra].Before < sentIdx; ++extra)
      html += Html(text(sc.Extra[extra].Typed), kExtraColor, "text-decoration:line-through;");
  };
  std::size_t group = 0, inGroup = 0;
  for (std::size_t i = 0; i < sc.Sent.size(); ++i) {
    extrasBefore(static_cast<int>(i));
    const trainlog::SentMark& m = sc.Sent[i];
    if (m.What == trainlog::Mark::Right)
      html += Html(text(m.Sent), kRightColor);
    else if (m.What == trainlog::Mark::Wrong)
      html += Html(text(m.Typed), kWrongColor, "text-decoration:underline;");
    else
      html += Html(QStringLiteral("_"), kMissedColor);
    if (group < groups.size() && ++inGroup == groups[group].size()) {
      ++group;
      inGroup = 0;
      extrasBefore(static_cast<int>(i) + 1);
      html += QLatin1Char(' ');
    }
  }
  extrasBefore(static_cast<int>(sc.Sent.size()) + 1);
  CopyView->setText(html);
  CopyView->setToolTip(
      tr("Grün: richtig, rot und unterstrichen: falsch (was geschrieben wurde), grau „_“: fehlt, "
         "durchgestrichen: zu viel"));
  CopyView->setAccessibleDescription(CopyInWords(sc, text));
  GBMemo->setGeometry(kMemoBesideCopy);
  CopyView->show();
  AStB->Panels[2]->setText(AStB->Panels[2]->text() + tr("  Richtig: %1 %").arg(sc.RightPercent()));
}

void TAForm::LogRunFinished() {
  trainlog::LogState& L = S.Log;
  if (!L.Recording) return;
  L.Recording = false;
  const RunState& R = S.Run;
  const CodePage cp = LangCodePage();
  trainlog::RunRecord rec;
  rec.Started = L.Started;
  rec.Klangbilder = S.Course.KlangbilderMethod;
  rec.Language = S.LangMethod % 100;
  rec.Lesson = S.Course.CurLekt;
  rec.Exercise = S.Course.CurUb;
  rec.Speed = S.Tone.Speed;
  rec.Ratio = S.Tone.Ratio;
  rec.Spacing = S.Tone.Spacing;
  rec.Norm = S.Tone.Norm;
  rec.DurationMs = P.clock.NowMs() - L.StartMs;
  if (RunBand_) rec.Band = band::ConditionsSetting(RunBand_->Set());

  trainlog::RunTally& tally = L.Tally;
  const std::string& chars = S.Charset.Chars.CharList;
  switch (rec.Exercise) {
    case 1:
      rec.CharsSent = runs::NewCount(S);
      break;
    case 2:
    case 3:
      rec.CharsSent = R.RunCount;
      rec.Errors = R.ErrorCount;
      rec.Passed = runs::Passed(R.ErrorCount);
      for (int i = 1; i <= R.RunCount && i < static_cast<int>(R.RunSeq.size()); ++i) {
        const int j = R.RunSeq[i];
        if (rec.Exercise == 2 && j >= 1 && j <= 5 && S.Keys.NewCharButtons[j])
          tally.Asked(S.Keys.NewCharButtons[j]->Char());
        else if (rec.Exercise == 3 && j >= 1 && j <= static_cast<int>(chars.size()))
          tally.Asked(chars[j - 1]);
      }
      break;
    case 4: {
      rec.CharsSent = S.Write.WriteTotal;
      // Typed copy is scored when the line took the copy from the run's start.
      if (CopyEdit->isHidden()) break;
      const std::string copy =
          trainlog::PrepareCopy(Utf8ToCodePage(CopyEdit->text().toStdString(), cp), cp);
      CopyEdit->hide();
      // A line left empty is no copy: the learner wrote on paper, and the run is logged as one
      // without typed copy, with nothing to count against its characters. In a round of the
      // SNR test it is copy that heard nothing: every character missed.
      if (copy.empty() && !S.Snr.RoundRunning) break;
      const std::vector<std::string> groups =
          trainlog::SentGroups(S.Keys.KeyString, R.RunSeq, S.Write.GroupLens, S.Write.WriteTotal);
      ShowTypedCopy(groups, copy);
      const trainlog::CopyScore& sc = L.Score;
      rec.CharsSent = static_cast<int>(sc.Sent.size());
      rec.Errors = sc.Wrong + sc.Missed;
      rec.Copy =
          trainlog::CopyTotals{sc.Right, sc.Wrong, sc.Missed, static_cast<int>(sc.Extra.size())};
      tally.Copy(sc);
      break;
    }
    default:
      break;
  }
  for (const auto& [c, t] : tally.Chars()) rec.Chars.push_back({KeyUtf8(c, cp), t.Asked, t.Wrong});
  for (const auto& [pair, n] : tally.Confusions())
    rec.Confusions.push_back({KeyUtf8(pair.first, cp), KeyUtf8(pair.second, cp), n});
  // A round of the SNR test is kept apart from the runs: the test decides whether it counts.
  if (S.Snr.RoundRunning) {
    S.Snr.Scored = SnrRoundOf(rec);
    return;
  }
  if (!L.Log || !Protokoll1->isChecked()) return;
  L.Unwritten.push_back(std::move(rec));
  WriteUnwrittenRuns();
}

trainlog::SnrRound TAForm::SnrRoundOf(const trainlog::RunRecord& rec) const {
  trainlog::SnrRound r;
  r.Test = S.Snr.Test;
  r.Started = rec.Started;
  r.Klangbilder = rec.Klangbilder;
  r.Language = rec.Language;
  r.Lesson = rec.Lesson;
  r.Speed = rec.Speed;
  r.Ratio = rec.Ratio;
  r.Spacing = rec.Spacing;
  r.Norm = rec.Norm;
  r.SnrDb = S.Snr.SnrDb;
  r.CharsSent = rec.CharsSent;
  r.Copy = rec.Copy.value_or(trainlog::CopyTotals{0, 0, rec.CharsSent, 0});
  r.DurationMs = rec.DurationMs;
  return r;
}

void TAForm::LogSnrRound(const trainlog::SnrRound& round) {
  trainlog::LogState& L = S.Log;
  S.Snr.Rounds.push_back(round);
  if (!L.Log || !Protokoll1->isChecked()) return;
  L.UnwrittenSnr.push_back(round);
  WriteUnwrittenRuns();
}

// Each run, SNR round and sending line in a transaction of its own, in the order they ended. A
// file that another program holds longer than the wait keeps the log on: they wait for the next
// record.
void TAForm::WriteUnwrittenRuns() {
  trainlog::LogState& L = S.Log;
  if (L.Log && !WriteInOrder(*L.Log, L.Unwritten, [&](const trainlog::RunRecord& r) {
        return L.Log->Record(r, L.RecordBusyMs);
      }))
    LogFailed();
  if (L.Log && !WriteInOrder(*L.Log, L.UnwrittenSnr, [&](const trainlog::SnrRound& r) {
        return L.Log->RecordSnrRound(r, L.RecordBusyMs);
      }))
    LogFailed();
  if (L.Log && !WriteInOrder(*L.Log, L.UnwrittenLines, [&](const trainlog::SendingLineRow& r) {
        return L.Log->RecordSendingLine(r);
      }))
    LogFailed();
}

std::optional<std::array<double, 256>> TAForm::HardWeights() {
  const trainlog::LogState& L = S.Log;
  if (!Schwach1->isChecked() || !L.Log) return std::nullopt;
  const CodePage cp = LangCodePage();
  std::vector<std::pair<char, double>> rates;
  for (const trainlog::CharRate& r :
       L.Log->ErrorRates(S.Course.KlangbilderMethod, S.LangMethod % 100)) {
    const std::string c = Utf8ToCodePage(r.Char, cp);
    if (c.size() == 1) rates.push_back({c[0], r.Rate()});
  }
  if (rates.empty()) return std::nullopt;
  return trainlog::DrawWeights(rates);
}

// As the runs: a file another program holds keeps the line for the next one.
void TAForm::LogSendingLine(trainlog::SendingLineRow row) {
  trainlog::LogState& L = S.Log;
  if (!L.Log || !Protokoll1->isChecked()) return;
  if (row.Time.empty() && L.Now) row.Time = L.Now();
  L.UnwrittenLines.push_back(std::move(row));
  WriteUnwrittenRuns();
}

}  // namespace velu
