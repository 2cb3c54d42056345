#include "export/command.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "app/cmdline.h"
#include "band/measure.h"
#include "course/lesson.h"
#include "export/job.h"
#include "files/datadir.h"
#include "messages/errors.h"
#include "readback.h"
#include "sound/signal.h"
#include "support/tempdir.h"

namespace velu::audioexport {
namespace {

// A copy of the shipped data, as a fresh installation fills the learner's directory.
struct ShippedCopy {
  test::TempDir Dir;
  DataDir Data{Dir.Path()};
  ShippedCopy() { Dir.CopyFrom(VELU_SOURCE_DATA); }
  int Run(const std::vector<std::string>& args, std::string* out = nullptr,
          bool cancelled = false) {
    std::vector<std::string> all{"velu-mtk", "export"};
    all.insert(all.end(), args.begin(), args.end());
    std::ostringstream o, e;
    std::atomic<bool> cancel{cancelled};
    const int rc = RunExport(ExportArgs(all), Data, o, e, cancel);
    if (out) *out = o.str() + e.str();
    return rc;
  }
};

TEST(ExportArgs, OptionsAndTheirRanges) {
  struct Case {
    std::vector<std::string> Args;
    const char* Error;  // nullptr: accepted
  };
  const Case cases[] = {
      {{"l.ogg"}, nullptr},
      {{"--lesson", "5", "--groups", "20", "--speed=100", "--spacing", "2,4", "l.mp3"}, nullptr},
      {{"--ratio", "3.5", "--tone", "600", "--norm", "Codex", "--form", "sinus", "l.wav"}, nullptr},
      {{"--text", "QSOK.txt", "--text-nr", "2", "--exam", "--data-dir", "d", "q.flac"}, nullptr},
      {{"--overwrite", "q.flac"}, nullptr},
      {{}, "Es fehlt der Name der Tondatei"},
      {{"a.ogg", "b.ogg"}, "Nur eine Datei"},
      {{"--speed", "20", "l.ogg"}, "--speed braucht eine ganze Zahl von 25 bis 150"},
      {{"--groups", "zehn", "l.ogg"}, "--groups braucht eine ganze Zahl von 1 bis 2000"},
      {{"--spacing", "7", "l.ogg"}, "--spacing braucht einen Wert von 1.0 bis 6.0"},
      {{"--norm", "morse", "l.ogg"}, "--norm braucht paris, codex oder real"},
      {{"--lesson"}, "--lesson braucht einen Wert"},
      {{"--fast", "l.ogg"}, "Unbekannte Option --fast"},
      {{"--x2", "ab", "--only", "abc", "l.ogg"}, "--x2 und --only schließen einander aus"},
      {{"--snr", "-6", "--qsb", "10:0,2", "--qrm", "-6:-300", "--qrn", "12", "l.ogg"}, nullptr},
      {{"--fist", "10:bug", "--seed", "18446744073709551615", "--qrm=3", "l.ogg"}, nullptr},
      {{"--snr", "31", "l.ogg"}, "--snr braucht den Rauschabstand in dB, von -10 bis 30, nicht"},
      {{"--snr", "laut", "l.ogg"}, "--snr braucht den Rauschabstand"},
      {{"--qsb", "10", "l.ogg"}, "--qsb braucht TIEFE:RATE"},
      {{"--qsb", "10:2", "l.ogg"}, "--qsb braucht TIEFE:RATE"},
      {{"--qrm", "-6:20", "l.ogg"}, "--qrm braucht PEGEL[:ABSTAND]"},
      {{"--qrm", "-6:0", "l.ogg"}, "--qrm braucht PEGEL[:ABSTAND]"},
      {{"--qrm", "-40", "l.ogg"}, "--qrm braucht PEGEL[:ABSTAND]"},
      {{"--qrn", "0", "l.ogg"}, "--qrn braucht die Krachen je Minute, von 1 bis 300"},
      {{"--fist", "10.5", "l.ogg"}, "--fist braucht die Streuung"},
      {{"--fist", "10:keyer", "l.ogg"}, "--fist braucht die Streuung"},
      {{"--seed", "-1", "l.ogg"}, "--seed braucht eine ganze Zahl"},
      {{"--seed"}, "--seed braucht einen Wert"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args{"velu-mtk", "export"};
    args.insert(args.end(), c.Args.begin(), c.Args.end());
    std::string shown;
    for (const std::string& a : c.Args) shown += a + " ";
    SCOPED_TRACE(shown);
    if (!c.Error) {
      EXPECT_NO_THROW(ExportArgs(args));
      continue;
    }
    try {
      ExportArgs(args);
      ADD_FAILURE() << "accepted";
    } catch (const VeluError& e) {
      EXPECT_EQ(std::string(e.what()).rfind(c.Error, 0), 0u) << e.what();
    }
  }
  const ExportOptions o = ExportArgs(
      {"velu-mtk", "export", "--spacing", "2,4", "--ratio", "45", "--norm", "real", "x.ogg"});
  EXPECT_EQ(o.Spacing, 24);
  EXPECT_EQ(o.Ratio, 45);
  EXPECT_EQ(o.Norm, 2);
  EXPECT_EQ(o.File, "x.ogg");
  EXPECT_FALSE(o.Overwrite);
  EXPECT_TRUE(ExportArgs({"velu-mtk", "export", "--overwrite", "x.ogg"}).Overwrite);

  // Each condition is off unless its option is given, and then on with its values.
  EXPECT_FALSE(o.Band.AnyOn());
  EXPECT_FALSE(o.Seed);
  const ExportOptions b =
      ExportArgs({"velu-mtk", "export", "--snr", "2,5", "--qsb", "12:0.5", "--qrm", "-10:-250",
                  "--qrn", "30", "--fist", "15:bug", "--seed", "42", "x.ogg"});
  EXPECT_TRUE(b.Band.Noise && b.Band.Qsb && b.Band.Qrm && b.Band.Qrn);
  EXPECT_EQ(b.Band.SnrDb, 2.5);
  EXPECT_EQ(b.Band.QsbDepthDb, 12);
  EXPECT_EQ(b.Band.QsbRateHz, 0.5);
  EXPECT_EQ(b.Band.QrmSet.LevelDb, -10);
  EXPECT_EQ(b.Band.QrmSet.OffsetHz, -250);
  EXPECT_EQ(b.Band.QrnPerMinute, 30);
  EXPECT_EQ(b.Band.FistSet.JitterPct, 15);
  EXPECT_TRUE(b.Band.FistSet.Bug);
  EXPECT_EQ(b.Seed, 42u);
  EXPECT_EQ(ExportArgs({"velu-mtk", "export", "--qrm", "-6", "x.ogg"}).Band.QrmSet.OffsetHz, 0);
}

TEST(TonePeriodOfHz, TheNearestPositionOfTheToneBar) {
  EXPECT_EQ(TonePeriodOfHz(612.5), 18);
  EXPECT_EQ(TonePeriodOfHz(600), 18);
  EXPECT_EQ(TonePeriodOfHz(345), 32);
  EXPECT_EQ(TonePeriodOfHz(2756), 4);
}

// The learner's settings and lesson come from the progress record; the options override them.
TEST(RunExport, ALessonWithTheLearnersSettingsAndTheOptions) {
  ShippedCopy d;
  std::string out;
  ASSERT_EQ(d.Run({"--lesson", "5", "--groups", "20", "--tone", "600", d.Dir.File("l5.wav")}, &out),
            0)
      << out;
  EXPECT_NE(out.find("l5.wav (WAV): "), std::string::npos) << out;
  EXPECT_NE(out.find("102 Zeichen, Tempo 60 Bpm = 12 WpM, mit Abstand 6,4 WpM."), std::string::npos)
      << out;
  EXPECT_NE(out.find("Exportieren: 100 %"), std::string::npos) << out;
  const test::ReadBack r = test::ReadAudio(d.Dir.File("l5.wav"));
  EXPECT_EQ(r.SampleRate, 11025);
  // Starts with the start sign's dah in the window's square tone, whose low half is 53.
  ASSERT_GT(r.Samples.size(), 3306u);
  EXPECT_EQ(r.Samples[0], (53 - 128) * 256);
  // Lesson 5 has the first twenty letters of the learning order and no other character.
  std::ifstream txt(d.Dir.File("l5.txt"));
  std::string line, groups;
  while (std::getline(txt, line)) groups += line;
  EXPECT_EQ(groups.substr(0, 4), "<KA>");
  EXPECT_EQ(groups.back(), '+');
  for (const char c : groups.substr(4, groups.size() - 5))
    EXPECT_TRUE(c == ' ' || std::string("etaniomsrdukwghlfbzp").find(c) != std::string::npos) << c;
}

// Under the Klangbilder method the lesson comes from the lesson file.
TEST(RunExport, AKlangbilderLessonFromTheLessonFile) {
  ShippedCopy d;
  d.Dir.Write("CWK.dat", std::string("\x03\x01\x3c\x17\x1e\x08\x65", 7));  // lesson 3, method 101
  const Learner L = LoadLearner(d.Data);
  ASSERT_TRUE(L.Klangbilder);
  ExportOptions o;
  std::mt19937 rng(7);
  const Script s = ScriptOf(o, L, d.Data, rng);
  const std::string lesson = course::TableLesson(L.Lessons, 3).LektChars;
  EXPECT_EQ(s.CharCount, 52);
  for (const char c : s.Text)
    EXPECT_TRUE(c == '\n' || c == ' ' || c == '\xA7' || c == '+' ||
                lesson.find(c) != std::string::npos)
        << c;
}

TEST(RunExport, ATextOfAProgramFileByNumberSkipsWhatNoKeySends) {
  ShippedCopy d;
  d.Dir.Write("QSOK.txt", "Kopf\r\n\r\nOne\r\n\r\nTwo \x93x\x94 \xE4\r\n\r\nEnde\r\n");
  std::string out;
  ASSERT_EQ(d.Run({"--text", "qsok.txt", "--text-nr", "2", d.Dir.File("t.ogg")}, &out), 0) << out;
  EXPECT_NE(out.find("Ausgelassen, weil keine Taste sie gibt: \xE2\x80\x9C\xE2\x80\x9D"),
            std::string::npos)
      << out;
  std::ifstream txt(d.Dir.File("t.txt"));
  std::string text((std::istreambuf_iterator<char>(txt)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "two x \xC3\xA4\n");
  EXPECT_EQ(d.Run({"--text", "QSOK.txt", "--text-nr", "3", d.Dir.File("u.ogg")}, &out), 1);
  EXPECT_NE(out.find("gibt es die Texte 1 bis 2."), std::string::npos) << out;
}

TEST(RunExport, AUtf8FileIsOneText) {
  ShippedCopy d;
  const std::string own = d.Dir.Write("mein.txt", "Grüße aus Köln\n\nund = gut\n");
  std::string out;
  ASSERT_EQ(d.Run({"--text", own, "--spacing", "1.0", d.Dir.File("m.flac")}, &out), 0) << out;
  std::ifstream txt(d.Dir.File("m.txt"));
  std::string text((std::istreambuf_iterator<char>(txt)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "grüße aus köln und = gut\n");
}

TEST(RunExport, CancelledOrFailedLeavesNoFile) {
  ShippedCopy d;
  const auto before = std::distance(std::filesystem::directory_iterator(d.Dir.Path()),
                                    std::filesystem::directory_iterator());
  std::string out;
  EXPECT_EQ(d.Run({"--groups", "100", d.Dir.File("c.ogg")}, &out, true), 130);
  EXPECT_NE(out.find("Der Export ist abgebrochen"), std::string::npos) << out;
  EXPECT_EQ(d.Run({"--lesson", "99", d.Dir.File("c.ogg")}, &out), 1);
  EXPECT_NE(out.find("Die Lektion 99 gibt es nicht"), std::string::npos) << out;
  EXPECT_EQ(d.Run({"--text", "fehlt.txt", d.Dir.File("c.ogg")}, &out), 1);
  EXPECT_EQ(d.Run({d.Dir.File("c.aiff")}, &out), 1);
  d.Dir.Write("leer.txt", "\x93 \x94\r\n");
  EXPECT_EQ(d.Run({"--text", d.Dir.File("leer.txt"), d.Dir.File("c.ogg")}, &out), 1);
  EXPECT_NE(out.find("Der Text hat kein Zeichen, das eine Taste gibt"), std::string::npos) << out;
  std::filesystem::remove(d.Dir.File("leer.txt"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(d.Dir.Path()),
                          std::filesystem::directory_iterator()),
            before);
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// An export replaces its own files, in every format, but not a text beside them that no export
// wrote, nor one the learner has changed since, unless --overwrite is given.
TEST(RunExport, ReplacesItsOwnFilesAndOthersOnlyWithOverwrite) {
  for (const char* ext : {".wav", ".flac", ".ogg", ".mp3"}) {
    SCOPED_TRACE(ext);
    ShippedCopy d;
    test::TempDir out;
    const std::string audio = out.File(std::string("l") + ext), text = out.File("l.txt");
    std::string msg;
    ASSERT_EQ(d.Run({"--groups", "1", audio}, &msg), 0) << msg;
    ASSERT_EQ(d.Run({"--groups", "2", audio}, &msg), 0) << msg;  // its own: replaced
    // The learner's notes where the text was.
    std::filesystem::remove(text);
    out.Write("l.txt", "meine Notizen");
    EXPECT_EQ(d.Run({"--groups", "3", audio}, &msg), 1);
    EXPECT_NE(msg.find("Die Datei \"" + text +
                       "\" gibt es schon, und kein Export hat sie geschrieben; mit --overwrite "
                       "ersetzt der Export sie."),
              std::string::npos)
        << msg;
    EXPECT_EQ(Slurp(text), "meine Notizen");
    ASSERT_EQ(d.Run({"--groups", "3", "--overwrite", audio}, &msg), 0) << msg;
    EXPECT_NE(Slurp(text), "meine Notizen");
    // A text changed since the export is the learner's.
    std::ofstream(text, std::ios::app) << "gehört";
    EXPECT_EQ(d.Run({"--groups", "1", audio}, &msg), 1);
    EXPECT_NE(msg.find("gibt es schon"), std::string::npos) << msg;
    // An audio file of the learner's is refused as well, naming both when both are foreign.
    const std::string own = out.Write(std::string("eigen") + ext, "nicht von einem Export");
    out.Write("eigen.txt", "auch nicht");
    EXPECT_EQ(d.Run({"--groups", "1", own}, &msg), 1);
    EXPECT_NE(msg.find("Die Dateien \"" + own + "\" und \"" + out.File("eigen.txt") + "\""),
              std::string::npos)
        << msg;
    EXPECT_EQ(Slurp(own), "nicht von einem Export");
  }
}

// The text read and the files of the data directory are never replaced, not with --overwrite
// either, and a folder under the text's name stops the export before it writes.
TEST(RunExport, NeverReplacesItsInputNorADataFile) {
  struct Case {
    std::vector<std::string> Args;  // "D/" stands for the data directory, "O/" another folder
    const char* Kept;               // the file that stays as it was
    const char* Error;
  };
  const Case cases[] = {
      {{"--text", "O/buch.txt", "O/buch.mp3"}, "O/buch.txt", "ist der Text, der gesendet wird"},
      {{"--text", "O/buch.txt", "O/buch.txt.wav"}, "O/buch.txt", nullptr},
      {{"D/Deu.mp3"}, "D/Deu.txt", "gehört zu den Daten des Programms"},
      {{"D/deu.ogg"}, "D/Deu.txt", "gehört zu den Daten des Programms"},
      {{"D/QSOK.wav"}, "D/QSOK.txt", "gehört zu den Daten des Programms"},
      {{"--text", "O/buch.txt", "D/e.wav"}, "D/e.wav", "gehört zu den Daten des Programms"},
      {{"O/ordner.ogg"}, nullptr, "steht ein Ordner"},
  };
  for (const Case& c : cases) {
    ShippedCopy d;
    test::TempDir other;
    other.Write("buch.txt", "Ein Buch.\n");
    std::filesystem::create_directory(other.Path() / "ordner.txt");
    const auto place = [&](const std::string& a) {
      if (a.rfind("D/", 0) == 0) return d.Dir.File(a.substr(2));
      if (a.rfind("O/", 0) == 0) return other.File(a.substr(2));
      return a;
    };
    std::vector<std::string> args{"--overwrite"};
    std::string shown;
    for (const std::string& a : c.Args) {
      args.push_back(place(a));
      shown += a + " ";
    }
    SCOPED_TRACE(shown);
    const std::string kept = c.Kept ? place(c.Kept) : "";
    const std::string before = c.Kept ? Slurp(kept) : "";
    const auto names = [&] {
      std::vector<std::string> n;
      for (const auto& e : std::filesystem::directory_iterator(other.Path()))
        n.push_back(e.path().filename().string());
      std::sort(n.begin(), n.end());
      return n;
    };
    const std::vector<std::string> othersBefore = names();
    std::string msg;
    const int rc = d.Run(args, &msg);
    if (c.Kept) {
      EXPECT_EQ(Slurp(kept), before);
    }
    if (!c.Error) {
      EXPECT_EQ(rc, 0) << msg;
      continue;
    }
    EXPECT_EQ(rc, 1);
    EXPECT_NE(msg.find(c.Error), std::string::npos) << msg;
    EXPECT_EQ(names(), othersBefore);
  }
}

// A line longer than the reader takes is cut, and the summary says so.
TEST(RunExport, SaysWhenALineWasCut) {
  ShippedCopy d;
  const std::string text =
      d.Dir.Write("lang.txt", "kurz\n" + std::string(70000, ' ') + "ende\nnoch eine\n");
  std::string out;
  ASSERT_EQ(d.Run({"--text", text, d.Dir.File("kurz.ogg")}, &out), 0) << out;
  EXPECT_NE(out.find("Die Zeile 2 der Textdatei ist länger als 65536 Bytes; gesendet sind nur ihre "
                     "ersten 65536 Bytes."),
            std::string::npos)
      << out;
  EXPECT_EQ(Slurp(d.Dir.File("kurz.txt")), "kurz noch eine\n");
}

// The rhythm of the gap rule: the next character starts after the signal, two dits and three
// times (spacing / 10 - 1) dits, in whole milliseconds, plus the pause before it.
TEST(StartTimesMs, GapRuleAndPausesInWholeMilliseconds) {
  Script s;
  s.Spacing = 30;
  s.Elements.DitLen = 1102;  // 99 ms
  s.Elements.DahLen = 3306;
  s.Chars = {{".-", 0}, {".", 0}, {"-", 500}};
  // ".-": 1102 + 1102 + 3306 + 1102 samples, 599 ms; "." 2204 samples, 199 ms.
  const int d = 99, e = 199;  // e: (30 / 10 - 1) x 1102 samples in ms
  EXPECT_EQ(StartTimesMs(s),
            (std::vector<std::int64_t>{0, 599 + 2 * d + 3 * e,
                                       599 + 2 * d + 3 * e + 199 + 2 * d + 3 * e + 500}));
}

// The tone's power over the noise's in the 500 Hz band around the tone [dB], measured in the
// steady middle of each mark of the clean export: within a mark the receiver's level control
// scales tone and noise alike. Each window is whole tone periods long, so the tone falls on
// one bin and the other bins of the band hold the noise.
double MeasuredSnrDb(const std::vector<short>& clean, const std::vector<short>& noisy, int period,
                     int dahSamples) {
  const int n = (dahSamples * 2 / 3) / period * period;
  const int toneBin = n / period;
  const int half = static_cast<int>(250.0 * n / 11025);
  double tone = 0, noise = 0;
  int windows = 0;
  std::vector<float> x(static_cast<std::size_t>(n));
  for (std::size_t i = 0; i + dahSamples < clean.size() && i + dahSamples < noisy.size();) {
    if (clean[i] == 0) {
      ++i;
      continue;
    }
    // A mark is a run of tone with no silence of half a period in it.
    std::size_t end = i, silent = 0;
    for (; end < clean.size() && silent < 12; ++end) silent = clean[end] == 0 ? silent + 1 : 0;
    end -= silent;
    if (static_cast<int>(end - i) >= dahSamples * 9 / 10) {
      const std::size_t from = i + (end - i - n) / 2;
      for (int k = 0; k < n; ++k) x[k] = noisy[from + k] / 256.0f;
      tone += band::test::BinPower(x.data(), x.size(), toneBin);
      for (int k = toneBin - half; k <= toneBin + half; ++k)
        if (k != toneBin) noise += band::test::BinPower(x.data(), x.size(), k);
      ++windows;
    }
    i = end;
  }
  if (windows == 0) return 0;
  // The noise in the tone's own bin is that of the others.
  const double perBin = noise / (2.0 * half * windows);
  return 10 * std::log10((tone / windows - perBin) / (perBin * (2 * half + 1)));
}

// Exported with noise, the file's tone stands above the noise in the 500 Hz band around it by
// the ratio asked for; the text beside it names the conditions and their seed.
TEST(RunExport, NoiseAtTheSetRatio) {
  ShippedCopy d;
  const std::string text = d.Dir.Write("dahs.txt", std::string(60, '0') + "\n");
  std::string out;
  const std::vector<std::string> common{"--text", text, "--form", "sinus", "--seed", "7"};
  const auto with = [&](std::vector<std::string> more, const std::string& file) {
    more.insert(more.begin(), common.begin(), common.end());
    more.push_back(d.Dir.File(file));
    EXPECT_EQ(d.Run(more, &out), 0) << out;
    return test::ReadAudio(d.Dir.File(file)).Samples;
  };
  const std::vector<short> clean = with({}, "clean.wav");
  EXPECT_EQ(Slurp(d.Dir.File("clean.txt")), std::string(60, '0') + "\n");
  const int period = 23, dah = 3307;  // the default tone, 60 Bpm
  for (const double snr : {20.0, 10.0, 0.0, -6.0}) {
    SCOPED_TRACE(snr);
    const std::vector<short> noisy = with({"--snr", std::to_string(snr)}, "noisy.wav");
    ASSERT_EQ(noisy.size(), clean.size());
    EXPECT_NEAR(MeasuredSnrDb(clean, noisy, period, dah), snr, 1.0);
  }
  const std::string named = Slurp(d.Dir.File("noisy.txt"));
  EXPECT_EQ(named, std::string(60, '0') +
                       "\n\nBandbedingungen: Rauschen -6 dB SNR (in 500 Hz um den Ton); "
                       "Startwert 7\n");
  EXPECT_NE(out.find("Bandbedingungen: Rauschen -6 dB SNR"), std::string::npos) << out;
}

// Each condition is named in the text beside the audio with its values; the seed makes the
// same export again, sample for sample, and another seed another one.
TEST(RunExport, TheConditionsAreNamedAndTheSeedMakesThemAgain) {
  ShippedCopy d;
  std::string out;
  const std::vector<std::string> all{"--groups", "5",      "--snr", "3",  "--qsb",  "10:0.3",
                                     "--qrm",    "-3:400", "--qrn", "20", "--fist", "12:bug"};
  const auto run = [&](const std::string& seed, const std::string& file) {
    std::vector<std::string> args = all;
    args.insert(args.end(), {"--seed", seed, d.Dir.File(file)});
    EXPECT_EQ(d.Run(args, &out), 0) << out;
    return Slurp(d.Dir.File(file));
  };
  const std::string a = run("5", "x1.wav"), b = run("5", "x1.wav"), c = run("6", "x2.wav");
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(a.substr(100) == c.substr(100));  // past the header, whose mark names the text
  const std::string txt = Slurp(d.Dir.File("x1.txt"));
  EXPECT_NE(txt.find("\n\nBandbedingungen: Rauschen 3 dB SNR (in 500 Hz um den Ton); Fading "
                     "(QSB) 10 dB tief, 0,3 Hz; Störsender (QRM) -3 dB, 400 Hz höher, Tempo "
                     "zufällig; Atmosphärische Störungen (QRN) 20 je Minute; Handschrift 12 % "
                     "eines Dit, Bug; Startwert 5\n"),
            std::string::npos)
      << txt;
  // The groups before it are those the same seed draws without conditions.
  EXPECT_EQ(d.Run({"--groups", "5", "--seed", "5", d.Dir.File("x3.wav")}, &out), 0);
  EXPECT_EQ(txt.substr(0, txt.find("\n\nBand") + 1), Slurp(d.Dir.File("x3.txt")));
}

TEST(RunExport, TheSecondStationNeedsTheQsoTexts) {
  ShippedCopy d;
  std::filesystem::remove(d.Dir.File("QSOK.txt"));
  std::string out;
  EXPECT_EQ(d.Run({"--qrm", "-6", d.Dir.File("q.ogg")}, &out), 1);
  EXPECT_NE(out.find("Der Störsender sendet die Texte aus \"QSOK.txt\""), std::string::npos) << out;
}

// Keyed by a fist, each character starts where the gap rule puts it after the signal as the
// fist keyed it, and the stream is as long as the first pass counted.
TEST(Renderer, AFistsCharactersFollowTheGapRuleOfTheirKeying) {
  const Learner L = [] {
    ShippedCopy d;
    return LoadLearner(d.Data);
  }();
  ToneSettings tone = L.Tone;
  Script s = TextScript({"eeeeeeeeeeeeeeeeeeee"}, false, L.Keys, tone);
  const std::vector<std::int64_t> even = StartTimesMs(s);
  s.Band.FistSet.JitterPct = 20;
  s.Band.Seed = 3;
  const std::vector<std::int64_t> starts = StartTimesMs(s);
  EXPECT_NE(starts, even);
  const std::vector<std::uint8_t> pcm = RenderAll(s);
  EXPECT_EQ(static_cast<std::int64_t>(pcm.size()), Renderer(s).TotalSamples());
  // Each "e" is one dit: the marks begin at the starts.
  std::vector<std::int64_t> onsets;
  std::int64_t lastSound = -1000;
  for (std::int64_t i = 0; i < static_cast<std::int64_t>(pcm.size()); ++i)
    if (pcm[i] != kSilence) {
      if (i > lastSound + 400) onsets.push_back(i);
      lastSound = i;
    }
  ASSERT_EQ(onsets.size(), starts.size());
  for (std::size_t k = 0; k < starts.size(); ++k)
    EXPECT_NEAR(onsets[k], MsToSamples(starts[k]), 2) << k;
}

}  // namespace
}  // namespace velu::audioexport
