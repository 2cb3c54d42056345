/*
 * Checks how command-line arguments are searched for a request and what text answers it. The tests
 * pass literal argument lists or a data path and compare the returned value, so no window is
 * opened. Each list starts with the program's name, which the search must skip.
 */
#include "app/cmdline.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace velu {
namespace {

TEST(AskedForInfo, FindsTheFirstRequestAndNeverAnOptionsValue) {
  struct Case {
    std::vector<std::string> Args;
    std::optional<InfoRequest> Asked;
  };
  // An option that takes a value uses up the next argument, even one that looks like an option. In
  // "--data-dir --help --version" the help word is the directory, so the answer is Version.
  const Case cases[] = {
      {{"velu-mtk"}, std::nullopt},
      {{"velu-mtk", "--help"}, InfoRequest::Help},
      {{"velu-mtk", "-h"}, InfoRequest::Help},
      {{"velu-mtk", "--version"}, InfoRequest::Version},
      {{"velu-mtk", "--audio", "virtual", "--version", "--help"}, InfoRequest::Version},
      {{"velu-mtk", "--data-dir", "--help"}, std::nullopt},
      {{"velu-mtk", "--data-dir", "--help", "--version"}, InfoRequest::Version},
      {{"velu-mtk", "--data-dir=--help"}, std::nullopt},
      {{"velu-mtk", "--audio", "--version"}, std::nullopt},
      {{"velu-mtk", "--latency-ms", "--help"}, std::nullopt},
      {{"--help"}, std::nullopt},  // the program's own name
      {{"velu-mtk", "--helpme", "-version"}, std::nullopt},
  };
  for (const Case& c : cases) {
    std::string shown;
    for (const std::string& a : c.Args) shown += a + " ";
    // A failing row is reported with its arguments, as the compared values alone would not
    // identify it.
    SCOPED_TRACE(shown);
    EXPECT_EQ(AskedForInfo(c.Args), c.Asked);
  }
}

TEST(AskedForSendWindow, ItsOptionAndNoOptionsValue) {
  EXPECT_TRUE(AskedForSendWindow({"velu-mtk", "--audio", "virtual", "--send-window"}));
  // Here the option's name is only the value of "--data-dir".
  EXPECT_FALSE(AskedForSendWindow({"velu-mtk", "--data-dir", "--send-window"}));
  EXPECT_FALSE(AskedForSendWindow({"velu-mtk"}));
}

TEST(InfoText, VersionIsTheProductAndItsVersion) {
  EXPECT_EQ(InfoText(InfoRequest::Version, "/usr/share/velu-mtk/data"), "VELU-MTK 2.5\n");
}

TEST(InfoText, UsageNamesEveryOptionAndTheShippedData) {
  const std::string usage = InfoText(InfoRequest::Help, "/opt/velu/share/velu-mtk/data");
  // Searching backwards from position 0 can match only at the very start, so this tests a prefix.
  EXPECT_EQ(usage.rfind("VELU-MTK 2.5", 0), 0u);
  for (const char* part :
       {"--data-dir", "--audio", "sdl", "virtual", "wav:", "VELU_AUDIO", "--latency-ms",
        "VELU_LATENCY_MS", "--send-window", "--help", "--version", "KeyB.txt",
        "~/.local/share/velu-mtk", "\n  /opt/velu/share/velu-mtk/data\n"}) {
    // The last entry includes line breaks, so the data path must stand alone on an indented line.
    EXPECT_NE(usage.find(part), std::string::npos) << part;
  }
  // The project's page where the build names one, else no such line at all.
  const std::string homepage = VELU_HOMEPAGE;
  // The second search finds the line break before the label, hence the + 1: a break at 40 puts the
  // label at 41. If that full line is absent, npos + 1 wraps to 0, which cannot match because the
  // text starts with the product name.
  EXPECT_EQ(
      usage.find("Projektseite:"),
      homepage.empty() ? std::string::npos : usage.find("\nProjektseite: " + homepage + "\n") + 1);
  EXPECT_EQ(usage.back(), '\n');
}

}  // namespace
}  // namespace velu
