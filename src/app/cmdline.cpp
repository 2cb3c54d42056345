#include "app/cmdline.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "app/product.h"
#include "platform/latency.h"

namespace velu {

namespace {

// The options that take the next argument as their value.
constexpr std::array<std::string_view, 3> kValueOptions = {"--data-dir", "--audio", "--latency-ms"};

}  // namespace

std::optional<InfoRequest> AskedForInfo(const std::vector<std::string>& args) {
  for (std::size_t i = 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--help" || a == "-h") return InfoRequest::Help;
    if (a == "--version") return InfoRequest::Version;
    if (std::find(kValueOptions.begin(), kValueOptions.end(), a) != kValueOptions.end()) ++i;
  }
  return std::nullopt;
}

std::string InfoText(InfoRequest request, const std::filesystem::path& shippedData) {
  const std::string product = std::string("VELU-MTK ") + kProductVersion;
  if (request == InfoRequest::Version) return product + "\n";
  return product +
         ", ein Morse-Trainer: Lektionen, Hörübungen, Mitschreiben und Klartext.\n"
         "\n"
         "Aufruf: velu-mtk [OPTION]...\n"
         "  --data-dir VERZ     arbeitet im Datenverzeichnis VERZ\n"
         "  --audio AUSGABE     die Tonausgabe: sdl (Vorgabe), virtual (spielt nichts) oder\n"
         "                      wav:DATEI (schreibt den Ton in DATEI); auch VELU_AUDIO=AUSGABE\n"
         "  --latency-ms MS     wie lange der Ton nach dem Tastendruck kommt, " +
         std::to_string(kMinLatencyMs) + " bis " + std::to_string(kMaxLatencyMs) +
         " ms\n"
         "                      (Vorgabe " +
         std::to_string(kDefaultLatencyMs) +
         "); auch VELU_LATENCY_MS=MS\n"
         "  -h, --help          zeigt diese Hilfe und endet\n"
         "  --version           zeigt die Version und endet\n"
         "\n"
         "Ohne --data-dir arbeitet das Programm im aktuellen Verzeichnis, wenn es eine KeyB.txt\n"
         "enthält, sonst in $XDG_DATA_HOME/velu-mtk (meist ~/.local/share/velu-mtk), das beim\n"
         "ersten Start aus den mitgelieferten Daten gefüllt wird:\n"
         "  " +
         shippedData.string() +
         "\n"
         "\n"
         "Die Hilfe zum Lernen steht im Programm unter \"Hilfe\", \"VELU-Hilfe\".\n"
         "Projektseite: " +
         kHomepage + "\n";
}

}  // namespace velu
