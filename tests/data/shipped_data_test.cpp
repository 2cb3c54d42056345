// The data files that ship with the program, read from the source tree through the program's own
// readers: what a learner's first start will find.

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "charset/langfiles.h"
#include "course/coursefiles.h"
#include "files/codepage.h"
#include "files/datadir.h"
#include "files/textfile.h"
#include "plaintext/sending.h"
#include "plaintext/texts.h"
#include "services/keyboardlayout.h"
#include "sound/virtualwave.h"
#include "sound/waveout.h"
#include "support/fakedialogs.h"
#include "support/virtualclock.h"

namespace velu {
namespace {

using charset::KeyRowTable;
using course::CharFile;

const DataDir& Shipped() {
  static const DataDir dir{std::filesystem::path(VELU_SOURCE_DATA)};
  return dir;
}

std::string Bytes(const std::filesystem::path& file) {
  return ReadFileStart(file, 1 << 20).value_or("");
}

// A language's files as the start-up load reads them. The key-mapping file must exist: the
// reader would otherwise write the default rows into the source tree.
struct Language {
  std::string Name;  // code-page bytes, as the list holds it
  CodePage Cp;
  KeyRowTable KeyRows;
  std::string KeyString;
  CharFile Chars;
};

Language Load(int langIndex) {
  const charset::LangList list = charset::ReadLangList(Shipped()).value();
  Language lang;
  lang.Name = charset::LangName(list, langIndex);
  lang.Cp = CodePageForLanguage(langIndex);
  const std::string keyFile = charset::KeyFileName(lang.Name, lang.Cp);
  if (!Shipped().Exists(keyFile)) throw std::runtime_error(keyFile + " is not shipped");
  charset::ReadKeyRows(Shipped(), keyFile, lang.Cp, lang.KeyRows);
  for (int row = 1; row <= charset::kKeyRowCount; ++row) lang.KeyString += lang.KeyRows[row];
  lang.Chars =
      course::ReadCharFile(Shipped(), charset::CharFileName(lang.Name, lang.Cp), lang.Cp, false);
  return lang;
}

const Language& German() {
  static const Language lang = Load(1);
  return lang;
}

std::string Cp1252(std::string_view utf8) { return Utf8ToCodePage(utf8, CodePage::Cp1252); }
std::string GermanUtf8(char c) { return CodePageToUtf8(std::string(1, c), CodePage::Cp1252); }

TEST(ShippedLangList, HoldsTheFourLanguagesWithLayoutsTheLayerKnows) {
  const std::optional<charset::LangList> list = charset::ReadLangList(Shipped());
  ASSERT_TRUE(list.has_value());
  struct Case {
    std::string Utf8Name;
    std::string Klid;
  };
  const std::vector<Case> cases = {{"English", "00000409"},
                                   {"Deutsch", "00000407"},
                                   {"Русский", "00000419"},
                                   {"Türkçe", "0000041F"}};
  ASSERT_EQ(list->Names.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].Utf8Name);
    const CodePage cp = CodePageForLanguage(static_cast<int>(i));
    EXPECT_EQ(CodePageToUtf8(list->Names[i], cp), cases[i].Utf8Name);
    EXPECT_EQ(list->KlidTable[i], cases[i].Klid);
    EXPECT_NE(XkbKeyboardLayouts::NameOf(list->KlidTable[i]).layout, nullptr);
  }
  // Each name is stored in its own code page, not in UTF-8.
  EXPECT_FALSE(IsUtf8WithMultibyte(Bytes(Shipped().Resolve(charset::kLangListFileName))));
}

TEST(ShippedLanguageFiles, GiveEveryKeyAPatternInTheLanguagesCodePage) {
  // The last five keys are free whenever the program is idle: the prosigns KA, SK, BK, AS, IRR.
  const std::string idleKeys = "\xA7$\\@*";
  for (int langIndex = 0; langIndex < 4; ++langIndex) {
    SCOPED_TRACE(langIndex);
    const Language lang = Load(langIndex);
    const std::string charFile = charset::CharFileName(lang.Name, lang.Cp);
    EXPECT_FALSE(IsUtf8WithMultibyte(Bytes(Shipped().Resolve(charFile))));
    EXPECT_FALSE(
        IsUtf8WithMultibyte(Bytes(Shipped().Resolve(charset::KeyFileName(lang.Name, lang.Cp)))));

    for (int row = 1; row <= charset::kKeyRowCount; ++row) EXPECT_FALSE(lang.KeyRows[row].empty());
    const std::string& keys = lang.KeyString;
    EXPECT_LE(keys.size(), std::size_t{course::kMaxChars});
    EXPECT_EQ(std::set<char>(keys.begin(), keys.end()).size(), keys.size()) << "a key twice";
    EXPECT_TRUE(keys.ends_with(idleKeys));
    EXPECT_NE(keys.find('+'), std::string::npos) << "the end sign of a writing run";

    const course::CharTable& t = lang.Chars.Chars;
    for (const char key : keys) {
      const std::size_t p = t.CharList.find(key);
      SCOPED_TRACE(CodePageToUtf8(std::string(1, key), lang.Cp));
      ASSERT_NE(p, std::string::npos) << "a key without a line in " << charFile;
      const std::string& code = t.CodeList[p + 1];
      EXPECT_FALSE(code.empty());
      EXPECT_EQ(code.find_first_not_of(".-"), std::string::npos) << code;
    }
    for (const char c : lang.Chars.LangOrder) {
      EXPECT_NE(keys.find(c), std::string::npos) << "a lesson character without a key";
    }
  }
}

