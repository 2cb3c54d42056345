// The keys of every shipped keyboard as the learner types and selects them on the real window.
#include <QCheckBox>
#include <QRadioButton>
#include <QtTest>
#include <filesystem>
#include <fstream>

#include "charset/morsebutton.h"
#include "files/codepage.h"
#include "sound/waveout.h"
#include "store/progress.h"
#include "support/formfixture.h"

using namespace velu;

namespace {

// A window over the shipped data in a keyboard language, at exercise 4 of the first lesson,
// without spoken words, every key usable.
struct Shipped : test::FormFixture {
  // The data and CWK.dat must lie in Dir before MakeStartDialog and Load, so that the window comes
  // up with this progress and language.
  explicit Shipped(int langIndex) : test::FormFixture(false) {
    Dir.CopyFrom(VELU_SOURCE_DATA);
    const store::ProgressBytes b =
        store::EncodeProgress(store::SetProgress(1, 4, 60, 23, 30, 8, langIndex));
    // Written after the copy, so it also replaces a CWK.dat that came along with the shipped data.
    Dir.Write("CWK.dat", std::string(b.begin(), b.end()));
    MakeStartDialog();
    Load();
    // With words on, a key could sound a second buffer, and Typed, which looks at the last one,
    // would compare the word instead of the pattern.
    Form.MerkCB->setChecked(false);
    for (int k = 1; k <= Form.S.Keys.ButtonCount; ++k) Key(k)->setEnabled(true);
  }
  TMorseButton* Key(int k) const { return Form.S.Keys.CharButtons[k]; }
  // Returns 0 when no key has the text; keys count from 1, so callers must check before they use
  // the number.
  int KeyNumber(const QString& text) const {
    for (int k = 1; k <= Form.S.Keys.ButtonCount; ++k)
      if (Text(k) == text) return k;
    return 0;
  }
  // Keys count from 1 and KeyString from 0, so key 1 reads KeyString[0], one byte in the
  // language's code page.
  QString Text(int k) const {
    return QString::fromStdString(
        CodePageToUtf8(std::string(1, Form.S.Keys.KeyString[k - 1]), Form.LangCodePage()));
  }
  // Types text on the computer keyboard with Shift held, and returns the key whose pattern
  // sounded, or "none".
  std::string Typed(const QString& text) {
    const std::size_t before = Wave.WrittenBuffers().size();
    // Qt names a letter's key by its capital.
    const auto key = static_cast<Qt::Key>(text[0].toUpper().unicode());
    QTest::sendKeyEvent(QTest::Press, &Form, key, text, Qt::ShiftModifier);
    QTest::sendKeyEvent(QTest::Release, &Form, key, text, Qt::ShiftModifier);
    Clock.Advance(10'000);
    if (Wave.WrittenBuffers().size() == before) return "none";
    const Pcm8& played = Wave.WrittenBuffers().back().Data;
    // The key is recognised by its samples: each key's pattern is rendered anew and compared
    // whole. substr(1) leaves out the first character of MZeichen, which is not part of the
    // pattern.
    for (int k = 1; k <= Form.S.Keys.ButtonCount; ++k)
      if (played == Sound(Key(k)->MZeichen.substr(1))) return Key(k)->MZeichen;
    return "unknown";
  }
  // Uses the window's own Elements, as otherwise the samples could not match those played; only
  // the first SignalLen samples belong to the signal.
  Pcm8 Sound(const std::string& pattern) {
    auto s = std::make_unique<sound::Signal>();
    sound::MakeSignal(*s, Form.S.Elements, pattern);
    return Pcm8(s->SignalBuf.begin(), s->SignalBuf.begin() + s->SignalLen);
  }
};

}  // namespace

// Qt Test runs a slot once for each row of its _data partner, and every run builds its own
// Shipped, so no selection or sound carries over.
class KeysTest : public QObject {
  Q_OBJECT
 private slots:
  void CapitalsPlayTheirSmallLetters_data() {
    QTest::addColumn<int>("lang");
    QTest::newRow("English") << 0;
    QTest::newRow("Deutsch") << 1;
    QTest::newRow("Russisch") << 2;
    QTest::newRow("Türkisch") << 3;
  }
  void CapitalsPlayTheirSmallLetters() {
    QFETCH(int, lang);
    Shipped F(lang);
    const bool turkish = lang == 3;
    int letters = 0;
    for (int k = 1; k <= F.Form.S.Keys.ButtonCount; ++k) {
      const QString small = F.Text(k);
      QChar capital = small[0].toUpper();
      // QChar::toUpper knows no locale and turns i into I, which in Turkish is the capital of ı.
      if (turkish && small == QStringLiteral("i")) capital = QChar(0x0130);  // İ
      // Digits and signs have no capital and are passed over.
      if (capital == small[0]) continue;
      ++letters;
      QVERIFY2(F.Typed(capital) == F.Key(k)->MZeichen, qPrintable(small));
    }
    // Keeps the loop from passing with few or no letters checked.
    QVERIFY(letters >= 26);
    if (turkish) {
      // The dotless capital is the dotless small letter, never the dotted one.
      const std::string dotless = F.Typed(QStringLiteral("I"));
      // I, ı and i all reach the window with the same Qt key code, so only the event's text can
      // tell them apart.
      QCOMPARE(dotless, F.Typed(QString(QChar(0x0131))));
      QVERIFY(dotless != F.Typed(QStringLiteral("i")));
    }
  }

