#pragma once

#include <QString>
#include <memory>
#include <string>

class QTranslator;

namespace velu {

// The translations of the interface language installed in the application: the program's own
// (none for German, its source language) and Qt's for its standard buttons and dialogs.
class UiTranslation {
 public:
  UiTranslation();
  ~UiTranslation();
  UiTranslation(const UiTranslation&) = delete;
  UiTranslation& operator=(const UiTranslation&) = delete;

  // Replaces the installed translations by those of code; ownFile is the program's translation
  // for it (ignored for German). Qt's missing catalogue leaves Qt's English texts.
  void Install(const std::string& code, const QString& ownFile);
  const std::string& Code() const { return code_; }

 private:
  void Remove();

  std::string code_;
  std::unique_ptr<QTranslator> own_;
  std::unique_ptr<QTranslator> qt_;
};

}  // namespace velu