TEST(ShippedGermanCourse, LearningOrderIsLettersOwnLettersDigitsSigns) {
  const std::string& order = German().Chars.LangOrder;
  EXPECT_EQ(std::set<char>(order.begin(), order.end()).size(), order.size()) << order;
  // The letter lessons take 26 letters, and the extra letter lesson the last four before "1".
  ASSERT_EQ(order.find('1'), 30u) << order;
  std::string letters = order.substr(0, 26);
  std::sort(letters.begin(), letters.end());
  EXPECT_EQ(letters, "abcdefghijklmnopqrstuvwxyz");
  std::string own = order.substr(26, 4);
  std::string germanOwn = Cp1252("äöü#");
  std::sort(own.begin(), own.end());
  std::sort(germanOwn.begin(), germanOwn.end());
  EXPECT_EQ(own, germanOwn);
  EXPECT_EQ(order.substr(30, 10), "1234567890");
  // The three sign lessons bring three, three and five signs, the exam's signs first.
  EXPECT_EQ(order.substr(40), ".,?/=-():\"'");
}

// The pattern a mnemonic word stands for: syllables are joined by hyphens, one per element. In
// the German scheme (English, German, Turkish) a syllable with an "o" is a dah, every other
// syllable a dit; in the sung mnemonics (Russian) a long syllable, written in capitals, is a dah.
enum class DahRule { SyllableWithO, Capitals };

std::string PatternOfWord(const std::string& word, CodePage cp, DahRule rule) {
  std::string pattern;
  std::size_t start = 0;
  while (true) {
    const std::size_t end = std::min(word.find('-', start), word.size());
    const QString syllable =
        QString::fromStdString(CodePageToUtf8(word.substr(start, end - start), cp));
    if (syllable.isEmpty()) return "no syllable at " + std::to_string(start);
    const bool dah = rule == DahRule::Capitals
                         ? syllable == syllable.toUpper() && syllable != syllable.toLower()
                         : syllable.contains(QLatin1Char('o'), Qt::CaseInsensitive);
    pattern += dah ? '-' : '.';
    if (end == word.size()) return pattern;
    start = end + 1;
  }
}

TEST(ShippedCourses, EveryMnemonicWordSoundsLikeItsPattern) {
  const DahRule rules[] = {DahRule::SyllableWithO, DahRule::SyllableWithO, DahRule::Capitals,
                           DahRule::SyllableWithO};
  for (int langIndex = 0; langIndex < 4; ++langIndex) {
    const Language lang = Load(langIndex);
    const course::CharTable& t = lang.Chars.Chars;
    for (std::size_t p = 1; p <= t.CharList.size(); ++p) {
      const std::string& word = t.MerkList[p];
      SCOPED_TRACE(CodePageToUtf8(t.CharList.substr(p - 1, 1) + " " + word, lang.Cp));
      ASSERT_FALSE(word.empty());
      EXPECT_LT(word.size(), course::kMerkChars) << "cut by the reader";
      EXPECT_EQ(PatternOfWord(word, lang.Cp, rules[langIndex]), t.CodeList[p]);
    }
  }
}