  void SelectionColourInX2AndNurOnEveryKey_data() {
    QTest::addColumn<bool>("nur");
    QTest::newRow("x2") << false;
    QTest::newRow("Nur") << true;
  }
  void SelectionColourInX2AndNurOnEveryKey() {
    QFETCH(bool, nur);
    Shipped F(1);
    (nur ? F.Form.OnlyRB : F.Form.x2RB)->setChecked(true);
    int black = 0;
    for (int k = 1; k <= F.Form.S.Keys.ButtonCount; ++k) {
      TMorseButton* b = F.Key(k);
      const char c = b->Char();
      const QString row = F.Text(k);
      // Read before the first click, as the keys that cannot be selected must still show this
      // colour after both.
      const unsigned idle = b->FontColor();
      black += idle == 0x000000;
      const bool never = c == '+' || c == '*' || c == '$' || c == '\xA7';
      // The first click selects and the second takes it back, so each key must start unselected;
      // afterwards it is kRed, not its idle colour.
      for (const bool selected : {true, false}) {
        F.Form.FreiClick(b);
        F.Clock.Advance(10'000);
        QVERIFY2(b->FontColor() == (never ? idle : selected ? kYellow : kRed), qPrintable(row));
        if (!never) {
          // CharSelected goes by the place in CharList, which need not be the key's number k.
          const int p = course::PosIn(c, F.Form.S.Charset.Chars.CharList);
          QVERIFY2(F.Form.S.Keys.CharSelected[p] == selected, qPrintable(row));
        }
      }
    }
    QVERIFY(black >= 2);  // the keys at hand while idle are drawn black
  }

  void SpokenWordIsTheOneTheLabelShows_data() {
    QTest::addColumn<int>("lang");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("file");  // in the shipped data
    QTest::newRow("English e: Egg") << 0 << "e"
                                    << "Eng/e.wav";
    QTest::newRow("English 1") << 0 << "1"
                               << "Eng/1.wav";
    QTest::newRow("Deutsch e: Eis") << 1 << "e"
                                    << "e.wav";
    QTest::newRow("Russisch а") << 2 << "а"
                                << "а.wav";
    QTest::newRow("Russisch 1") << 2 << "1"
                                << "Рус/1.wav";
    QTest::newRow("Türkisch e: El") << 3 << "e"
                                    << "Tür/e.wav";
    QTest::newRow("Türkisch ş") << 3 << "ş"
                                << "ş.wav";
  }
  void SpokenWordIsTheOneTheLabelShows() {
    QFETCH(int, lang);
    QFETCH(QString, key);
    QFETCH(QString, file);
    Shipped F(lang);
    F.Form.MerkCB->setChecked(true);
    const int k = F.KeyNumber(key);
    QVERIFY(k > 0);
    QTest::mouseClick(F.Key(k), Qt::LeftButton);
    F.Clock.Advance(10'000);
    const auto& w = F.Wave.WrittenBuffers();
    // Counts everything sounded since the window was made: the pattern first, then the word, and
    // nothing else.
    QCOMPARE(w.size(), 2u);
    QVERIFY(w[0].Data == F.Sound(F.Key(k)->MZeichen.substr(1)));
    std::ifstream in(std::filesystem::path(VELU_SOURCE_DATA) / file.toStdString(),
                     std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), {}};
    // A file that cannot be opened gives no bytes and fails here, before the 44 bytes of the WAV
    // header are skipped.
    QVERIFY(bytes.size() > 44);
    QVERIFY(w[1].Data == Pcm8(bytes.begin() + 44, bytes.end()));
  }
};

QTEST_MAIN(KeysTest)
#include "keys_test.moc"
