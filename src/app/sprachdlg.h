#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>
#include <optional>
#include <string>

class QComboBox;
class QLabel;
class QPushButton;

namespace velu {

class Dialogs;

// The choice of another keyboard language ("Methode" -> "Sprache…"): the language list of the
// start dialog with the language in force selected. OK asks Check about the chosen language
// and stays in the dialog with its answer when there is one.
class TSprachDlg : public QDialog {
  Q_OBJECT
 public:
  using CheckFn = std::function<std::optional<std::string>(int langIndex)>;
  TSprachDlg(const QStringList& names, int langIndex, Dialogs& dialogs, CheckFn check,
             QWidget* parent = nullptr);

  void OKBtnClick();

  int LangIndex = 0;  // the language chosen when the dialog was confirmed

  QLabel* Label1 = nullptr;
  QComboBox* LangCB = nullptr;
  QPushButton* OKBtn = nullptr;
  QPushButton* CancelBtn = nullptr;

 private:
  Dialogs& dialogs_;
  CheckFn check_;
};

}  // namespace velu
