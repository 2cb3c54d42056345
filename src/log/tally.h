#pragma once

#include <map>
#include <utility>

#include "log/copymarks.h"

namespace velu::trainlog {

// What became of each character of one run, by its byte: how often it was asked, how often it
// was not answered right, and what was given in its place.
class RunTally {
 public:
  struct Counts {
    int Asked = 0;
    int Wrong = 0;
    bool operator==(const Counts&) const = default;
  };

  void Asked(char c) { ++chars_[c].Asked; }
  // A wrong answer to asked; answered is 0 when nothing was given in its place.
  void Wrong(char asked, char answered);
  // Every sent character of a scored copy: asked, and wrong when it was wrong or missed.
  void Copy(const CopyScore& score);

  // A character is never more often wrong than asked: a second wrong click on one character
  // asked once counts once.
  std::map<char, Counts> Chars() const;
  const std::map<std::pair<char, char>, int>& Confusions() const { return confused_; }

 private:
  std::map<char, Counts> chars_;
  std::map<std::pair<char, char>, int> confused_;
};

}  // namespace velu::trainlog
