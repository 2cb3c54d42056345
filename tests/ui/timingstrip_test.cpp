// The timing strip of a line with one mark too long and one gap too short: the two drawn in
// their colours and with their signs, the rest plain, and the same said in words.

#include "sending/timingstrip.h"

#include <QImage>
#include <QtTest>

#include "sending/hand.h"

using velu::TimingStrip;
using velu::sending::IdealLine;
using velu::sending::KeyedLine;

class TimingStripTest : public QObject {
  Q_OBJECT

  static QColor At(const QImage& image, QPointF p) { return image.pixelColor(p.toPoint()); }

 private slots:
  void MarksTheDeviationsByColourAndShape() {
    // "ae" at a dit of 100 ms: the first dit keyed 40 % long, the letter gap half too short.
    const KeyedLine ideal = IdealLine({".-", "."}, 100);
    KeyedLine keyed = ideal;
    keyed[0].Ms = 140;
    keyed[3].Ms = 150;
    TimingStrip strip;
    strip.resize(500, strip.sizeHint().height());
    strip.SetLines(keyed, ideal);
    const QImage image = strip.grab().toImage();

    const QColor plain = At(image, strip.ElementRect(true, 2).center());
    const QColor tooLong = At(image, strip.ElementRect(true, 0).center());
    const QColor tooShort = At(image, strip.ElementRect(true, 3).center());
    QVERIFY(tooLong != plain);
    QVERIFY(tooShort != plain);
    QVERIFY(tooShort != tooLong);
    QVERIFY(At(image, strip.ElementRect(false, 0).center()) != plain);
    // The signs: a triangle up over the long dit, one down over the short gap, none elsewhere.
    const QRectF up = strip.SignRect(0);
    const QRectF down = strip.SignRect(3);
    QVERIFY(!up.isEmpty());
    QVERIFY(!down.isEmpty());
    for (const int i : {1, 2, 4}) QVERIFY(strip.SignRect(i).isEmpty());
    QCOMPARE(At(image, {up.center().x(), up.bottom() - 1}), tooLong);
    QVERIFY(At(image, {up.left() + 1, up.top() + 1}) != tooLong);
    QCOMPARE(At(image, {down.center().x(), down.top() + 1}), tooShort);
    QVERIFY(At(image, {down.left() + 1, down.bottom() - 1}) != tooShort);
    // The strips share one time scale: the keyed line is longer by the 40 ms less 150 ms.
    QVERIFY(strip.ElementRect(true, 4).right() < strip.ElementRect(false, 4).right());

    const QString said = strip.accessibleDescription();
    QVERIFY2(said.contains(QStringLiteral("2 der 5 Elemente")), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("Zeichen 1: Punkt 40 % zu lang")), qPrintable(said));
    QVERIFY2(said.contains(QStringLiteral("nach Zeichen 1: Buchstabenpause 50 % zu kurz")),
             qPrintable(said));
  }

  void APerfectLineHasNoSigns() {
    const KeyedLine ideal = IdealLine({"-.-.", "", "--.-"}, 60);
    TimingStrip strip;
    strip.resize(500, strip.sizeHint().height());
    QCOMPARE(strip.accessibleDescription(), QStringLiteral("Noch keine Zeile gegeben."));
    strip.SetLines(ideal, ideal);
    for (int i = 0; i < static_cast<int>(ideal.size()); ++i) QVERIFY(strip.SignRect(i).isEmpty());
    QVERIFY(strip.accessibleDescription().contains(
        QStringLiteral("Keines der 15 Elemente weicht mehr als 25 % ab.")));
  }
};

QTEST_MAIN(TimingStripTest)
#include "timingstrip_test.moc"