TEST(ShippedCourses, EachLanguageHasKlangbilderLessonsOfItsOwnCharacters) {
  for (int langIndex = 0; langIndex < 4; ++langIndex) {
    const Language lang = Load(langIndex);
    SCOPED_TRACE(CodePageToUtf8(lang.Name, lang.Cp));
    const std::string own = charset::LessonFileName(lang.Name, lang.Cp);
    // German has the German lesson file, which is every language's fallback.
    EXPECT_EQ(course::FindLessonFile(Shipped(), own),
              langIndex == 1 ? std::string(course::kLessonFileName) : own);
    EXPECT_FALSE(
        IsUtf8WithMultibyte(Bytes(Shipped().Resolve(*course::FindLessonFile(Shipped(), own)))));
    const std::optional<course::LessonTable> lessons =
        course::ReadLessonFile(Shipped(), lang.Cp, lang.Chars.Chars.CharList, own);
    ASSERT_TRUE(lessons.has_value());
    EXPECT_LE(lessons->LastLekt + 1, course::kMaxLessonLines);
    std::string taught;
    for (int k = 1; k <= lessons->LastLekt; ++k) {
      SCOPED_TRACE(k);
      EXPECT_GE(lessons->LektTable[k].size(), 1u);
      EXPECT_LE(lessons->LektTable[k].size(), 5u) << "more than the five big buttons";
      for (const char c : lessons->LektTable[k])
        EXPECT_NE(lang.KeyString.find(c), std::string::npos) << "a lesson character without a key";
      taught += lessons->LektTable[k];
    }
    EXPECT_EQ(std::set<char>(taught.begin(), taught.end()).size(), taught.size()) << "taught twice";
    // Every letter, digit and sign of the keyboard is taught; the closing line frees the five
    // idle keys and the end sign.
    const std::string& closing = lessons->LektTable[lessons->LastLekt + 1];
    EXPECT_EQ(closing.size() - 1, 5u);
    for (const char key : lang.KeyString) {
      if (closing.find(key) != std::string::npos) continue;
      EXPECT_NE(taught.find(key), std::string::npos)
          << CodePageToUtf8(std::string(1, key), lang.Cp);
    }
  }
}

// Characters no file name can hold on every system: the path separators and the characters
// Windows does not allow in names.
const std::string kNoSpokenFile = "/\\?:\"*";

TEST(ShippedSpokenFiles, EveryCharacterOfEveryLanguageSpeaksAsCanonical8BitWave) {
  test::VirtualClock clock;
  VirtualWaveDevice device(clock);
  test::FakeDialogs dialogs;
  sound::WaveOut W(device, dialogs);
  const auto nameable = [](const std::string& spoken) {
    return spoken.size() != 1 || kNoSpokenFile.find(spoken[0]) == std::string::npos;
  };
  std::set<std::string> german;
  for (const char c : German().Chars.Chars.CharList) german.insert(GermanUtf8(c));
  std::set<std::string> names;  // one shared file a character, whatever the language
  std::vector<std::filesystem::path> files;
  for (int langIndex = 0; langIndex < 4; ++langIndex) {
    const Language lang = Load(langIndex);
    const course::CharTable& t = lang.Chars.Chars;
    for (std::size_t p = 1; p <= t.CharList.size(); ++p) {
      const char c = t.CharList[p - 1];
      const std::string spoken = CodePageToUtf8(std::string(1, c), lang.Cp);
      names.insert(spoken);
      // A character German shares speaks the German word; a language that gives it a word of
      // its own has its own file, in the folder named after its character file.
      if (langIndex == 1 || t.MerkList[p].empty() || !nameable(spoken) || !german.count(spoken))
        continue;
      const std::string stem = charset::LangStemName(lang.Name, lang.Cp);
      SCOPED_TRACE(stem + "/" + spoken);
      const std::optional<std::filesystem::path> own = Shipped().FindIn(stem, spoken + ".wav");
      ASSERT_TRUE(own.has_value());
      files.push_back(*own);
    }
  }
  EXPECT_GT(names.size(), 90u);
  EXPECT_GT(files.size(), 100u);
  for (const std::string& spoken : names) {
    const std::string name = spoken + ".wav";
    SCOPED_TRACE(name);
    if (!nameable(spoken)) {
      // The lookup refuses the separators; the others are simply not shipped.
      if (IsSafeBareName(name)) {
        EXPECT_FALSE(Shipped().Exists(name));
      }
      continue;
    }
    const std::optional<std::filesystem::path> file = Shipped().Find(name);
    ASSERT_TRUE(file.has_value());
    EXPECT_EQ(file->filename().string(), name) << "stored under its UTF-8 name";
    files.push_back(*file);
  }
  for (const std::filesystem::path& file : files) {
    SCOPED_TRACE(file.string());
    const std::string bytes = Bytes(file);
    ASSERT_GT(bytes.size(), 44u);
    EXPECT_EQ(bytes.substr(0, 4), "RIFF");
    EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
    EXPECT_EQ(bytes.substr(16, 4), std::string("\x10\0\0\0", 4)) << "plain PCM format chunk";
    EXPECT_EQ(bytes.substr(36, 4), "data");

    ASSERT_TRUE(sound::ReadWavFile(W, file.string()));
    EXPECT_EQ(W.WavHeader.Format(), (WaveFormat{1, 1, 11025, 11025, 1, 8}));
    EXPECT_EQ(W.WavHeader.U32(4), bytes.size() - 8);
    EXPECT_EQ(W.WavHeader.DataLength(), bytes.size() - sound::kWavHeaderBytes);
    EXPECT_EQ(W.Sig.SignalLen, static_cast<int>(W.WavHeader.DataLength())) << "fits the buffer";
  }
}

