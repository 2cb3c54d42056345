#pragma once

#include <vector>

// Typed copy as scored: what became of each character sent, apart from the scoring itself.
namespace velu::trainlog {

enum class Mark { Right, Wrong, Missed };

// One sent character and what became of it.
struct SentMark {
  char Sent = 0;
  Mark What = Mark::Right;
  char Typed = 0;  // what was typed in its place (Wrong)
  bool operator==(const SentMark&) const = default;
};

// A typed character that stands for nothing sent; it follows the sent character Before
// (0-based index into the sent characters, -1: before the first).
struct ExtraMark {
  char Typed = 0;
  int Before = -1;
  bool operator==(const ExtraMark&) const = default;
};

struct CopyScore {
  std::vector<SentMark> Sent;  // one per sent character, in sending order, separators left out
  std::vector<ExtraMark> Extra;
  // For each sent character, its 0-based index in the prepared copy, -1 when missed.
  std::vector<int> CopyIndex;
  int Right = 0;
  int Wrong = 0;
  int Missed = 0;
  // The share of right characters [percent], rounded; 0 when nothing was sent.
  int RightPercent() const;
};

}  // namespace velu::trainlog
