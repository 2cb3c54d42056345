#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "files/datadir.h"
#include "store/records.h"

namespace velu::store {

constexpr std::string_view kProgressFileName = "CWK.dat";

// Stores each value as its low byte, in field order.
ProgressRec SetProgress(int lesson, int exercise, int speed, int tone, int spacing, int attack,
                        int method);

// The record of a first start: lesson 1, exercise 1, speed 60, tone 23, spacing 30, attack 8
// and the method chosen in the start dialog.
ProgressRec DefaultProgress(std::uint8_t langMethod);

ProgressBytes EncodeProgress(const ProgressRec& rec);
ProgressRec DecodeProgress(const ProgressBytes& bytes);

// What ReadProgress found in "CWK.dat".
struct ProgressRead {
  enum class Result {
    Read,     // Rec holds the record of the file
    NoFile,   // first start: ask the start dialog, then write DefaultProgress
    Damaged,  // the file is shorter than a record: show Message, then go on as on a first start
  };
  Result Status = Result::NoFile;
  ProgressRec Rec;
  std::string Message;  // for Damaged: names the file and the copy kept beside it
};

// Reads the progress record from fileName, or from "CWK.dat" when the name is empty. A file
// shorter than seven bytes is copied to "<name>.kaputt" before the caller starts anew, so the
// learner's file is not lost. Bytes after the first seven are ignored. Other failures to read
// throw VeluError.
ProgressRead ReadProgress(const DataDir& dir, std::string_view fileName = {});

// Writes the record to fileName, or to "CWK.dat" when the name is empty, atomically; what an
// existing file holds after the first seven bytes stays as it was. Throws VeluError when the
// save fails; the old file is then whole.
void WriteProgress(const DataDir& dir, const ProgressRec& rec, std::string_view fileName = {});

}  // namespace velu::store
