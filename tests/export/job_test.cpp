#include "export/job.h"

#include <gtest/gtest.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "messages/errors.h"
#include "readback.h"
#include "support/tempdir.h"

namespace velu::audioexport {
namespace {

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A text of e and t, some minutes long at 60 Bpm: enough for every format to write more than
// the few kilobytes the disks of these tests hold.
Script EtText(int words) {
  KeyPatterns keys{"et", {"", ".", "-"}};
  std::string line;
  for (int i = 0; i < words; ++i) line += i % 2 ? "tet " : "ete ";
  return TextScript({line}, false, keys, ToneSettings{});
}

// Exports the script into file; the message of the error, or "" when the files are in place.
std::string Export(const Script& script, const std::string& file, const SaveCalls& calls = {}) {
  try {
    ExportJob job(script, ToneSettings{}, file, CodePage::Cp1252, calls);
    RunJob(job, {});
    return "";
  } catch (const VeluError& e) {
    return e.what();
  }
}

const char* const kFormats[] = {"x.wav", "x.flac", "x.ogg", "x.mp3"};

// Every write of every format is checked: a disk that fills up while the audio is written, or
// that takes fewer bytes than it says, fails the export with a German message, and no file is
// left under its final name, nor a temporary one.
TEST(ExportJob, AFullDiskLeavesNoFileAndSaysSo) {
  struct Case {
    const char* Name;
    long FailAfterBytes;  // the writes fail with ENOSPC from here on
    bool Lose;            // instead, they say they wrote, but nothing arrives
  };
  // The text is written first, in one piece: "after 1 byte" is the audio's first write.
  const Case cases[] = {{"full after 8 KiB", 8192, false},
                        {"full at once", 0, false},
                        {"audio lost", 1, true},
                        {"all lost", 0, true}};
  const Script script = EtText(200);
  for (const char* name : kFormats)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(name) + ", " + c.Name);
      test::TempDir dir;
      long written = 0;
      SaveCalls calls;
      calls.Write = [&](int fd, const void* data, std::size_t size) -> long {
        if (c.Lose && written >= c.FailAfterBytes) return static_cast<long>(size);
        if (!c.Lose && written + static_cast<long>(size) > c.FailAfterBytes) {
          errno = ENOSPC;
          return -1;
        }
        const long n = ::write(fd, data, size);
        written += n > 0 ? n : 0;
        return n;
      };
      const std::string message = Export(script, dir.File(name), calls);
      EXPECT_NE(message.find("der Datenträger ist voll"), std::string::npos) << message;
      EXPECT_EQ(dir.Names(), std::vector<std::string>{}) << message;
    }
}

// In a child process: the export with the file size limited to 16 KiB, as a full disk limits
// it; the message on standard error, exit code 3 for a failed export.
[[noreturn]] void ExportWithLimitedFileSize(const Script& script, const std::string& file) {
  std::signal(SIGXFSZ, SIG_IGN);
  const rlimit noCore{0, 0};
  ::setrlimit(RLIMIT_CORE, &noCore);
  const rlimit size{16384, 16384};
  ::setrlimit(RLIMIT_FSIZE, &size);
  const std::string message = Export(script, file);
  std::fprintf(stderr, "%s\n", message.c_str());
  std::_Exit(message.empty() ? 0 : 3);
}

// The same with a real limit of the file size, as a full disk gives it.
TEST(ExportJob, AFileSizeLimitLeavesNoFileAndSaysSo) {
  const Script script = EtText(200);
  for (const char* name : kFormats) {
    SCOPED_TRACE(name);
    test::TempDir dir;
    EXPECT_EXIT(ExportWithLimitedFileSize(script, dir.File(name)), testing::ExitedWithCode(3),
                "kann nicht geschrieben werden: die Datei wird größer");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{});
  }
}

