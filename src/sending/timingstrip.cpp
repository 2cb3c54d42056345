/*
 * Draws a keyed line above its ideal form on one shared time scale, and puts the same findings
 * into words as the widget's accessible description. SetLines copies both lines, derives each
 * element's deviation and kind, rebuilds the description and schedules a repaint. Painting takes
 * its geometry from ElementRect and SignRect, where an empty sign rectangle means the element is
 * within the limit. The drawing and the description test the same deviations against kMarkedFrom,
 * so they agree on what is off.
 */
#include "sending/timingstrip.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <algorithm>
#include <cmath>

#include "app/display.h"

namespace velu {

namespace {

constexpr int kLabelWidth = 64;  // [px], the rows' names at the left
constexpr int kRightMargin = 8;
// The rows stack without overlap: signs at 2 to 12, keyed line at 14 to 32, ideal line at 44 to
// 62, legend at 68 to 84, within a height of 86. Moving one means checking the next.
constexpr int kSignTop = 2;
constexpr int kSignSize = 10;
constexpr int kKeyedTop = 14;
constexpr int kRowHeight = 18;
constexpr int kIdealTop = 44;
constexpr int kLegendTop = 68;
constexpr int kHeight = 86;
constexpr int kGapBar = 4;  // [px], the height of a gap drawn because it is off

const QColor kMarkColour = ToQColor(0x1E1E1E);
const QColor kIdealColour = ToQColor(0x969696);
const QColor kLongColour = ToQColor(0x003CC8);
const QColor kShortColour = ToQColor(0xC85A00);

// Marks and gaps both count; an empty line gives 0, which ElementRect must not divide by.
double TotalMs(const sending::KeyedLine& line) {
  double ms = 0;
  for (const sending::KeyedElement& e : line) ms += e.Ms;
  return ms;
}

// A triangle in the rectangle, its point up or down.
QPainterPath Triangle(const QRectF& r, bool up) {
  QPainterPath p;
  if (up) {
    p.moveTo(r.center().x(), r.top());
    p.lineTo(r.right(), r.bottom());
    p.lineTo(r.left(), r.bottom());
  } else {
    p.moveTo(r.left(), r.top());
    p.lineTo(r.right(), r.top());
    p.lineTo(r.center().x(), r.bottom());
  }
  p.closeSubpath();
  return p;
}

}  // namespace

TimingStrip::TimingStrip(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("TimingStrip"));
  setAccessibleName(tr("Zeitbild der letzten Zeile"));
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
  // Gives the description its text for the state before the first line.
  Describe();
}

// The order matters: the deviations and kinds come from the stored copies, and Describe reads
// both.
void TimingStrip::SetLines(const sending::KeyedLine& keyed, const sending::KeyedLine& ideal) {
  keyed_ = keyed;
  ideal_ = ideal;
  deviations_ = sending::Deviations(keyed_, ideal_);
  // Compared element by element, each keyed element is named for the one it stands for.
  kinds_ = sending::ClassifyLine(keyed_.size() == ideal_.size() ? ideal_ : keyed_);
  Describe();
  update();
}

// The vertical policy is fixed, so this height is the one a layout gives; only the width
// stretches.
QSize TimingStrip::sizeHint() const { return {640, kHeight}; }
QSize TimingStrip::minimumSizeHint() const { return {kLabelWidth + 120, kHeight}; }

QRectF TimingStrip::ElementRect(bool keyed, int i) const {
  const sending::KeyedLine& line = keyed ? keyed_ : ideal_;
  if (i < 0 || i >= static_cast<int>(line.size())) return {};
  // The longer line fills the width and the other ends earlier, so a difference in tempo or length
  // stays visible. At a width of 640, 568 px remain for the strips; if the longer line lasts 5680
  // ms, that is 0.1 px per ms and a 60 ms dit is 6 px wide.
  const double longest = std::max(TotalMs(keyed_), TotalMs(ideal_));
  const double pxPerMs = longest > 0 ? (width() - kLabelWidth - kRightMargin) / longest : 0;
  double startMs = 0;
  for (int k = 0; k < i; ++k) startMs += line[k].Ms;
  return {kLabelWidth + startMs * pxPerMs, static_cast<double>(keyed ? kKeyedTop : kIdealTop),
          line[i].Ms * pxPerMs, static_cast<double>(kRowHeight)};
}

// A deviation of exactly kMarkedFrom gets no sign. The sign keeps its size and is centred on its
// element, so it can be wider than a short one.
QRectF TimingStrip::SignRect(int i) const {
  if (i < 0 || i >= static_cast<int>(deviations_.size()) || std::abs(deviations_[i]) <= kMarkedFrom)
    return {};
  const QRectF r = ElementRect(true, i);
  return {r.center().x() - kSignSize / 2.0, static_cast<double>(kSignTop),
          static_cast<double>(kSignSize), static_cast<double>(kSignSize)};
}

void TimingStrip::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  update();
}

