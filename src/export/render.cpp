#include "export/render.h"

#include <algorithm>
#include <memory>

#include "course/coursefiles.h"
#include "plaintext/sending.h"
#include "platform/errors.h"
#include "platform/virtualwave.h"
#include "sound/signal.h"

namespace velu::audioexport {

namespace {

const std::string& PatternOf(const KeyPatterns& keys, int key) {
  static const std::string none;
  return key > 0 && key < static_cast<int>(keys.Patterns.size()) ? keys.Patterns[key] : none;
}

sound::ElementInput InputOf(const ToneSettings& tone, bool runActive) {
  return sound::ElementInput{tone.Speed, tone.Ratio, tone.Attack, 4, runActive};
}

// The signal of each pattern the script sends, assembled once.
std::map<std::string, std::vector<std::uint8_t>> Signals(const Script& script) {
  std::map<std::string, std::vector<std::uint8_t>> out;
  auto sig = std::make_unique<sound::Signal>();
  for (const SentChar& c : script.Chars) {
    if (out.count(c.Pattern)) continue;
    sound::MakeSignal(*sig, script.Elements, c.Pattern);
    out[c.Pattern].assign(sig->SignalBuf.begin(), sig->SignalBuf.begin() + sig->SignalLen);
  }
  return out;
}

std::vector<std::int64_t> StartTimesMs(
    const Script& script, const std::map<std::string, std::vector<std::uint8_t>>& signals) {
  std::vector<std::int64_t> starts;
  std::int64_t t = 0;
  int playMs = 0;
  const int DitLen = script.Elements.DitLen;
  for (const SentChar& c : script.Chars) {
    if (!starts.empty()) {
      // The done report comes when the signal has played; the gap rule counts from there, and
      // a gap that came out at nothing is one millisecond, as the work timer takes it.
      const std::int64_t doneTick = t + playMs;
      const int gap = std::max(sound::GapMs(DitLen, script.Spacing, t, playMs, doneTick), 0);
      t = doneTick + (gap == 0 ? 1 : gap) + c.PauseBeforeMs;
    }
    starts.push_back(t);
    playMs = sound::SamplesToMs(static_cast<long long>(signals.at(c.Pattern).size()));
  }
  return starts;
}

void AddMissing(std::string& missing, char c) {
  if (missing.find(c) == std::string::npos) missing += c;
}

}  // namespace

Script GroupsScript(const GroupsInput& in, const KeyPatterns& keys, const ToneSettings& tone,
                    std::mt19937& rng) {
  Script s;
  s.Spacing = tone.Spacing;
  const int n = static_cast<int>(in.RunSeq.size()) - 1;
  sound::MakeElements(s.Elements, InputOf(tone, false), tone.TonePeriod, tone.Norm, tone.Square);
  if (tone.Norm == 2) {
    std::vector<std::string_view> patterns;
    for (int k = 1; k <= n; ++k) patterns.push_back(PatternOf(keys, in.RunSeq[k]));
    if (const int dit = runs::RealDitLen(patterns, in.GroupCount, tone.Speed); dit > 0) {
      s.Elements.DitLen = dit;
      sound::MakeElements(s.Elements, InputOf(tone, true), tone.TonePeriod, tone.Norm, tone.Square);
    }
  }
  const int groupGapMs = runs::GroupGapMs(tone.Spacing, s.Elements.DitLen);
  const auto sign = [&](char c, int pauseMs) {
    // A sign the keyboard lacks is left out, as the run leaves it out.
    const int key = course::PosIn(c, keys.KeyString);
    if (key == 0) return false;
    s.Chars.push_back(SentChar{PatternOf(keys, key), pauseMs});
    s.Text += c;
    return true;
  };
  if (in.Signs && sign(runs::kStartSign, 0)) s.Text += '\n';

  // The steps of the groups' work-timer handler, as the run takes them.
  std::array<std::uint8_t, runs::kMaxGroups + 1> lens = in.GroupLens;
  runs::GroupStepInput at;
  at.WriteTotal = n;
  at.TimerBox = !in.Signs;
  at.FrameSigns = in.Signs ? 0 : -1;
  int groupIdx = 1, lineGroups = 1;
  int pauseMs = in.Signs ? groupGapMs : 0;
  for (bool more = true; more;) {
    at.GroupLen = lens[groupIdx];
    switch (runs::NextGroupStep(at)) {
      case runs::GroupStep::Char: {
        const int key = in.RunSeq[at.RunStep];
        s.Chars.push_back(SentChar{PatternOf(keys, key), pauseMs});
        s.Text += keys.KeyString[key - 1];
        pauseMs = 0;
        ++at.RunStep;
        ++at.RunRepeat;
        break;
      }
      case runs::GroupStep::GroupEnd:
        at.RunRepeat = 1;
        ++lineGroups;
        if (++groupIdx > runs::kMaxGroups) {
          runs::DrawGroupLens(lens, in.RandomGroupLen, rng);
          groupIdx = 1;
        }
        s.Text += runs::GroupSeparator(in.RandomGroupLen, lineGroups);
        pauseMs = groupGapMs;
        break;
      case runs::GroupStep::EndSign:
        s.Text += '\n';
        if (!sign(runs::kEndSign, groupGapMs)) s.Text.pop_back();
        at.FrameSigns = -1;
        break;
      default:
        more = false;
        break;
    }
  }
  s.CharCount = static_cast<int>(s.Chars.size());
  return s;
}

Script LessonScript(const runs::GroupInput& groups, bool RandomGroupLen, bool Signs,
                    const KeyPatterns& keys, const ToneSettings& tone, std::mt19937& rng) {
  runs::Groups g = runs::MakeGroups(groups, rng);
  if (g.RunSeq.size() < 2)
    throw VeluError("Die Lektion hat kein Zeichen, aus dem Gruppen gegeben werden können.");
  GroupsInput in;
  in.RunSeq = std::move(g.RunSeq);
  runs::DrawGroupLens(in.GroupLens, RandomGroupLen, rng);
  in.RandomGroupLen = RandomGroupLen;
  in.Signs = Signs;
  in.GroupCount = groups.GroupCount;
  Script s = GroupsScript(in, keys, tone, rng);
  s.Missing = g.Missing;
  return s;
}

Script TextScript(const std::vector<std::string>& lines, bool examSpelling, const KeyPatterns& keys,
                  const ToneSettings& tone) {
  Script s;
  s.Spacing = tone.Spacing;
  sound::MakeElements(s.Elements, InputOf(tone, false), tone.TonePeriod,
                      tone.Norm == 2 ? 1 : tone.Norm, tone.Square);
  for (const std::string& line : lines)
    for (const char raw : line) {
      const char c = plaintext::SentCase(raw);
      if (c != ' ' && static_cast<unsigned char>(c) >= 0x20 &&
          course::PosIn(c, keys.KeyString) == 0)
        AddMissing(s.Missing, c);
    }
  std::string sendText = plaintext::PrepareSendText(lines, keys.KeyString);
  if (examSpelling) sendText = plaintext::ExamSpelling(sendText);

  const int wordPauseMs = plaintext::WordPauseMs(s.Elements.DitLen, tone.Spacing);
  int pauseMs = 0;
  for (int runStep = 0;; ++runStep) {
    const plaintext::TextStep step = plaintext::NextTextStep(sendText, runStep, keys.KeyString);
    if (step.What == plaintext::TextStep::End) break;
    if (step.What == plaintext::TextStep::Pause) {
      pauseMs += wordPauseMs;
      continue;
    }
    s.Chars.push_back(SentChar{PatternOf(keys, step.Key), s.Chars.empty() ? 0 : pauseMs});
    pauseMs = 0;
  }
  if (s.Chars.empty())
    throw VeluError(
        "Der Text hat kein Zeichen, das eine Taste gibt; es gibt nichts zu exportieren.");
  s.Text = sendText.substr(0, sendText.size() - 1);
  s.CharCount = static_cast<int>(s.Chars.size());
  return s;
}

std::vector<std::int64_t> StartTimesMs(const Script& script) {
  return StartTimesMs(script, Signals(script));
}

Renderer::Renderer(const Script& script) : script_(script), signals_(Signals(script)) {
  for (const std::int64_t ms : StartTimesMs(script, signals_)) starts_.push_back(MsToSamples(ms));
  // A signal never begins before the one before it has ended, as in the device's stream.
  for (std::size_t i = 0; i < starts_.size(); ++i) {
    starts_[i] = std::max(starts_[i], total_);
    total_ = starts_[i] + static_cast<std::int64_t>(signals_.at(script.Chars[i].Pattern).size());
  }
}

void Renderer::Step(const Sink& sink, std::int64_t minSamples) {
  static const std::vector<std::uint8_t> silence(kSampleRate, kSilence);
  const std::int64_t until = done_ + minSamples;
  while (next_ < starts_.size() && done_ < until) {
    while (done_ < starts_[next_]) {
      const std::int64_t n =
          std::min<std::int64_t>(starts_[next_] - done_, static_cast<std::int64_t>(silence.size()));
      sink(silence.data(), static_cast<std::size_t>(n));
      done_ += n;
    }
    const std::vector<std::uint8_t>& sig = signals_.at(script_.Chars[next_].Pattern);
    sink(sig.data(), sig.size());
    done_ += static_cast<std::int64_t>(sig.size());
    ++next_;
  }
}

std::vector<std::uint8_t> RenderAll(const Script& script) {
  Renderer r(script);
  std::vector<std::uint8_t> out;
  out.reserve(static_cast<std::size_t>(r.TotalSamples()));
  r.Step([&out](const std::uint8_t* p, std::size_t n) { out.insert(out.end(), p, p + n); },
         r.TotalSamples());
  return out;
}

std::string LearnerText(const Script& script, CodePage cp) {
  const std::string text = CodePageToUtf8(plaintext::ProsignNotation(script.Text), cp);
  if (text.find('\n') != std::string::npos) return text + "\n";
  // A text of one running line is broken into lines at spaces.
  constexpr std::size_t kWidth = 72;
  const auto chars = [](std::string_view w) {
    return static_cast<std::size_t>(std::count_if(
        w.begin(), w.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
  };
  std::string out;
  std::size_t lineChars = 0;
  std::size_t from = 0;
  while (from <= text.size()) {
    std::size_t to = text.find(' ', from);
    if (to == std::string::npos) to = text.size();
    const std::string_view word(text.data() + from, to - from);
    if (lineChars > 0 && lineChars + 1 + chars(word) > kWidth) {
      out += '\n';
      lineChars = 0;
    } else if (lineChars > 0) {
      out += ' ';
      ++lineChars;
    }
    out += word;
    lineChars += chars(word);
    from = to + 1;
  }
  return out + "\n";
}

}  // namespace velu::audioexport
