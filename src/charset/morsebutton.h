#pragma once

#include <QString>
#include <QToolButton>
#include <string>

#include "app/display.h"

namespace velu {

class TAForm;

// What a click on a key runs: one of the main window's handlers (FreiClick while idle, a
// stage's click handler during a run), or nothing.
using TClickEvent = void (TAForm::*)(QObject* Sender);

// A character key: a flat-capable push button that carries its character followed by its Morse
// pattern (MZeichen, code-page bytes) and its mnemonic word (MerkWort, code-page bytes). The
// first byte of MZeichen identifies the key, whatever its caption shows.
class TMorseButton : public QToolButton {
  Q_OBJECT
 public:
  explicit TMorseButton(QWidget* parent = nullptr);

  std::string MZeichen;
  std::string MerkWort;
  // The mnemonic word as the learner reads it, for the key's accessible name and tooltip.
  QString MerkText;
  bool GebMW = false;
  TClickEvent OnClick = nullptr;

  // The caption as the product sets it (its font colour is a product colour, 0x00BBGGRR).
  void SetFontColor(unsigned bgr);
  unsigned FontColor() const { return fontColor_; }
  // A key held on the computer keyboard is shown flat.
  void SetFlat(bool flat);
  bool Flat() const { return flat_; }
  // The character of the key: the first byte of MZeichen, 0 when it is empty.
  char Char() const { return MZeichen.empty() ? '\0' : MZeichen[0]; }
  // The key's own state, whatever its panel's: a key lit inside a locked panel looks lit.
  void SetEnabled(bool on);
  bool OwnEnabled() const { return !testAttribute(Qt::WA_ForceDisabled); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  bool event(QEvent* event) override;
  // The keyboard reaches every key: Space or Enter presses the focused key, the arrow keys go
  // to the next key of the row and to the rows above and below in the same panel.
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void ApplyLook();
  unsigned fontColor_ = kBlack;
  bool flat_ = false;
  // The focus was taken by the lock of the panel while a character sounds; it comes back when
  // the panel is free again and nothing else has taken it.
  bool focusLostToLock_ = false;
};

// The key the arrow key leads to from the key at `from`: the nearest usable key of the same
// row to the left or right, or of the nearest row above or below; nullptr when there is none.
TMorseButton* NeighbourKey(const TMorseButton* from, int arrowKey);

}  // namespace velu
