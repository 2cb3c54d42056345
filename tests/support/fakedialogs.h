#pragma once

#include <functional>
#include <string>
#include <vector>

#include "services/dialogs.h"

namespace velu::test {

// Records every message and question instead of showing it; questions get Answer.
class FakeDialogs : public Dialogs {
 public:
  void ShowMessage(const std::string& text) override { Messages.push_back(text); }
  // Also among Messages, in their order.
  void ShowInfo(const std::string& text) override {
    Messages.push_back(text);
    Infos.push_back(text);
  }
  bool AskYesNo(const std::string& caption, const std::string& text) override {
    Questions.push_back(caption + ": " + text);
    if (WhileAsking) WhileAsking();
    return Answer;
  }
  std::vector<std::string> Messages;
  std::vector<std::string> Infos;
  std::vector<std::string> Questions;
  bool Answer = true;
  std::function<void()> WhileAsking;  // what happens while the question waits
};

}  // namespace velu::test