// A real full disk where the test may mount one: a tmpfs of 64 KiB, in a mount namespace of a
// child process. Exit code 77: no tmpfs here; 1 with the failure on standard error.
[[noreturn]] void ExportOnFullTmpfs(const Script& script, const std::filesystem::path& dir) {
  if (::unshare(CLONE_NEWNS) != 0 ||
      ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      ::mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=64k") != 0)
    std::_Exit(77);
  for (const char* name : kFormats) {
    const std::string message = Export(script, (dir / name).string());
    if (message.find("der Datenträger ist voll") == std::string::npos ||
        !std::filesystem::is_empty(dir)) {
      std::fprintf(stderr, "%s: %s\n", name, message.c_str());
      std::_Exit(1);
    }
  }
  std::_Exit(0);
}

TEST(ExportJob, ARealFullDiskLeavesNoFileAndSaysSo) {
  test::TempDir dir;
  const Script script = EtText(200);
  const pid_t child = ::fork();
  if (child == 0) ExportOnFullTmpfs(script, dir.Path());
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  if (WEXITSTATUS(status) == 77) GTEST_SKIP() << "no tmpfs can be mounted here";
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

// When the text cannot be put in place after the audio, the audio goes back as well: a new
// export leaves neither file, one over an earlier export leaves the earlier files as they were.
TEST(ExportJob, AFailedTextLeavesNeitherFile) {
  for (const bool earlier : {false, true}) {
    SCOPED_TRACE(earlier ? "over an earlier export" : "new files");
    test::TempDir dir;
    const std::string file = dir.File("l.ogg");
    if (earlier) {
      ASSERT_EQ(Export(EtText(4), file), "");
    }
    const std::vector<std::string> before = dir.Names();
    const std::string oldAudio = earlier ? Slurp(file) : "";
    const std::string oldText = earlier ? Slurp(dir.File("l.txt")) : "";
    SaveCalls calls;
    calls.Rename = [](const char* from, const char* to) {
      if (std::string_view(to).ends_with(".txt")) {
        errno = EIO;
        return -1;
      }
      return std::rename(from, to);
    };
    const std::string message = Export(EtText(6), file, calls);
    EXPECT_NE(message.find("l.txt"), std::string::npos) << message;
    EXPECT_EQ(dir.Names(), before);
    if (earlier) {
      EXPECT_EQ(Slurp(file), oldAudio);
      EXPECT_EQ(Slurp(dir.File("l.txt")), oldText);
    }
  }
}

// An export killed half way left its hidden temporary files; the next export into that folder
// removes those of processes that no longer run, and nothing else.
TEST(ExportJob, RemovesStaleTemporaryFilesOfDeadExports) {
  test::TempDir dir;
  const pid_t dead = ::fork();
  if (dead == 0) std::_Exit(0);
  ::waitpid(dead, nullptr, 0);
  const std::string deadPid = std::to_string(dead), livePid = std::to_string(::getppid());
  dir.Write(".alt.ogg.tmp-" + deadPid + "-3", std::string(5000, 'x'));
  dir.Write(".alt.txt.tmp-" + deadPid + "-2", "text");
  dir.Write(".andere.ogg.tmp-" + livePid + "-0", "an export under way");
  dir.Write(".notiz.tmp-1a-0", "not of our naming");
  ASSERT_EQ(Export(EtText(2), dir.File("neu.flac")), "");
  EXPECT_EQ(dir.Names(), (std::vector<std::string>{".andere.ogg.tmp-" + livePid + "-0",
                                                   ".notiz.tmp-1a-0", "neu.flac", "neu.txt"}));
}

// A WAV file counts its bytes in 32 bits: an export longer than that is refused before it
// writes anything, with the way out; FLAC has no such bound.
TEST(ExportJob, WhatDoesNotFitAWavFileIsRefusedBeforeWriting) {
  Script script = EtText(2);
  script.Chars.clear();
  script.FromText = false;
  script.Chars = {{".", 0}, {"-", 400 * 3600 * 1000}};  // 400 hours apart
  script.CharCount = 2;
  test::TempDir dir;
  try {
    ExportJob job(script, ToneSettings{}, dir.File("lang.wav"), CodePage::Cp1252);
    ADD_FAILURE() << "accepted";
  } catch (const VeluError& e) {
    EXPECT_STREQ(e.what(),
                 "Der Export dauert 400 Stunden; das passt nicht in eine WAV-Datei, die höchstens "
                 "4 GiB fasst (108 Stunden). Wählen Sie bitte FLAC oder OGG (.flac oder .ogg).");
  }
  EXPECT_EQ(dir.Names(), std::vector<std::string>{});
  ExportJob flac(script, ToneSettings{}, dir.File("lang.flac"), CodePage::Cp1252);
  EXPECT_GT(flac.TotalSamples(), kMaxWavSamples);
}

// What the reader's bounds left out of a text file is said after the summary.
TEST(ExportJob, TheSummarySaysWhatWasCut) {
  struct Case {
    LinesCut Cut;
    const char* Said;  // nullptr: nothing
  };
  const Case cases[] = {
      {{0, 0, false}, nullptr},
      {{1, 7, false},
       "\nDie Zeile 7 der Textdatei ist länger als 65536 Bytes; gesendet sind nur ihre ersten "
       "65536 Bytes."},
      {{3, 2, false},
       "\n3 Zeilen der Textdatei sind länger als 65536 Bytes (die erste ist Zeile 2); gesendet "
       "sind von jeder nur die ersten 65536 Bytes."},
      {{0, 0, true},
       "\nDie Textdatei hat mehr als 1048576 Zeilen; gesendet sind nur die ersten 1048576."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Said ? c.Said : "nothing cut");
    test::TempDir dir;
    Script script = EtText(2);
    script.Cut = c.Cut;
    ExportJob job(script, ToneSettings{}, dir.File("t.ogg"), CodePage::Cp1252);
    const std::string summary = job.Summary();
    if (c.Said)
      EXPECT_TRUE(summary.ends_with(c.Said)) << summary;
    else
      EXPECT_TRUE(summary.ends_with("Der gesendete Text steht in t.txt.")) << summary;
  }
}

}  // namespace
}  // namespace velu::audioexport
