/*
 * Checks, in temporary directories, how a bare name finds its file and how the data directory
 * itself is chosen. Lookups fold ASCII case, and Resolve gives the path for writing through the
 * same lookup, so a save replaces a file spelled in another case. Names that could lead out of the
 * directory throw VeluError. ChooseDataDir tries an explicit directory first, then a working
 * directory that holds a language list, then the user's directory, which it fills from the shipped
 * data.
 */
#include "files/datadir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "files/textfile.h"
#include "messages/errors.h"
#include "support/tempdir.h"

namespace velu {
namespace {

// Reads at most 1 MiB. The marker for a file that can't be read makes a comparison fail with a
// readable text instead of an exception.
std::string Slurp(const std::filesystem::path& file) {
  return ReadFileStart(file, 1 << 20).value_or("<missing>");
}

std::vector<std::string> Names(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  for (const auto& e : std::filesystem::directory_iterator(dir)) {
    names.push_back(e.path().filename().string());
  }
  // directory_iterator gives no fixed order. Sorted by bytes, capitals come before small letters
  // and "ä" after both, and the expected lists below are written in that order.
  std::sort(names.begin(), names.end());
  return names;
}

TEST(DataDir, MatchesNamesWithoutRegardToAsciiCase) {
  test::TempDir dir;
  dir.Write("CWK.DAT", "x");
  dir.Write("Äb.wav", "x");
  dir.Write("A.WAV", "x");
  dir.Write("z.wav", "x");
  dir.Write("aZ.txt", "x");
  // "@" and "`" differ by 0x20, just as "A" and "a" do, and so do "[" and "{". Folding by that bit
  // alone would wrongly match them.
  dir.Write("@.wav", "x");
  dir.Write("[.wav", "x");
  const DataDir data(dir.Path());
  struct Case {
    std::string Name;
    std::string Found;  // empty: no file
  };
  // The ends of the alphabet fold; the bytes beside them ("@" and "[", "`" and "{") do not.
  const Case cases[] = {
      {"CWK.dat", "CWK.DAT"}, {"cwk.dat", "CWK.DAT"}, {"CWK.DAT", "CWK.DAT"}, {"CWK.da", ""},
      {"Äb.wav", "Äb.wav"},   {"äb.wav", ""},  // only ASCII folds
      {"ÄB.WAV", "Äb.wav"},   {"a.wav", "A.WAV"},     {"Z.WAV", "z.wav"},     {"Az.TXT", "aZ.txt"},
      {"`.wav", ""},          {"{.wav", ""},          {"@.WAV", "@.wav"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    const std::optional<std::filesystem::path> found = data.Find(c.Name);
    EXPECT_EQ(found ? found->filename().string() : "", c.Found);
  }
}

TEST(DataDir, FindsAFileInAFolderWithoutRegardToAsciiCase) {
  test::TempDir dir;
  std::filesystem::create_directory(dir.Path() / "Eng");
  dir.Write("Eng/e.wav", "x");
  dir.Write("Deu", "a file, not a folder");
  const DataDir data(dir.Path());
  struct Case {
    std::string Folder, Name;
    bool Found;
  };
  const Case cases[] = {
      {"Eng", "e.wav", true},  {"ENG", "E.WAV", true},  {"Eng", "a.wav", false},
      {"Tür", "e.wav", false}, {"Deu", "e.wav", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Folder + "/" + c.Name);
    const std::optional<std::filesystem::path> found = data.FindIn(c.Folder, c.Name);
    EXPECT_EQ(found.has_value(), c.Found);
    // The path has the spelling on the disk, also when "ENG" and "E.WAV" were asked for.
    if (found) EXPECT_EQ(*found, dir.Path() / "Eng" / "e.wav");
  }
  // Folder and name are each checked. A bad one throws, while a folder that doesn't exist or is a
  // file only gives no result.
  EXPECT_THROW(data.FindIn("..", "e.wav"), VeluError);
  EXPECT_THROW(data.FindIn("Eng", "../e.wav"), VeluError);
}

// Resolve returns the path of the existing Stat.DAT for "stat.dat", and the name as given when
// nothing matches. The list of names also shows that the atomic save leaves no temporary file
// behind.
TEST(DataDir, WritingThroughALookupNeverMakesASecondFile) {
  test::TempDir dir;
  dir.Write("Stat.DAT", "old");
  const DataDir data(dir.Path());
  SaveFileAtomic(data.Resolve("stat.dat"), "new");
  SaveFileAtomic(data.Resolve("Neu.txt"), "n");
  EXPECT_EQ(Names(dir.Path()), (std::vector<std::string>{"Neu.txt", "Stat.DAT"}));
  EXPECT_EQ(Slurp(dir.Path() / "Stat.DAT"), "new");
}

// Needs a file system that tells case apart, since the three names differ in nothing else. For
// "Cwk.Dat" no spelling is exact, and "CWK.DAT" comes before "CWK.dat" because "D" is 0x44 and "d"
// is 0x64.
TEST(DataDir, AmongSeveralMatchesTheExactSpellingWins) {
  test::TempDir dir;
  dir.Write("cwk.dat", "lower");
  dir.Write("CWK.dat", "mixed");
  dir.Write("CWK.DAT", "upper");
  const DataDir data(dir.Path());
  EXPECT_EQ(data.Resolve("cwk.dat").filename(), "cwk.dat");
  EXPECT_EQ(data.Resolve("Cwk.Dat").filename(), "CWK.DAT");  // first in byte order
}

TEST(DataDir, RefusesNamesThatLeaveTheDirectory) {
  test::TempDir dir;
  const DataDir data(dir.Path());
  // The name with a NUL is given its length, as a plain literal would end at the NUL and arrive as
  // the harmless "a". The backslash is refused too, though Linux allows it in a name.
  for (const std::string& name :
       {std::string(""), std::string("."), std::string(".."), std::string("../CWK.dat"),
        std::string("/etc/passwd"), std::string("sub/x.txt"), std::string("..\\x.txt"),
        std::string("a\0b", 3)}) {
    SCOPED_TRACE(name);
    EXPECT_FALSE(IsSafeBareName(name));
    EXPECT_THROW(data.Resolve(name), VeluError);
  }
  // Dots are refused only as the whole name "." or "..", not inside or before other characters.
  // Resolve gives a path although none of these files exists.
  for (const std::string name : {"a..b.txt", "Gerkb.txt", "§.wav", "...kb.txt"}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(IsSafeBareName(name));
    EXPECT_EQ(data.Resolve(name), dir.Path() / name);
  }
}

TEST(DataDir, RefusalSaysWhichNameInGerman) {
  try {
    CheckBareName("../kb.txt");
    FAIL();
  } catch (const VeluError& e) {
    EXPECT_NE(std::string(e.what()).find("\"../kb.txt\" ist ungültig"), std::string::npos);
  }
}

TEST(DataDirArgument, ReadsTheOption) {
  struct Case {
    std::vector<std::string> Args;
    std::string Dir;
  };
  const Case cases[] = {
      {{"velu-mtk"}, ""},
      {{"velu-mtk", "--data-dir", "/d"}, "/d"},
      {{"velu-mtk", "-x", "--data-dir=/e f"}, "/e f"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Dir);
    EXPECT_EQ(DataDirArgument(c.Args), c.Dir);
  }
  // An option without a value throws, because an empty result already means that the option wasn't
  // given.
  EXPECT_THROW(DataDirArgument({"velu-mtk", "--data-dir"}), VeluError);
  EXPECT_THROW(DataDirArgument({"velu-mtk", "--data-dir="}), VeluError);
}

// Root must stay the first member: the paths after it are built from it in the order of
// declaration. Sources holds its own copies, so a test changes the fields of Sources and not Work
// or Home. Home isn't created here, which leaves it to ChooseDataDir to make the whole path of
// UserDir.
struct ChooseDataDirFixture : testing::Test {
  test::TempDir Root;
  std::filesystem::path Work = Root.Path() / "work";
  std::filesystem::path Shipped = Root.Path() / "shipped";
  std::filesystem::path Home = Root.Path() / "home";
  DataDirSources Sources{{}, Work, Shipped, "", Home.string()};
  std::filesystem::path UserDir = Home / ".local" / "share" / "velu-mtk";

  // Work stays empty, so without further files the choice falls through to UserDir.
  ChooseDataDirFixture() {
    std::filesystem::create_directories(Work);
    std::filesystem::create_directories(Shipped);
    Root.Write("shipped/KeyB.txt", "German[00000407]\r\n");
    Root.Write("shipped/Ger.txt", "shipped chars");
    Root.Write("shipped/ä.wav", "RIFF");
    std::filesystem::create_directories(Shipped / "Eng");
    Root.Write("shipped/Eng/e.wav", "RIFF egg");
    Root.Write("shipped/Eng/a.wav", "RIFF about");
  }
};

TEST_F(ChooseDataDirFixture, AnExplicitDirectoryWins) {
  Root.Write("work/keyb.TXT", "x");
  Sources.ExplicitDir = Root.Path() / "mine";
  std::filesystem::create_directory(Sources.ExplicitDir);
  EXPECT_EQ(ChooseDataDir(Sources), Sources.ExplicitDir);
}

TEST_F(ChooseDataDirFixture, AnExplicitDirectoryThatIsNoneIsRefusedByWhatItIs) {
  struct Case {
    const char* Name;
    std::string Message;
  };
  Root.Write("a file", "x");
  const Case cases[] = {
      {"missing",
       "Das Datenverzeichnis \"" + (Root.Path() / "missing").string() + "\" ist nicht vorhanden."},
      {"a file",
       "Das Datenverzeichnis \"" + (Root.Path() / "a file").string() + "\" ist kein Verzeichnis."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Sources.ExplicitDir = Root.Path() / c.Name;
    try {
      ChooseDataDir(Sources);
      // ADD_FAILURE lets the loop go on to the next case, where FAIL would leave the test.
      ADD_FAILURE() << "accepted";
    } catch (const VeluError& e) {
      EXPECT_EQ(e.what(), c.Message);
    }
  }
}

// The language list is found in any case, as keyb.TXT stands for KeyB.txt. Taking Work must not
// create or fill UserDir.
TEST_F(ChooseDataDirFixture, AWorkingDirectoryWithALanguageListIsTaken) {
  Root.Write("work/keyb.TXT", "x");
  EXPECT_EQ(ChooseDataDir(Sources), Work);
  EXPECT_FALSE(std::filesystem::exists(UserDir));
}

TEST_F(ChooseDataDirFixture, TheUserDirectoryIsFilledOnTheFirstStartOnly) {
  EXPECT_EQ(ChooseDataDir(Sources), UserDir);
  EXPECT_EQ(Names(UserDir), (std::vector<std::string>{"Eng", "Ger.txt", "KeyB.txt", "ä.wav"}));
  EXPECT_EQ(Slurp(UserDir / "ä.wav"), "RIFF");
  EXPECT_EQ(Names(UserDir / "Eng"), (std::vector<std::string>{"a.wav", "e.wav"}));
  EXPECT_EQ(Slurp(UserDir / "Eng" / "e.wav"), "RIFF egg");

  // The learner's own changes survive the next start.
  SaveFileAtomic(UserDir / "Ger.txt", "learner's chars");
  EXPECT_EQ(ChooseDataDir(Sources), UserDir);
  EXPECT_EQ(Slurp(UserDir / "Ger.txt"), "learner's chars");
}

// A shipped file counts as present when its name matches in any case: GER.TXT keeps Ger.txt out.
// The folder ENG takes the place of Eng in the same way, so E.WAV stays and only a.wav is added to
// it.
TEST_F(ChooseDataDirFixture, AFillCutShortIsCompletedWithoutOverwriting) {
  std::filesystem::create_directories(UserDir);
  Root.Write("home/.local/share/velu-mtk/CWK.DAT", "1234567");
  Root.Write("home/.local/share/velu-mtk/GER.TXT", "kept");
  std::filesystem::create_directories(UserDir / "ENG");
  Root.Write("home/.local/share/velu-mtk/ENG/E.WAV", "kept");
  ChooseDataDir(Sources);
  EXPECT_EQ(Names(UserDir),
            (std::vector<std::string>{"CWK.DAT", "ENG", "GER.TXT", "KeyB.txt", "ä.wav"}));
  EXPECT_EQ(Slurp(UserDir / "GER.TXT"), "kept");
  EXPECT_EQ(Names(UserDir / "ENG"), (std::vector<std::string>{"E.WAV", "a.wav"}));
  EXPECT_EQ(Slurp(UserDir / "ENG" / "E.WAV"), "kept");
}

TEST_F(ChooseDataDirFixture, FollowsXdgDataHomeWhenItIsAbsolute) {
  Sources.XdgDataHome = (Root.Path() / "xdg").string();
  EXPECT_EQ(ChooseDataDir(Sources), Root.Path() / "xdg" / "velu-mtk");
  // A relative path is passed over and the directory under Home is used. Once Home is empty too,
  // no place is left and the call throws.
  Sources.XdgDataHome = "relative/xdg";
  EXPECT_EQ(UserDataDir(Sources), UserDir);
  Sources.Home.clear();
  EXPECT_THROW(UserDataDir(Sources), VeluError);
}

// Work has no language list, so the user's directory would have to be filled, and there is nothing
// to fill it from.
TEST_F(ChooseDataDirFixture, MissingShippedDataIsReported) {
  Sources.ShippedData = Root.Path() / "nowhere";
  EXPECT_THROW(ChooseDataDir(Sources), VeluError);
}

}  // namespace
}  // namespace velu