TEST(ShippedPictures, ProsignGlyphsHoldTwoImagesThatFitTheirButtons) {
  struct Case {
    std::string Name;
    int Width;
    int Height;
  };
  // Two images side by side (normal and disabled), each inside a 30 x 30 key or a 70 x 70
  // button with room for the button's frame.
  const Case cases[] = {{"KA.BMP", 52, 20}, {"SK.BMP", 52, 20},   {"BK.BMP", 52, 20},
                        {"AS.BMP", 52, 20}, {"KA2.BMP", 120, 48}, {"SK2.BMP", 120, 48}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::optional<std::filesystem::path> file = Shipped().Find(c.Name);
    ASSERT_TRUE(file.has_value());
    const std::string bytes = Bytes(*file);
    ASSERT_GE(bytes.size(), 54u);
    const auto u32 = [&](int at) {
      return static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at]) |
                                        static_cast<unsigned char>(bytes[at + 1]) << 8 |
                                        static_cast<unsigned char>(bytes[at + 2]) << 16 |
                                        static_cast<unsigned char>(bytes[at + 3]) << 24);
    };
    EXPECT_EQ(bytes.substr(0, 2), "BM");
    EXPECT_EQ(u32(2), bytes.size());
    EXPECT_EQ(u32(14), 40u) << "plain info header";
    EXPECT_EQ(static_cast<int>(u32(18)), c.Width);
    EXPECT_EQ(static_cast<int>(u32(22)), c.Height);
    EXPECT_EQ(static_cast<unsigned char>(bytes[28]), 24);

    const QImage image(QString::fromStdString(file->string()));
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.width(), c.Width);
    EXPECT_EQ(image.height(), c.Height);
    // The bottom-left pixel is the button face around the letters, the transparent colour.
    EXPECT_EQ(image.pixel(0, c.Height - 1), image.pixel(c.Width / 2, 0));
  }
}

TEST(ShippedTexts, ThirtyTextsEachInTheFileLayoutAllSentOnTheGermanKeyboard) {
  const std::string prosigns = "\xA7$\\@*";
  const std::string& keys = German().KeyString;
  struct Case {
    std::string Name;
    std::string MustUse;  // keys that the texts of the file use between them
  };
  std::string allButProsigns;
  for (const char k : keys)
    if (prosigns.find(k) == std::string::npos) allButProsigns += k;
  const Case cases[] = {{plaintext::kQsoFileName, prosigns + "+=?/"},
                        {plaintext::kTextFileName, allButProsigns}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_FALSE(IsUtf8WithMultibyte(Bytes(Shipped().Resolve(c.Name))));
    const std::optional<plaintext::TextFile> file =
        plaintext::ReadTextFile(Shipped(), c.Name, CodePage::Cp1252);
    ASSERT_TRUE(file.has_value());
    // A heading, then texts each closed by an empty line, then a closing line that is never
    // read: the last line read is the empty line after the last text.
    EXPECT_GT(file->TextStarts[1], 2) << "no heading";
    EXPECT_TRUE(file->TextLines.back().empty()) << "the last text is not closed";
    EXPECT_GE(file->TextCount - 1, 30);
    std::set<char> used;
    for (int k = 1; k < file->TextCount; ++k) {
      const std::vector<std::string> text = plaintext::TextOf(*file, k);
      SCOPED_TRACE(text.empty() ? std::string("text ") + std::to_string(k)
                                : CodePageToUtf8(text.front(), CodePage::Cp1252));
      ASSERT_FALSE(text.empty()) << "an empty text";
      for (const std::string& line : text) {
        for (const char ch : line) {
          const bool sent =
              ch == ' ' || (ch >= 'A' && ch <= 'Z') || keys.find(ch) != std::string::npos;
          EXPECT_TRUE(sent) << "dropped: " << GermanUtf8(ch);
        }
      }
      for (const char ch : plaintext::PrepareSendText(text, keys)) used.insert(ch);
    }
    for (const char k : c.MustUse) EXPECT_TRUE(used.count(k)) << "never sent: " << GermanUtf8(k);
  }
}

}  // namespace
}  // namespace velu
