/*
 * Turns the command line into export settings, answers requests for help or the version, and
 * supplies the help text. An export call's arguments are walked once, left to right, filling one
 * options object. Numbers are checked against their range before they are stored, and a bad one
 * ends parsing with an exception carrying a message for the user. The scans for help and for the
 * send window pass over arguments they don't know. All the walks share one table of options that
 * take a value; an option missing there would have its separate value misread as an argument of
 * its own.
 */
#include "app/cmdline.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>
#include <utility>

#include "app/product.h"
#include "messages/errors.h"
#include "messages/usertext.h"
#include "sound/latency.h"

namespace velu {

namespace {

// The options that take the next argument as their value.
constexpr std::array<std::string_view, 23> kValueOptions = {
    "--data-dir", "--audio",   "--latency-ms", "--lesson", "--groups",     "--speed",
    "--ratio",    "--spacing", "--tone",       "--attack", "--norm",       "--x2",
    "--only",     "--text",    "--text-nr",    "--form",   "--snr",        "--qsb",
    "--qrm",      "--qrn",     "--fist",       "--seed",   "--ui-language"};

// Throws VeluError with a pointer to --help appended. Since it never returns, callers go straight
// on to dereference the optionals they have just checked.
[[noreturn]] void Refuse(const std::string& what) {
  throw VeluError(Compose(VELU_TR_NOOP("%1 (velu-mtk --help zeigt die Optionen)"), {what}));
}

// The whole string has to be consumed and the result has to lie in lo to hi, both included. For
// --speed (25 to 150) "60" passes, "60x" stops after two of three characters and is refused, and
// "200" is out of range.
int IntValue(const std::string& option, const std::string& value, int lo, int hi) {
  std::size_t used = 0;
  int v = 0;
  try {
    v = std::stoi(value, &used);
  } catch (const std::exception&) {
    // Text that is no number and a number too large for int both throw; 0 makes the length test
    // below fail for either. An empty value would match that 0, hence the separate empty() test.
    used = 0;
  }
  if (used != value.size() || value.empty() || v < lo || v > hi)
    Refuse(Compose(VELU_TR_NOOP("%1 braucht eine ganze Zahl von %2 bis %3, nicht \"%4\""),
                   {option, std::to_string(lo), std::to_string(hi), value}));
  return v;
}

// A number with a decimal point or comma, read alike in every locale; nothing when the text
// is none.
std::optional<double> NumberOf(std::string v) {
  // v is a copy, so the caller's text keeps its comma for the error message. "1,000" reads as 1,
  // not as a thousand.
  std::replace(v.begin(), v.end(), ',', '.');
  // std::from_chars takes a minus sign but no plus sign, so a leading plus is dropped. It stays in
  // front of a minus so that "+-5" fails instead of reading as -5.
  if (v.size() > 1 && v[0] == '+' && v[1] != '-') v.erase(0, 1);
  double x = 0;
  const auto r = std::from_chars(v.data(), v.data() + v.size(), x);
  // Text left over, as in "10dB", is refused. std::from_chars also reads "inf" and "nan", which
  // the finiteness test keeps out.
  if (v.empty() || r.ec != std::errc() || r.ptr != v.data() + v.size() || !std::isfinite(x))
    return std::nullopt;
  return x;
}

// A factor as the window shows it ("3.5", "3,5" or "3") in tenths; tenths themselves ("35")
// are taken too, since no factor of the range reaches 10.
int TenthsValue(const std::string& option, const std::string& value, int lo, int hi) {
  const std::optional<double> x = NumberOf(value);
  // hi is in tenths, so this is only a loose bound, but it keeps huge values away from
  // std::lround.
  const bool sane = x && *x >= 0 && *x <= hi;
  // lo - 1 marks unusable input and fails the range test. For --ratio (30 to 45) "3,5" and "35"
  // both give 35, while "5" gives 50 and is refused; for --spacing "10" means 1.0. Rounding comes
  // before the range test, so "2.96" passes as 30 for --ratio.
  const int tenths = !sane      ? lo - 1
                     : *x >= 10 ? static_cast<int>(std::lround(*x))
                                : static_cast<int>(std::lround(*x * 10));
  if (tenths < lo || tenths > hi)
    Refuse(Compose(VELU_TR_NOOP("%1 braucht einen Wert von %2 bis %3, nicht \"%4\""),
                   {option, std::to_string(lo / 10) + "." + std::to_string(lo % 10),
                    std::to_string(hi / 10) + "." + std::to_string(hi % 10), value}));
  return tenths;
}

// The parts of a value such as "10:0.2", split at the first colon; second is empty without one.
std::pair<std::string, std::string> SplitAtColon(const std::string& value) {
  // In "10:0.2:3" the second part is "0.2:3", which NumberOf then refuses. "10:" and "10" give the
  // same pair, so callers can't tell an empty second part from an absent one.
  const std::size_t colon = value.find(':');
  if (colon == std::string::npos) return {value, std::string()};
  return {value.substr(0, colon), value.substr(colon + 1)};
}

// Both ends count as inside. An empty optional is out of range, so one test covers unreadable text
// and bad numbers, and true means x may be dereferenced.
bool InRange(std::optional<double> x, double lo, double hi) { return x && *x >= lo && *x <= hi; }

// The band conditions' options; each one switches its condition on.
bool BandOption(const std::string& a, const std::string& value, audioexport::ExportOptions& o) {
  // A condition is switched on only after its value has passed. The ranges in the messages are
  // plain text and have to be kept in step with the checks by hand.
  band::Conditions& c = o.Band;
  const std::string given = Compose(VELU_TR_NOOP(", nicht \"%1\""), {value});
  if (a == "--snr") {
    const std::optional<double> x = NumberOf(value);
    if (!InRange(x, -10, 30))
      Refuse(Compose(
          "%1%2", {VELU_TR_NOOP("--snr braucht den Rauschabstand in dB, von -10 bis 30"), given}));
    c.Noise = true;
    c.SnrDb = *x;
  } else if (a == "--qsb") {
    const auto [depth, rate] = SplitAtColon(value);
    const std::optional<double> d = NumberOf(depth), r = NumberOf(rate);
    if (!InRange(d, 1, 40) || !InRange(r, 0.05, 1))
      Refuse(Compose(
          "%1%2",
          {VELU_TR_NOOP(
               "--qsb braucht TIEFE:RATE, die Tiefe in dB von 1 bis 40 und die Rate in Hz von "
               "0.05 bis 1, etwa 10:0.2"),
           given}));
    c.Qsb = true;
    c.QsbDepthDb = *d;
    c.QsbRateHz = *r;
  } else if (a == "--qrm") {
    const auto [level, offset] = SplitAtColon(value);
    const std::optional<double> l = NumberOf(level);
    // An omitted offset becomes 0, which the message describes as a random one. A typed 0 is
    // refused below, so a stored 0 can only mean that none was given.
    const std::optional<double> f = offset.empty() ? std::optional<double>(0) : NumberOf(offset);
    // Whole Hz only, so the later cast to int loses nothing. By the limits in the message, 300 and
    // -300 pass, while 20 and 12.5 don't.
    const bool offsetOk = f && std::round(*f) == *f &&
                          (*f == 0 || (std::abs(*f) >= band::kQrmMinOffsetHz &&
                                       std::abs(*f) <= band::kQrmMaxOffsetHz));
    if (!InRange(l, -30, 10) || !offsetOk || (!offset.empty() && *f == 0))
      Refuse(Compose(
          "%1%2",
          {VELU_TR_NOOP(
               "--qrm braucht PEGEL[:ABSTAND], den Pegel in dB zum gesendeten Signal von -30 bis "
               "10 und den Abstand der Tonhöhe in ganzen Hz von 50 bis 600 darüber oder -50 bis "
               "-600 darunter (ohne Abstand ein zufälliger), etwa -6:300"),
           given}));
    c.Qrm = true;
    c.QrmSet.LevelDb = *l;
    c.QrmSet.OffsetHz = static_cast<int>(*f);
  } else if (a == "--qrn") {
    const std::optional<double> x = NumberOf(value);
    if (!InRange(x, 1, 300))
      Refuse(Compose("%1%2",
                     {VELU_TR_NOOP("--qrn braucht die Krachen je Minute, von 1 bis 300"), given}));
    c.Qrn = true;
    c.QrnPerMinute = *x;
  } else if (a == "--fist") {
    const auto [pct, bug] = SplitAtColon(value);
    const std::optional<double> p = NumberOf(pct);
    const bool bugOk = bug.empty() || bug == "bug";
    // "0:bug" passes, but "0" alone would ask for no change at all and is refused. The range test
    // comes first because p may be empty.
    if (!InRange(p, 0, 50) || std::round(*p) != *p || !bugOk || (*p == 0 && bug.empty()))
      Refuse(Compose(
          "%1%2",
          {VELU_TR_NOOP(
               "--fist braucht die Streuung der Zeichenteile in ganzen Prozent eines Dit, von 1 "
               "bis 50, mit :bug für eine halbautomatische Taste (etwa 10 oder 10:bug)"),
           given}));
    c.FistSet.JitterPct = static_cast<int>(*p);
    c.FistSet.Bug = !bug.empty();
  } else if (a == "--seed") {
    // std::stoull alone would accept blanks and a sign and turn "-1" into a huge number, so only
    // digits are let through. A number too large for it throws and is refused as well.
    bool digits = !value.empty() && std::all_of(value.begin(), value.end(),
                                                [](char ch) { return ch >= '0' && ch <= '9'; });
    try {
      if (digits) o.Seed = std::stoull(value);
    } catch (const std::exception&) {
      digits = false;
    }
    if (!digits)
      Refuse(Compose(
          "%1%2",
          {VELU_TR_NOOP("--seed braucht eine ganze Zahl von 0 bis 18446744073709551615"), given}));
  } else {
    return false;
  }
  return true;
}

}  // namespace

// args[0] is the program name, so "export" counts only directly behind it, not after another
// option.
bool IsExportCommand(const std::vector<std::string>& args) {
  return args.size() > 1 && args[1] == "export";
}

// Expects arguments that IsExportCommand has accepted. A value option given twice keeps the last
// value, whereas a second file name is refused.
audioexport::ExportOptions ExportArgs(const std::vector<std::string>& args) {
  audioexport::ExportOptions o;
  for (std::size_t i = 2; i < args.size(); ++i) {
    std::string a = args[i];
    std::string value;
    bool hasValue = false;
    // A file named "a=b.wav" stays whole, since only arguments starting with "--" are split.
    // "--text=a=b.txt" yields the value "a=b.txt".
    if (const std::size_t eq = a.find('='); a.rfind("--", 0) == 0 && eq != std::string::npos) {
      value = a.substr(eq + 1);
      a = a.substr(0, eq);
      hasValue = true;
    }
    const bool takesValue =
        std::find(kValueOptions.begin(), kValueOptions.end(), a) != kValueOptions.end();
    if (takesValue && !hasValue) {
      if (i + 1 >= args.size()) Refuse(Compose(VELU_TR_NOOP("%1 braucht einen Wert"), {a}));
      // Taken as it stands, even with a leading dash, because "--snr -10" needs that. Advancing i
      // keeps the value from being read again as an option or file name.
      value = args[++i];
    }
    // These set nothing here, but are let through after their values have been consumed, so that
    // they aren't refused as unknown.
    if (a == "--data-dir" || a == "--audio" || a == "--latency-ms" || a == "--ui-language")
      continue;
    if (BandOption(a, value, o)) continue;
    if (a == "--lesson")
      o.Lesson = IntValue(a, value, 1, 99);
    else if (a == "--groups")
      o.Groups = IntValue(a, value, 1, audioexport::kMaxExportGroups);
    else if (a == "--speed")
      o.Speed = IntValue(a, value, 25, 150);
    else if (a == "--ratio")
      o.Ratio = TenthsValue(a, value, 30, 45);
    else if (a == "--spacing")
      o.Spacing = TenthsValue(a, value, 10, 60);
    else if (a == "--tone")
      o.ToneHz = IntValue(a, value, 345, 2756);
    else if (a == "--attack")
      o.Attack = IntValue(a, value, 1, 11);
    else if (a == "--norm") {
      const std::array<std::string_view, 3> names = {"paris", "codex", "real"};
      std::string v = value;
      // The cast is needed because std::tolower is undefined for the negative values a plain char
      // may hold. Lowering a copy leaves the typed spelling for the error message.
      for (char& c : v) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
      const auto it = std::find(names.begin(), names.end(), v);
      if (it == names.end())
        Refuse(
            Compose(VELU_TR_NOOP("--norm braucht paris, codex oder real, nicht \"%1\""), {value}));
      // The position is the stored number: paris 0, codex 1, real 2. Reordering names would change
      // what o.Norm means.
      o.Norm = static_cast<int>(it - names.begin());
    } else if (a == "--form") {
      if (value != "sinus" && value != "rechteck")
        Refuse(Compose(VELU_TR_NOOP("--form braucht sinus oder rechteck, nicht \"%1\""), {value}));
      o.Sine = value == "sinus";
    } else if (a == "--random-lengths")
      o.RandomLengths = true;
    else if (a == "--x2")
      o.Twice = value;
    else if (a == "--only")
      o.Only = value;
    else if (a == "--no-signs")
      o.NoSigns = true;
    else if (a == "--text")
      o.Text = value;
    else if (a == "--text-nr")
      o.TextNumber = IntValue(a, value, 1, 1000);
    else if (a == "--exam")
      o.Exam = true;
    else if (a == "--overwrite")
      o.Overwrite = true;
    else if (a.rfind("-", 0) == 0 && a.size() > 1)
      Refuse(Compose(VELU_TR_NOOP("Unbekannte Option %1"), {a}));
    else if (!o.File.empty())
      Refuse(Compose(VELU_TR_NOOP("Nur eine Datei, nicht auch \"%1\""), {a}));
    else
      o.File = a;
  }
  // This check and the next wait for the end of the loop because file name and options may come in
  // any order.
  if (o.File.empty())
    Refuse(VELU_TR_NOOP("Es fehlt der Name der Tondatei (.wav, .flac, .ogg oder .mp3)"));
  if (!o.Twice.empty() && !o.Only.empty())
    Refuse(VELU_TR_NOOP("--x2 und --only schließen einander aus"));
  return o;
}

std::optional<InfoRequest> AskedForInfo(const std::vector<std::string>& args) {
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") return InfoRequest::Help;
    if (a == "--version") return InfoRequest::Version;
    // Steps over the value, so in "--text --help" the second word is no request for help.
    // "--text=--help" is a single argument and needs no step.
    if (std::find(kValueOptions.begin(), kValueOptions.end(), a) != kValueOptions.end()) ++i;
  }
  return std::nullopt;
}

