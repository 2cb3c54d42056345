#include "app/display.h"

#include <QCoreApplication>
#include <QWidget>
#include <string>
#include <utility>

namespace velu {

namespace {

const char* const kDialogFamily = "MS Sans Serif";

// The layout's pixel sizes are those of the classic dialog font; Liberation Sans has its
// metrics (DejaVu Sans, the usual fallback, would overflow the fixed captions). Installed as
// the application object comes up, so that every window, in the program and in the tests,
// finds it whatever is built first; every program that builds a window takes its faces from
// this file, and the routine comes with them.
void InstallFontSubstitution() {
  QFont::insertSubstitution(QLatin1String(kDialogFamily), QStringLiteral("Liberation Sans"));
}

QFont CourierFace() {
  QFont f(QStringLiteral("Courier New"));
  f.setStyleHint(QFont::TypeWriter);
  return f;
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallFontSubstitution)

QColor ToQColor(unsigned bgr) { return QColor(bgr & 0xFF, (bgr >> 8) & 0xFF, (bgr >> 16) & 0xFF); }

QString CssColor(unsigned bgr) { return ToQColor(bgr).name(); }

void SetColor(QWidget* w, QPalette::ColorRole role, unsigned bgr) {
  QPalette pal = w->palette();
  pal.setColor(role, ToQColor(bgr));
  w->setPalette(pal);
}

QFont DialogFont(int pixelSize) {
  QFont f(QString::fromLatin1(kDialogFamily));
  f.setStyleHint(QFont::SansSerif);
  f.setPixelSize(pixelSize);
  return f;
}

QFont CourierFont(int pixelSize, bool bold) { return PixelFont(CourierFace(), pixelSize, bold); }

QFont CourierFont(Points size, bool bold) {
  QFont f = CourierFace();
  f.setPointSize(size.Value);
  f.setBold(bold);
  return f;
}

QFont TimesFont(int pixelSize, bool bold, bool italic) {
  QFont f(QStringLiteral("Times New Roman"));
  f.setStyleHint(QFont::Serif);
  if (italic) f.setItalic(true);
  return PixelFont(f, pixelSize, bold);
}

QFont PixelFont(const QFont& base, int pixelSize, bool bold) {
  QFont f = base;
  f.setPixelSize(pixelSize);
  f.setBold(bold);
  return f;
}

QString ScreenText(std::string_view bytes, CodePage cp) {
  return QString::fromStdString(CodePageToUtf8(bytes, cp));
}

QString SpecialKeyCaption(char c) {
  static constexpr std::pair<char, const char*> kCaptions[] = {
      {'#', "ch"}, {'*', "IRR"}, {'\xA7', "KA"}, {'$', "SK"}, {'\\', "BK"}, {'@', "AS"},
  };
  for (const auto& [sign, caption] : kCaptions)
    if (c == sign) return QString::fromLatin1(caption);
  return QString();
}

}  // namespace velu