void TimingStrip::paintEvent(QPaintEvent* /*event*/) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(rect(), palette().base());
  QFont f = font();
  f.setPixelSize(12);
  p.setFont(f);
  p.setPen(palette().text().color());
  p.drawText(QRectF(0, kKeyedTop, kLabelWidth - 6, kRowHeight), Qt::AlignRight | Qt::AlignVCenter,
             tr("Gegeben"));
  p.drawText(QRectF(0, kIdealTop, kLabelWidth - 6, kRowHeight), Qt::AlignRight | Qt::AlignVCenter,
             tr("Ideal"));
  // Without this the triangles would get an outline in the text colour.
  p.setPen(Qt::NoPen);
  for (int i = 0; i < static_cast<int>(ideal_.size()); ++i)
    if (ideal_[i].Mark) p.fillRect(ElementRect(false, i), kIdealColour);
  // Reads a deviation for each keyed element unchecked, so deviations_ must be at least as long as
  // keyed_.
  for (int i = 0; i < static_cast<int>(keyed_.size()); ++i) {
    const QRectF r = ElementRect(true, i);
    const QRectF sign = SignRect(i);
    const bool tooLong = deviations_[i] > 0;
    const QColor off = tooLong ? kLongColour : kShortColour;
    if (keyed_[i].Mark) {
      p.fillRect(r, sign.isEmpty() ? kMarkColour : off);
    } else if (!sign.isEmpty()) {
      // A gap within the limit stays blank; one that is off becomes a thin bar at mid-row, so it
      // can't be taken for a mark.
      p.fillRect(QRectF(r.left(), r.center().y() - kGapBar / 2.0, r.width(), kGapBar), off);
    }
    if (!sign.isEmpty()) {
      p.setBrush(off);
      p.drawPath(Triangle(sign, tooLong));
      p.setBrush(Qt::NoBrush);
    }
  }
  // The signs explained beneath the strips.
  const QRectF up(kLabelWidth, kLegendTop + 3, kSignSize, kSignSize);
  p.setBrush(kLongColour);
  p.drawPath(Triangle(up, true));
  const QRectF down(kLabelWidth + 150, kLegendTop + 3, kSignSize, kSignSize);
  p.setBrush(kShortColour);
  p.drawPath(Triangle(down, false));
  // The pen was off for the shapes; the captions need it back to be visible.
  p.setPen(palette().text().color());
  p.drawText(QRectF(up.right() + 4, kLegendTop, 130, 16), Qt::AlignLeft | Qt::AlignVCenter,
             tr("über 25 % zu lang"));
  p.drawText(QRectF(down.right() + 4, kLegendTop, 160, 16), Qt::AlignLeft | Qt::AlignVCenter,
             tr("über 25 % zu kurz"));
}

void TimingStrip::Describe() {
  if (keyed_.empty()) {
    setAccessibleDescription(tr("Noch keine Zeile gegeben."));
    return;
  }
  QStringList offs;
  // Counts characters from 1 and moves on after a letter or word gap, so that gap still carries
  // the number of the character before it: the first letter gap is "nach Zeichen 1", and the next
  // mark belongs to character 2.
  int character = 1;
  for (std::size_t i = 0; i < keyed_.size(); ++i) {
    const sending::ElementKind k = kinds_[i];
    const bool between = k == sending::ElementKind::LetterGap || k == sending::ElementKind::WordGap;
    if (std::abs(deviations_[i]) > kMarkedFrom) {
      QString kind;
      switch (k) {
        case sending::ElementKind::Dit:
          kind = tr("Punkt");
          break;
        case sending::ElementKind::Dah:
          kind = tr("Strich");
          break;
        case sending::ElementKind::InnerGap:
          kind = tr("Pause im Zeichen");
          break;
        case sending::ElementKind::LetterGap:
          kind = tr("Buchstabenpause");
          break;
        case sending::ElementKind::WordGap:
          kind = tr("Wortpause");
          break;
      }
      // Rounded for reading only, after the test: 0.333 becomes 33.
      const QString pct = QString::number(std::lround(std::abs(deviations_[i]) * 100));
      const QString how =
          deviations_[i] > 0 ? tr("%1 % zu lang").arg(pct) : tr("%1 % zu kurz").arg(pct);
      offs << (between ? tr("nach Zeichen %1: %2 %3") : tr("Zeichen %1: %2 %3"))
                  .arg(character)
                  .arg(kind, how);
    }
    if (between) ++character;
  }
  const QString intro = tr("Oben die gegebene Zeile, darunter dieselbe ideal im eigenen Tempo.");
  const int n = static_cast<int>(keyed_.size());
  // The wording depends on how many are off: none, one, or several joined by semicolons. The 25 %
  // is fixed text here and in the legend and doesn't follow kMarkedFrom.
  QString result;
  if (offs.isEmpty())
    result = tr("Keines der %1 Elemente weicht mehr als 25 % ab.").arg(n);
  else if (offs.size() == 1)
    result = tr("Eines der %1 Elemente weicht mehr als 25 % ab: %2.").arg(n).arg(offs.front());
  else
    result = tr("%1 der %2 Elemente weichen mehr als 25 % ab: %3.")
                 .arg(offs.size())
                 .arg(n)
                 .arg(offs.join(QStringLiteral("; ")));
  setAccessibleDescription(intro + QLatin1Char(' ') + result);
}

}  // namespace velu