// Skips option values as AskedForInfo does, so the word behind --data-dir is never taken for the
// request.
bool AskedForSendWindow(const std::vector<std::string>& args) {
  for (std::size_t i = 1; i < args.size(); ++i) {
    if (args[i] == "--send-window") return true;
    if (std::find(kValueOptions.begin(), kValueOptions.end(), args[i]) != kValueOptions.end()) ++i;
  }
  return false;
}

// The latency limits come from constants, but the export ranges are typed into the text and have
// to follow the checks in ExportArgs and BandOption by hand.
std::string InfoText(InfoRequest request, const std::filesystem::path& shippedData) {
  const std::string product = std::string("VELU-MTK ") + kProductVersion;
  if (request == InfoRequest::Version) return product + "\n";
  const std::string homepage = ProjectAddresses().Homepage;
  return Compose(
      VELU_TR_NOOP(
          "%1, ein Morse-Trainer: Lektionen, Hörübungen, Mitschreiben und Klartext.\n"
          "\n"
          "Aufruf: velu-mtk [OPTION]...\n"
          "  --data-dir VERZ     arbeitet im Datenverzeichnis VERZ\n"
          "  --audio AUSGABE     die Tonausgabe: sdl (Vorgabe), virtual (spielt nichts) oder\n"
          "                      wav:DATEI (schreibt den Ton in DATEI); auch VELU_AUDIO=AUSGABE\n"
          "  --latency-ms MS     wie lange ein Zeichen einer Übung nach seinem Zeitpunkt kommt,\n"
          "                      %2 bis %3 ms (Vorgabe %4); auch VELU_LATENCY_MS=MS\n"
          "  --ui-language SPR   die Sprache der Oberfläche: de oder en (Vorgabe: die des\n"
          "                      Desktops, LANGUAGE, LC_MESSAGES, LANG)\n"
          "  --send-window       öffnet beim Start das Fenster „Geben üben“ und startet die\n"
          "                      Übung dort: die gewählte Taste gibt sofort\n"
          "  -h, --help          zeigt diese Hilfe und endet\n"
          "  --version           zeigt die Version und endet\n"
          "\n"
          "Aufruf: velu-mtk export [OPTION]... DATEI\n"
          "  schreibt die Gruppen einer Lektion oder einen Text als Tondatei, ohne Fenster und\n"
          "  ohne Ton; das Format folgt der Endung: .wav, .flac, .ogg (Vorbis) oder .mp3. Der\n"
          "  gesendete Text steht danach in DATEI mit der Endung .txt. Was nicht angegeben\n"
          "  ist, kommt aus dem Lernstand (Lektion, Tempo, Abstand, Ton) und den Vorgaben.\n"
          "  --lesson N          die Gruppen der Lektion N (Vorgabe: die aktuelle Lektion)\n"
          "  --groups G          G Gruppen (1 bis 2000, Vorgabe 10)\n"
          "  --random-lengths    Gruppen von 1 bis 9 Zeichen statt 5\n"
          "  --x2 ZEICHEN        diese Zeichen zweimal hintereinander (Modus x2)\n"
          "  --only ZEICHEN      nur diese Zeichen (Modus Nur, ab drei Zeichen)\n"
          "  --no-signs          ohne Anfangs- und Schlusszeichen (wie mit \"Timer\")\n"
          "  --text DATEI        statt der Gruppen einen Text senden; QSOK.txt und Texte.txt\n"
          "                      des Datenverzeichnisses geben einen ihrer Texte\n"
          "  --text-nr K         den K-ten Text dieser Datei (sonst ein zufälliger)\n"
          "  --exam              Text in der Schreibweise der Prüfung (ae, oe, ue, ch)\n"
          "  --speed BPM         Tempo in Buchstaben pro Minute (25 bis 150)\n"
          "  --ratio X           Verhältnis Dah/Dit (3.0 bis 4.5)\n"
          "  --spacing X         Abstand (1.0 bis 6.0)\n"
          "  --norm NORM         paris, codex oder real (ein Text klingt unter real wie codex)\n"
          "  --tone HZ           Tonhöhe in Hz (345 bis 2756)\n"
          "  --attack MS         Anstieg in ms (1 bis 11)\n"
          "  --form FORM         sinus oder rechteck\n"
          "  Bandbedingungen (jede nur, wenn angegeben; der .txt-Text nennt sie):\n"
          "  --snr DB            Rauschen: Rauschabstand in dB (-10 bis 30), die Leistung des\n"
          "                      Tons über der des Rauschens in 500 Hz um den Ton\n"
          "  --qsb TIEFE:RATE    Fading: Tiefe in dB (1 bis 40), Rate in Hz (0.05 bis 1)\n"
          "  --qrm PEGEL[:HZ]    ein Störsender mit Zeilen aus QSOK.txt: Pegel in dB zum Signal\n"
          "                      (-30 bis 10), Abstand der Tonhöhe (50 bis 600 oder -50 bis\n"
          "                      -600 Hz; ohne: zufällig)\n"
          "  --qrn JE_MIN        atmosphärische Störungen: Krachen je Minute (1 bis 300)\n"
          "  --fist PROZENT      Handschrift: Streuung in % eines Dit (1 bis 50); PROZENT:bug\n"
          "                      für eine halbautomatische Taste mit längeren Dahs\n"
          "  --seed N            Startwert der Zufallszahlen: dieselben Gruppen und\n"
          "                      Bedingungen noch einmal\n"
          "  --overwrite         ersetzt auch Dateien, die kein Export geschrieben hat (die\n"
          "                      Dateien des Datenverzeichnisses und den Text von --text nie)\n"
          "  Strg+C bricht ab; dann bleibt keine Datei zurück.\n"
          "\n"
          "Ohne --data-dir arbeitet das Programm im aktuellen Verzeichnis, wenn es eine KeyB.txt\n"
          "enthält, sonst in $XDG_DATA_HOME/velu-mtk (meist ~/.local/share/velu-mtk), das beim\n"
          "ersten Start aus den mitgelieferten Daten gefüllt wird:\n"
          "  %5\n"
          "\n"
          "Die Hilfe zum Lernen steht im Programm unter \"Hilfe\", \"VELU-Hilfe\".\n%6"),
      {product, std::to_string(kMinLatencyMs), std::to_string(kMaxLatencyMs),
       std::to_string(kDefaultLatencyMs), shippedData.string(),
       homepage.empty() ? std::string() : Compose(VELU_TR_NOOP("Projektseite: %1\n"), {homepage})});
}

}  // namespace velu
