/*
 * Turns groups or a text into a Script, and a Script into a stream of 8-bit samples. A group
 * script lists its characters with their pauses; a text script keeps the text, and CharCursor
 * finds the characters while walking it. For each character Keying supplies the signal and Timing
 * the start in milliseconds. Renderer goes through the script twice, first to learn the length and
 * then to emit, so both passes must ask for the signals in the same order to agree. Step fills the
 * time up to each start with silence.
 */
#include "export/render.h"

#include <algorithm>
#include <memory>

#include "band/keyer.h"
#include "course/coursefiles.h"
#include "messages/errors.h"
#include "messages/usertext.h"
#include "plaintext/sending.h"
#include "sound/signal.h"
#include "sound/virtualwave.h"

namespace velu::audioexport {

namespace {

// Keys count from 1, and 0 means that no key gives the character. The empty string is static so
// that the returned reference outlives the call.
const std::string& PatternOf(const KeyPatterns& keys, int key) {
  static const std::string none;
  return key > 0 && key < static_cast<int>(keys.Patterns.size()) ? keys.Patterns[key] : none;
}

sound::ElementInput InputOf(const ToneSettings& tone, bool runActive) {
  return sound::ElementInput{tone.Speed, tone.Ratio, tone.Attack, 4, runActive};
}

void AddMissing(std::string& missing, char c) {
  if (missing.find(c) == std::string::npos) missing += c;
}

}  // namespace

Script GroupsScript(const GroupsInput& in, const KeyPatterns& keys, const ToneSettings& tone,
                    std::mt19937& rng) {
  Script s;
  s.Spacing = tone.Spacing;
  s.TonePeriod = tone.TonePeriod;
  // Entry 0 of RunSeq holds no key: 11 entries mean 10 characters, at 1 to 10.
  const int n = static_cast<int>(in.RunSeq.size()) - 1;
  sound::MakeElements(s.Elements, InputOf(tone, false), tone.TonePeriod, tone.Norm, tone.Square);
  if (tone.Norm == 2) {
    std::vector<std::string_view> patterns;
    for (int k = 1; k <= n; ++k) patterns.push_back(PatternOf(keys, in.RunSeq[k]));
    // This needs the patterns of the whole run, so the elements are made a second time once the
    // dit length is known. A result of 0 keeps the first ones. The group gap below reads DitLen
    // and must therefore come after this.
    if (const int dit = runs::RealDitLen(patterns, in.GroupCount, tone.Speed); dit > 0) {
      s.Elements.DitLen = dit;
      sound::MakeElements(s.Elements, InputOf(tone, true), tone.TonePeriod, tone.Norm, tone.Square);
    }
  }
  const int groupGapMs = runs::GroupGapMs(tone.Spacing, s.Elements.DitLen);
  const auto sign = [&](char c, int pauseMs) {
    // A sign the keyboard lacks is left out, as the run leaves it out.
    const int key = course::PosIn(c, keys.KeyString);
    // The result tells the caller whether the sign was added, so that the line break belonging to
    // it can be left out too.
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
  // With signs the first group follows the start sign and waits a group gap; without them it
  // begins at once.
  int pauseMs = in.Signs ? groupGapMs : 0;
  for (bool more = true; more;) {
    at.GroupLen = lens[groupIdx];
    switch (runs::NextGroupStep(at)) {
      case runs::GroupStep::Char: {
        const int key = in.RunSeq[at.RunStep];
        s.Chars.push_back(SentChar{PatternOf(keys, key), pauseMs});
        // KeyString counts from 0 and keys from 1, so key 5 is KeyString[4].
        s.Text += keys.KeyString[key - 1];
        // The extra pause belongs to the first character of a group; within the group just the
        // normal gap from Timing remains.
        pauseMs = 0;
        ++at.RunStep;
        ++at.RunRepeat;
        break;
      }
      case runs::GroupStep::GroupEnd:
        at.RunRepeat = 1;
        ++lineGroups;
        // The lengths are used in turn and drawn anew when they run out. lineGroups keeps counting
        // across the redraw, so the separators do not start over.
        if (++groupIdx > runs::kMaxGroups) {
          runs::DrawGroupLens(lens, in.RandomGroupLen, rng);
          groupIdx = 1;
        }
        s.Text += runs::GroupSeparator(in.RandomGroupLen, lineGroups);
        pauseMs = groupGapMs;
        break;
      case runs::GroupStep::EndSign:
        s.Text += '\n';
        // The line break goes in before the sign and is taken back if the keyboard lacks it.
        // FrameSigns is set to -1 in both cases, which marks the end sign as dealt with.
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
  // The groups, their lengths and later redraws come from one generator, so changing the order of
  // these calls changes what a given seed produces.
  runs::Groups g = runs::MakeGroups(groups, rng);
  // A size of 1 is just the unused entry 0, a run without characters.
  if (g.RunSeq.size() < 2)
    throw VeluError(
        VELU_TR_NOOP("Die Lektion hat kein Zeichen, aus dem Gruppen gegeben werden können."));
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
  s.TonePeriod = tone.TonePeriod;
  // Norm 2 takes its dit length from the patterns of a group run, which a text does not have, so
  // the elements are made with 1 instead.
  sound::MakeElements(s.Elements, InputOf(tone, false), tone.TonePeriod,
                      tone.Norm == 2 ? 1 : tone.Norm, tone.Square);
  for (const std::string& line : lines)
    for (const char raw : line) {
      const char c = plaintext::SentCase(raw);
      // Spaces and control characters are not reported as left out. The cast matters where char is
      // signed: code page characters from 0x80 up would be negative and pass for control
      // characters.
      if (c != ' ' && static_cast<unsigned char>(c) >= 0x20 &&
          course::PosIn(c, keys.KeyString) == 0)
        AddMissing(s.Missing, c);
    }
  std::string sendText = plaintext::PrepareSendText(lines, keys.KeyString);
  if (examSpelling) sendText = plaintext::ExamSpelling(sendText);
  // The closing space is never sent; the cursor takes Text's terminating NUL in its place.
  if (!sendText.empty()) sendText.pop_back();
  s.Text = std::move(sendText);
  s.FromText = true;
  s.Keys = keys;
  s.WordPauseMs = plaintext::WordPauseMs(s.Elements.DitLen, tone.Spacing);
  // Counts with the cursor that the renderer uses, so pauses are not counted. The cursor reads
  // Text, FromText, Keys and WordPauseMs, which must be set before.
  for (CharCursor c(s); c.Next();) ++s.CharCount;
  if (s.CharCount == 0)
    throw VeluError(VELU_TR_NOOP(
        "Der Text hat kein Zeichen, das eine Taste gibt; es gibt nichts zu exportieren."));
  return s;
}

// For a text the result points to current_, which the next call overwrites; use it before calling
// again.
const SentChar* CharCursor::Next() {
  if (!script_.FromText) return index_ < script_.Chars.size() ? &script_.Chars[index_++] : nullptr;
  // The view is one longer than the text and so includes the NUL that ends it, in the place of the
  // closing space.
  const std::string_view sendText(script_.Text.c_str(), script_.Text.size() + 1);
  int pauseMs = 0;
  for (;;) {
    const plaintext::TextStep step =
        plaintext::NextTextStep(sendText, runStep_++, script_.Keys.KeyString);
    if (step.What == plaintext::TextStep::End) {
      // Steps back so that a further call meets the end again instead of reading past it.
      --runStep_;
      return nullptr;
    }
    if (step.What == plaintext::TextStep::Pause) {
      // Successive pauses add up before the next character; those at the end of the text are
      // dropped with the local sum.
      pauseMs += script_.WordPauseMs;
      continue;
    }
    // The text's first character sounds at once.
    current_.PauseBeforeMs = index_++ == 0 ? 0 : pauseMs;
    current_.Pattern = PatternOf(script_.Keys, step.Key);
    return &current_;
  }
}

// Call once per character, in order: each start builds on the start and play time kept from the
// call before.
std::int64_t Renderer::Timing::Next(const Script& script, int pauseBeforeMs,
                                    std::size_t signalSamples) {
  if (!first_) {
    // The done report comes when the signal has played; the gap rule counts from there, and
    // a gap that came out at nothing is one millisecond, as the work timer takes it.
    const std::int64_t doneTick = t_ + playMs_;
    const int gap =
        std::max(sound::GapMs(script.Elements.DitLen, script.Spacing, t_, playMs_, doneTick), 0);
    // A start at 1000 ms, 200 ms of signal, a gap of 150 and a pause of 300 give 1650; with a gap
    // of 0 and no pause it is 1201.
    t_ = doneTick + (gap == 0 ? 1 : gap) + pauseBeforeMs;
  }
  first_ = false;
  playMs_ = sound::SamplesToMs(static_cast<long long>(signalSamples));
  return t_;
}

// These are the times before Renderer converts them to samples and holds back a signal that would
// overlap the one before.
std::vector<std::int64_t> StartTimesMs(const Script& script) {
  std::vector<std::int64_t> starts;
  Keying keying(script);
  Renderer::Timing timing;
  CharCursor cursor(script);
  while (const SentChar* c = cursor.Next())
    starts.push_back(timing.Next(script, c->PauseBeforeMs, keying.SignalOf(c->Pattern).size()));
  return starts;
}

Keying::Keying(const Script& script) : script_(script), rng_(band::FistRng(script.Band.Seed)) {}

// With the fist on, each call draws new jitter and overwrites keyed_, so the reference holds until
// the next call and the same pattern comes out differently. Otherwise a pattern is rendered once
// and then taken from signals_.
const std::vector<std::uint8_t>& Keying::SignalOf(const std::string& pattern) {
  const band::Fist& fist = script_.Band.FistSet;
  if (fist.On()) {
    const sound::Elements& E = script_.Elements;
    keyed_ = band::RenderSchedule(band::Jitter(band::ScheduleOf(pattern, E), fist, E.DitLen, rng_),
                                  E, script_.TonePeriod);
    return keyed_;
  }
  auto it = signals_.find(pattern);
  if (it != signals_.end()) return it->second;
  auto sig = std::make_unique<sound::Signal>();
  sound::MakeSignal(*sig, script_.Elements, pattern);
  std::vector<std::uint8_t>& out = signals_[pattern];
  // SignalLen tells how much of the buffer is in use; the rest is not part of the signal.
  out.assign(sig->SignalBuf.begin(), sig->SignalBuf.begin() + sig->SignalLen);
  return out;
}

Renderer::Renderer(const Script& script) : script_(script), keying_(script), cursor_(script) {
  // A first pass over the characters gives the length of the whole stream; its own keying
  // keys each character as the second pass will.
  Keying keying(script);
  Timing timing;
  CharCursor cursor(script);
  while (const SentChar* c = cursor.Next()) {
    const std::size_t n = keying.SignalOf(c->Pattern).size();
    const std::int64_t start =
        std::max(MsToSamples(timing.Next(script, c->PauseBeforeMs, n)), total_);
    total_ = start + static_cast<std::int64_t>(n);
  }
  const band::Conditions& b = script.Band;
  // A fist alone needs no band stage, since Keying has already worked it into the signals.
  if (b.Qsb || b.AddsSources())
    band_.emplace(b, band::WantedOf(script.Elements, script.TonePeriod));
  Advance();
}

// Loads the character to come; a null next_ marks the end of the stream. It may replace the buffer
// next_ points to, so the current signal must have been emitted before.
void Renderer::Advance() {
  const SentChar* c = cursor_.Next();
  if (!c) {
    next_ = nullptr;
    return;
  }
  next_ = &keying_.SignalOf(c->Pattern);
  // A signal never begins before the one before it has ended, as in the device's stream.
  nextStart_ = std::max(MsToSamples(timing_.Next(script_, c->PauseBeforeMs, next_->size())), end_);
  end_ = nextStart_ + static_cast<std::int64_t>(next_->size());
}

void Renderer::Emit(const Sink& sink, const std::uint8_t* samples, std::size_t count) {
  if (!band_) {
    sink(samples, count);
    return;
  }
  // The silence between signals passes through here as well, so the band conditions go on during
  // the pauses. The sink must use the samples before it returns, because heard_ is reused.
  heard_.resize(count);
  band_->Process(samples, heard_.data(), count);
  sink(heard_.data(), count);
}

// Stops only between characters, so it can overrun minSamples by a pause and a signal. Nothing
// follows the last signal, and done_ then equals the total.
void Renderer::Step(const Sink& sink, std::int64_t minSamples) {
  static const std::vector<std::uint8_t> silence(kSampleRate, kSilence);
  const std::int64_t until = done_ + minSamples;
  while (next_ && done_ < until) {
    while (done_ < nextStart_) {
      // Silence goes out in pieces of at most one second: a pause of 2.5 seconds takes three
      // calls.
      const std::int64_t n =
          std::min<std::int64_t>(nextStart_ - done_, static_cast<std::int64_t>(silence.size()));
      Emit(sink, silence.data(), static_cast<std::size_t>(n));
      done_ += n;
    }
    Emit(sink, next_->data(), next_->size());
    done_ += static_cast<std::int64_t>(next_->size());
    Advance();
  }
}

std::vector<std::uint8_t> RenderAll(const Script& script) {
  Renderer r(script);
  std::vector<std::uint8_t> out;
  out.reserve(static_cast<std::size_t>(r.TotalSamples()));
  // Asking for the total length makes a single Step run to the end, as done_ reaches it with the
  // last signal.
  r.Step([&out](const std::uint8_t* p, std::size_t n) { out.insert(out.end(), p, p + n); },
         r.TotalSamples());
  return out;
}

std::string LearnerText(const Script& script, CodePage cp) {
  std::string text = CodePageToUtf8(plaintext::ProsignNotation(script.Text), cp);
  if (text.find('\n') != std::string::npos) return text += '\n';
  // A text of one running line is broken into lines at spaces.
  constexpr std::size_t kWidth = 72;
  // Counts characters, not bytes: UTF-8 continuation bytes are skipped, so "ä" with its two bytes
  // counts as one.
  const auto chars = [](std::string_view w) {
    return static_cast<std::size_t>(std::count_if(
        w.begin(), w.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
  };
  std::string out;
  out.reserve(text.size() + 1);
  std::size_t lineChars = 0;
  std::size_t from = 0;
  // The comparison includes the size so that an empty last word is handled too; after the last
  // word from is size + 1, which ends the loop.
  while (from <= text.size()) {
    std::size_t to = text.find(' ', from);
    if (to == std::string::npos) to = text.size();
    const std::string_view word(text.data() + from, to - from);
    // After 68 characters a word of 3 still fits, as 68 + 1 + 3 = 72, and a word of 4 moves to the
    // next line. A word wider than the line stands alone, uncut.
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
  return out += '\n';
}

}  // namespace velu::audioexport
