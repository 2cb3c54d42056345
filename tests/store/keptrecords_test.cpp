#include "store/keptrecords.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "files/textfile.h"
#include "messages/errors.h"
#include "support/tempdir.h"

namespace velu::store {
namespace {

std::string Slurp(const test::TempDir& dir, const std::string& name) {
  return ReadFileStart(dir.Path() / name, 1 << 20).value_or("<missing>");
}

std::string Bytes(const ProgressRec& rec) {
  const ProgressBytes b = EncodeProgress(rec);
  return std::string(b.begin(), b.end());
}

const ProgressRec kGermanMerk = SetProgress(5, 3, 80, 20, 24, 4, 1);
const ProgressRec kGermanKlang = SetProgress(7, 2, 70, 18, 30, 4, 101);
const ProgressRec kFresh = SetProgress(1, 1, 80, 20, 24, 4, 101);

TEST(KeptRecordNames, NameTheMethodAndTheLanguage) {
  EXPECT_EQ(MethodRecordName(false), "CWKM.DAT");
  EXPECT_EQ(MethodRecordName(true), "CWKK.DAT");
  EXPECT_EQ(LanguageRecordName(false, "Eng"), "CWKM-Eng.DAT");
  EXPECT_EQ(LanguageRecordName(true, "Рус"), "CWKK-Рус.DAT");
}

TEST(SwitchRecord, KeepsTheRecordLeftAndBringsBackTheOneKept) {
  struct Case {
    const char* name;
    std::string kept;  // what "CWKK.DAT" holds before, "" for no file
    ProgressRec next;
    bool message;
  };
  const Case cases[] = {
      {"never used: a fresh record", "", kFresh, false},
      {"used before: its record", Bytes(kGermanKlang), kGermanKlang, false},
      {"damaged: a fresh record and a message", Bytes(kGermanKlang).substr(0, 4), kFresh, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    test::TempDir dir;
    const DataDir data(dir.Path());
    WriteProgress(data, kGermanMerk);
    if (!c.kept.empty()) dir.Write("cwkk.dat", c.kept);
    EXPECT_EQ(PeekProgress(data, "CWKK.DAT"),
              c.kept.size() == 7 ? std::optional(kGermanKlang) : std::nullopt);
    const ProgressRead next = SwitchRecord(data, kGermanMerk, "CWKM.DAT", "CWKK.DAT", kFresh);
    EXPECT_EQ(next.Rec, c.next);
    EXPECT_EQ(!next.Message.empty(), c.message) << next.Message;
    EXPECT_EQ(Slurp(dir, "CWKM.DAT"), Bytes(kGermanMerk));
    EXPECT_EQ(Slurp(dir, "CWK.dat"), Bytes(c.next));
    // The kept record stays where it was: a switch back finds it again.
    if (!c.kept.empty()) {
      EXPECT_EQ(Slurp(dir, "cwkk.dat"), c.kept);
    }
  }
}

TEST(SwitchRecord, AKeptRecordThatCannotBeReadLeavesTheRecordInForce) {
  test::TempDir dir;
  const DataDir data(dir.Path());
  WriteProgress(data, kGermanMerk);
  std::filesystem::create_directory(dir.Path() / "CWKK.DAT");
  EXPECT_THROW(SwitchRecord(data, kGermanMerk, "CWKM.DAT", "CWKK.DAT", kFresh), VeluError);
  EXPECT_EQ(Slurp(dir, "CWK.dat"), Bytes(kGermanMerk));
}

}  // namespace
}  // namespace velu::store
