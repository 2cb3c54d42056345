#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "export/command.h"

namespace velu {

// What the program prints, instead of starting, when asked on its command line.
enum class InfoRequest { Help, Version };

// The first "--help" ("-h") or "--version" among the arguments (the first one is the program);
// the value of an option such as "--data-dir DIR" is never taken for one.
std::optional<InfoRequest> AskedForInfo(const std::vector<std::string>& args);

// "--send-window": the sending window opens at start, so a measuring tool can key into it.
bool AskedForSendWindow(const std::vector<std::string>& args);

// The text printed for the request; the usage names the shipped data of this installation.
std::string InfoText(InfoRequest request, const std::filesystem::path& shippedData);

// True when the program is called as "velu-mtk export ...": it then writes an audio file and
// opens no window.
bool IsExportCommand(const std::vector<std::string>& args);

// The options of "velu-mtk export [OPTION]... FILE" (args[1] is "export"). Throws VeluError
// with a message for the learner for an unknown option, a value out of its range or a missing
// file name.
audioexport::ExportOptions ExportArgs(const std::vector<std::string>& args);

}  // namespace velu
