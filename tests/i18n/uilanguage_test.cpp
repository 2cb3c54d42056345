/*
 * Checks how the interface language is settled and how composed messages are remembered. A value
 * on the command line beats the kept choice, which beats the desktop's locale variables, and
 * German is the last resort. An unavailable language from the desktop or the kept choice is passed
 * over, but on the command line it throws VeluError. The kept choice is written to and read from a
 * data directory in a temporary folder.
 */
#include "messages/uilanguage.h"

#include <gtest/gtest.h>

#include "files/datadir.h"
#include "messages/errors.h"
#include "messages/usertext.h"
#include "support/tempdir.h"

namespace velu {
namespace {

// Given by hand so that the results do not depend on the translations built in. The cases below
// need "fr" and "tr" to stay out of it.
const std::vector<std::string> kAvailable = {"de", "en"};

TEST(ChooseUiLanguage, CommandLineThenKeptThenDesktopThenGerman) {
  struct Case {
    const char* name;
    std::optional<std::string> argument;
    std::optional<std::string> kept;
    DesktopLocale desktop;
    std::string expected;
  };
  // Fields a row leaves out are nullopt or empty, so each row sets only the sources it compares.
  // In "fr:en" the first entry is not available, so "en" wins before LANG is looked at.
  const Case cases[] = {
      {.name = "nothing set", .desktop = {}, .expected = "de"},
      {.name = "LANG", .desktop = {.Lang = "en_GB.UTF-8"}, .expected = "en"},
      {.name = "LC_MESSAGES before LANG",
       .desktop = {.LcMessages = "de_AT.UTF-8", .Lang = "en_US.UTF-8"},
       .expected = "de"},
      {.name = "LC_ALL before LC_MESSAGES",
       .desktop = {.LcAll = "en_US.UTF-8", .LcMessages = "de_DE.UTF-8"},
       .expected = "en"},
      {.name = "LANGUAGE lists before the locale",
       .desktop = {.Language = "fr:en", .Lang = "de_DE.UTF-8"},
       .expected = "en"},
      {.name = "LANGUAGE does not count under C",
       .desktop = {.Language = "en", .Lang = "C"},
       .expected = "de"},
      {.name = "a language without translation",
       .desktop = {.Lang = "fr_FR.UTF-8"},
       .expected = "de"},
      {.name = "the kept choice before the desktop",
       .kept = "en",
       .desktop = {.Lang = "de_DE.UTF-8"},
       .expected = "en"},
      {.name = "a kept choice no longer built in", .kept = "tr", .desktop = {}, .expected = "de"},
      {.name = "the command line before all",
       .argument = "de",
       .kept = "en",
       .desktop = {.Lang = "en_US.UTF-8"},
       .expected = "de"},
      {.name = "the command line as a locale", .argument = "en_US", .expected = "en"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ChooseUiLanguage(c.argument, c.kept, c.desktop, kAvailable), c.expected);
  }
}

TEST(ChooseUiLanguage, RefusesALanguageWithoutTranslation) {
  EXPECT_THROW(ChooseUiLanguage(std::string("fr"), std::nullopt, {}, kAvailable), VeluError);
}

TEST(UiLanguageArgument, TakesBothFormsAndRefusesAMissingValue) {
  // An absent option gives nullopt and leaves the choice to the other sources; an option without
  // its value is an error.
  EXPECT_EQ(UiLanguageArgument({"velu-mtk", "--ui-language", "en"}), std::string("en"));
  EXPECT_EQ(UiLanguageArgument({"velu-mtk", "--ui-language=de"}), std::string("de"));
  EXPECT_EQ(UiLanguageArgument({"velu-mtk", "--data-dir", "x"}), std::nullopt);
  EXPECT_THROW(UiLanguageArgument({"velu-mtk", "--ui-language"}), VeluError);
}

TEST(KeptUiLanguage, RoundTripsInTheDataDirectory) {
  test::TempDir dir;
  const DataDir data(dir.Path());
  EXPECT_EQ(KeptUiLanguage(data), std::nullopt);
  KeepUiLanguage(data, "en");
  EXPECT_EQ(KeptUiLanguage(data), std::string("en"));
  KeepUiLanguage(data, "de");
  EXPECT_EQ(KeptUiLanguage(data), std::string("de"));
}

TEST(Compose, FillsPlaceholdersAndRemembersHow) {
  const std::string m = Compose("%2 vor %1, 100 %", {"eins", "zwei"});
  EXPECT_EQ(m, "zwei vor eins, 100 %");
  // The look-up goes by the finished text itself, so a string that Compose did not return has no
  // entry. Args keep the order of their numbers, not that of their places in the template.
  const std::optional<ComposedText> how = HowComposed(m);
  ASSERT_TRUE(how);
  EXPECT_EQ(how->Template, "%2 vor %1, 100 %");
  EXPECT_EQ(how->Args, (std::vector<std::string>{"eins", "zwei"}));
  EXPECT_EQ(HowComposed("nie zusammengesetzt"), std::nullopt);
  // A placeholder without a value, and a value that looks like a placeholder, stay as they are.
  EXPECT_EQ(FillPlaceholders("%1 und %3", {"%2", "b"}), "%2 und %3");
}

}  // namespace
}  // namespace velu
