#pragma once

// What the windows show the same way everywhere: the colours, the faces, the text of the
// language's code page on the screen, the captions of the special keys and the texts that
// several rooms show.
#include <QFont>
#include <QPalette>
#include <QString>
#include <string_view>

#include "files/codepage.h"
#include "messages/usertext.h"

class QWidget;

namespace velu {

// The colours, written 0x00BBGGRR as the design writes them; a key's font colour is kept in
// this notation, so that its steps can be computed on the number.
inline constexpr unsigned kBlack = 0x000000;
inline constexpr unsigned kWhite = 0xFFFFFF;
inline constexpr unsigned kRed = 0x0000FF;
inline constexpr unsigned kGreen = 0x008000;
inline constexpr unsigned kBlue = 0xFF0000;
inline constexpr unsigned kYellow = 0x00FFFF;
inline constexpr unsigned kAqua = 0xFFFF00;
inline constexpr unsigned kPurple = 0x800080;
inline constexpr unsigned kTeal = 0x808000;
inline constexpr unsigned kOrange = 0x0080FF;

// The colour of SPLabel by the gap rule: green when the gap was kept, red when it was not.
inline constexpr unsigned kGapKeptColor = kGreen;
inline constexpr unsigned kGapMissedColor = kRed;

QColor ToQColor(unsigned bgr);
// "#rrggbb", for a style sheet or a span of rich text.
QString CssColor(unsigned bgr);
void SetColor(QWidget* w, QPalette::ColorRole role, unsigned bgr);

// A size in points, where the design sizes a face in points (the keys, the memo); every other
// size is in pixels, the unit of the layout.
struct Points {
  int Value = 0;
};

// The faces of the layout. Each family has a metric-compatible Liberation face; "MS Sans Serif"
// is mapped to Liberation Sans once at start-up, before any window is built.
QFont DialogFont(int pixelSize);
QFont CourierFont(int pixelSize, bool bold = false);
QFont CourierFont(Points size, bool bold = false);
QFont TimesFont(int pixelSize, bool bold = false, bool italic = false);
// A window's own face at another pixel size.
QFont PixelFont(const QFont& base, int pixelSize, bool bold = false);

// Code-page bytes as the screen shows them.
QString ScreenText(std::string_view bytes, CodePage cp);

// The caption of a key whose character the keyboard does not show as it is ("ch" for "#", the
// prosigns by their names); empty for every other character.
QString SpecialKeyCaption(char c);

inline constexpr const char* kClickToHear =
    VELU_TR_NOOP("Klicken Sie ein Zeichen an, um es zu hören!");

}  // namespace velu
