/*
 * Builds the marks and spaces of Morse patterns, counted in samples, and varies them as a hand
 * would. Text becomes a line of patterns, the line a schedule, and the schedule a keyed one.
 * Append joins neighbouring spaces, so the gaps after an element, a letter and a word add up in
 * one segment. The functions ending in Into refill a schedule of the caller's and reuse its
 * storage.
 */
#include "band/schedule.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace velu::band {

void Append(Schedule& s, Segment seg) {
  if (!seg.Mark && !s.empty() && !s.back().Mark) {
    s.back().Samples += seg.Samples;
    return;
  }
  s.push_back(seg);
}

namespace {

void AppendPattern(Schedule& s, std::string_view pattern, const sound::Elements& E) {
  bool first = true;
  for (const char c : pattern) {
    if (c != '.' && c != '-') continue;
    if (!first) Append(s, {E.DitLen, false, false});
    first = false;
    const bool dah = c == '-';
    Append(s, {dah ? E.DahLen : E.DitLen, true, dah});
  }
  // Closes the pattern with one dit of space, which the letter gap in LineScheduleInto builds on.
  Append(s, {E.DitLen, false, false});
}

}  // namespace

Schedule ScheduleOf(std::string_view pattern, const sound::Elements& E) {
  Schedule s;
  AppendPattern(s, pattern, E);
  return s;
}

std::string PatternLine(std::string_view text, const std::function<std::string(char)>& patternOf) {
  std::string line;
  bool gap = false;
  for (const char c : text) {
    if (c == ' ') {
      // Leading and trailing spaces leave no trace and several count as one: " A  B" becomes ".- /
      // -...".
      gap = !line.empty();
      continue;
    }
    const std::string p = patternOf(c);
    if (p.empty()) continue;
    if (gap) line += " /";
    if (!line.empty()) line += ' ';
    line += p;
    gap = false;
  }
  return line;
}

Schedule LineSchedule(std::string_view line, const sound::Elements& E) {
  Schedule s;
  LineScheduleInto(line, E, s);
  return s;
}

void LineScheduleInto(std::string_view line, const sound::Elements& E, Schedule& s) {
  s.clear();
  std::size_t i = 0;
  while (i < line.size()) {
    const std::size_t end = std::min(line.find(' ', i), line.size());
    const std::string_view word = line.substr(i, end - i);
    if (word == "/") {
      Append(s, {4 * E.DitLen, false, false});  // on top of the letter gap: seven dits
    } else if (!word.empty()) {
      AppendPattern(s, word, E);
      // With the dit that closes the pattern this makes three.
      Append(s, {2 * E.DitLen, false, false});
    }
    i = end + 1;
  }
}

Schedule Jitter(const Schedule& s, const Fist& fist, int ditSamples, BandRng& rng) {
  if (!fist.On()) return s;
  Schedule out;
  out.reserve(s.size());
  JitterInto(s, fist, ditSamples, rng, out);
  return out;
}

// out must be a different schedule from s, since it is cleared first. It gets one segment for each
// in s.
void JitterInto(const Schedule& s, const Fist& fist, int ditSamples, BandRng& rng, Schedule& out) {
  out.clear();
  if (!fist.On()) {
    out.insert(out.end(), s.begin(), s.end());
    return;
  }
  // With a dit of 100 and 10 %, sigma is 10 and a dit stays within 70 to 130. At 50 % three
  // deviations would reach -50, so the floor of 25 holds.
  const double sigma = fist.JitterPct / 100.0 * ditSamples;
  const int shortest = std::max(1, ditSamples / 4);
  bool afterDit = false;
  for (Segment seg : s) {
    const bool ditMark = seg.Mark && !seg.Dah;
    // A letter gap after a dit is longer than a dit and so is still timed by hand. afterDit must
    // be read here before it is set for the next segment.
    const bool automatic =
        fist.Bug && (ditMark || (!seg.Mark && afterDit && seg.Samples <= ditSamples));
    afterDit = ditMark;
    if (!automatic) {
      double len = seg.Samples;
      if (fist.Bug && seg.Mark && seg.Dah) len *= kBugDahStretch;
      if (sigma > 0) len += sigma * rng.GaussLimited(3.0);
      seg.Samples = std::max(shortest, static_cast<int>(std::lround(len)));
    }
    out.push_back(seg);
  }
}

long long LengthOf(const Schedule& s) {
  // Starting from 0LL makes the sum 64 bits wide, though each segment's length is smaller.
  return std::accumulate(s.begin(), s.end(), 0LL,
                         [](long long n, const Segment& seg) { return n + seg.Samples; });
}

}  // namespace velu::band
