#include <QFrame>
#include <QIcon>

#include "app/aunit.h"
#include "app/display.h"
#include "charset/glyph.h"
#include "charset/morsebutton.h"
#include "files/codepage.h"
#include "files/datadir.h"
#include "messages/errors.h"
#include "messages/usertext.h"

namespace velu {

namespace {

constexpr int kKeyW = 30;
constexpr int kKeyH = 30;

// A click on a key runs the key's click handler, FreiClick unless a run has put its own.
void WireKeyClick(TAForm& F, TMorseButton* b) {
  b->OnClick = &TAForm::FreiClick;
  QObject::connect(b, &QToolButton::clicked, &F, [&F, b] {
    F.Guard([&F, b] {
      if (b->OnClick) (F.*(b->OnClick))(b);
    });
  });
}

}  // namespace

void TAForm::BuildKeyboard() {
  const auto& rows = S.Charset.KeyRows;
  int first = 1;
  int left = 10, top = 70;
  // Rows 2 to 4 are staggered by half, a third and half a key, as on a typewriter.
  const int shift[] = {0, 0, kKeyW / 2, kKeyW / 3, kKeyW / 2};
  for (int row = 1; row <= 4; ++row) {
    if (row > 1) {
      left += shift[row];
      top += kKeyH + 2;
    }
    const int last = first + static_cast<int>(rows[row].size()) - 1;
    BuildKeyRow(first, last, top, left, row);
    first = last + 1;
  }
  BuildSignBlock(first, first + static_cast<int>(rows[5].size()) - 1);
  std::string keys;
  for (int row = 1; row <= 5; ++row) keys += rows[row];
  // The keyboard holds at most 60 keys; characters beyond are left out.
  if (keys.size() > static_cast<std::size_t>(course::kMaxChars)) keys.resize(course::kMaxChars);
  S.Keys.KeyString = keys;
}

// Makes the key for key number k with the character c, without its look.
static TMorseButton* MakeKey(TAForm& F, int k, char c, bool withWord) {
  auto* b = new TMorseButton(F.BPanel);
  b->setCursor(Qt::PointingHandCursor);
  b->hide();
  const course::CharTable& t = F.S.Charset.Chars;
  const int p = course::PosIn(c, t.CharList);
  b->MZeichen = std::string(1, c) + (p ? t.CodeList[p] : std::string());
  b->MerkWort = p && withWord ? t.MerkList[p] : std::string();
  b->MerkText = ScreenText(b->MerkWort, F.LangCodePage());
  b->setProperty("keyNumber", k);
  F.S.Keys.CharButtons[k] = b;
  WireKeyClick(F, b);
  return b;
}

void TAForm::BuildKeyRow(int first, int last, int top, int left, int row) {
  const CodePage cp = LangCodePage();
  for (int k = first; k <= last && k <= course::kMaxChars; ++k) {
    const int j = k - first;
    const char c = S.Charset.KeyRows[row][j];
    TMorseButton* b = MakeKey(*this, k, c, true);
    b->move(left + j * (kKeyW + 2), top);
    if (c == '#') {
      QFont f = CourierFont(Points{14}, true);
      f.setUnderline(true);
      b->setFont(f);
      b->setText(SpecialKeyCaption(c));
    } else {
      b->setFont(CourierFont(Points{16}, true));
      b->setText(ScreenText(std::string(1, c), cp));
    }
    b->SetFontColor(kRed);
  }
}

void TAForm::BuildSignBlock(int first, int last) {
  const CodePage cp = LangCodePage();
  const int top0 = 70;
  for (int k = first; k <= last && k <= course::kMaxChars; ++k) {
    const int i = k - first;  // 0 for the first sign
    const char c = S.Charset.KeyRows[5][i];
    TMorseButton* b = MakeKey(*this, k, c, false);
    // Lines of three keys; the 13th key and all after it share the fifth line.
    const int line = i < 12 ? i / 3 : 4;
    const int col = i < 12 ? i % 3 : i - 12;
    b->move(420 + col * (kKeyW + 2), top0 + line * (kKeyH + 2));
    b->setFont(CourierFont(Points{16}, true));
    b->SetFontColor(kRed);
    const char* picture = c == '\xA7' ? "KA.BMP"
                          : c == '$'  ? "SK.BMP"
                          : c == '\\' ? "BK.BMP"
                          : c == '@'  ? "AS.BMP"
                                      : nullptr;
    if (picture) {
      const QIcon glyph = LoadGlyph(P.data, picture, 2);
      if (glyph.isNull())
        throw VeluError(Compose(VELU_TR_NOOP("Das Bild \"%1\" fehlt oder ist nicht lesbar."),
                                {std::string(picture)}));
      b->setIcon(glyph);
      b->setIconSize(QSize(kKeyW - 4, kKeyH - 4));
      b->setToolButtonStyle(Qt::ToolButtonIconOnly);
    } else if (c == '*') {
      b->setFont(CourierFont(Points{10}, true));
      b->SetFontColor(kBlack);
      b->setText(SpecialKeyCaption(c));
    } else {
      b->setText(ScreenText(std::string(1, c), cp));
    }
  }
}

void TAForm::BuildNewCharButtons() {
  for (int i = 1; i <= 5; ++i) {
    auto* b = new TMorseButton(MPanel);
    b->hide();
    b->setFixedSize(70, 70);
    b->setFont(CourierFont(Points{48}, true));
    b->SetFontColor(kRed);
    b->setCursor(Qt::PointingHandCursor);
    S.Keys.NewCharButtons[i] = b;
    WireKeyClick(*this, b);
  }
}

void TAForm::FreeButtons() {
  ClearKeyQueue();
  for (TMorseButton*& b : S.Keys.CharButtons) {
    delete b;
    b = nullptr;
  }
  for (TMorseButton*& b : S.Keys.NewCharButtons) {
    delete b;
    b = nullptr;
  }
  S.Keys.ButtonCount = 0;
}

}  // namespace velu
