#pragma once

#include <QDialog>
#include <string>
#include <vector>

#include "charset/charsetstate.h"

class QComboBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace velu {

class DataDir;
class Dialogs;
class HelpViewer;
class KeyboardLayouts;

// Where a window of this size stands centred on a screen of this geometry.
QPoint CentredOn(const QRect& screen, const QSize& size);

// The start dialog: on a first start the learner chooses the method; it also holds the list of
// keyboard languages read from "KeyB.txt".
class TLangDlg : public QDialog {
  Q_OBJECT
 public:
  TLangDlg(const DataDir& dataDir, KeyboardLayouts& layouts, Dialogs& dialogs,
           QWidget* parent = nullptr);

  void FormCreate();
  void DitCBClick();
  void HelpClick();
  void HelpBtnClick();

  // The language names (code-page bytes) and layout identifiers, index from 0.
  charset::LangList Langs;
  int LangIndex = 0;
  int LangMethod = 0;
  // The program's help, which "Hilfe" opens; set by the program block.
  HelpViewer* Help = nullptr;

  QLabel* Image1 = nullptr;
  QLabel* Label1 = nullptr;
  QLabel* Label3 = nullptr;
  QRadioButton* MWCb = nullptr;
  QRadioButton* DitCB = nullptr;
  QPushButton* BitBtn1 = nullptr;
  QPushButton* HelpBtn = nullptr;
  QComboBox* LangCB = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  const DataDir& data_;
  KeyboardLayouts& layouts_;
  Dialogs& dialogs_;
};

}  // namespace velu
