#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "files/datadir.h"
#include "store/progress.h"

namespace velu::store {

// Each method and each language keeps its own progress: the record in force is "CWK.dat"; the
// record of a method or a language the learner left waits under a name of its own until the
// learner comes back to it.
constexpr std::string_view kMerkRecordName = "CWKM.DAT";   // the Merkwörter method left
constexpr std::string_view kKlangRecordName = "CWKK.DAT";  // the Klangbilder method left

// The name the record of a method is kept under while the other method is in force.
std::string_view MethodRecordName(bool klangbilder);

// The name the record of a language under a method is kept under while another language is in
// force: "CWKM-" or "CWKK-", the first three characters of the language's name (its file
// stem, UTF-8 as the file names on disk) and ".DAT".
std::string LanguageRecordName(bool klangbilder, std::string_view langStem);

// The record kept under the name, read without changing any file: nothing when there is none,
// it is shorter than a record or it cannot be read (SwitchRecord then says why).
std::optional<ProgressRec> PeekProgress(const DataDir& dir, std::string_view name);

// Keeps the record in force under keepName and puts the record kept under restoreName in
// force, or fresh when none was kept there (or it was damaged: Message then says so). Rec is
// the record now in force. Every file is replaced atomically, and "CWK.dat" only once the record
// to come is read, so "CWK.dat" always holds a whole record: a failure (thrown as VeluError)
// leaves the record that was in force.
ProgressRead SwitchRecord(const DataDir& dir, const ProgressRec& current, std::string_view keepName,
                          std::string_view restoreName, const ProgressRec& fresh);

}  // namespace velu::store
