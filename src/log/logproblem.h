#pragma once

#include <string>

// What the learner is told when the training log cannot be used: the cause in their words and
// what they can do about it.
namespace velu::trainlog {

enum class LogProblem {
  None,
  Damaged,  // no database, or a damaged one
  Locked,   // another program writes in it and still holds it
  ReadOnlyFile,
  ReadOnlyFolder,  // the file may be written, but not the journal beside it
  DiskFull,
  Newer,  // written by a newer version of the program
  Other,
};

// The message when the log stops being kept: the file's name, the cause, that the training
// goes on, the way out. detail is the database's own text, shown only for a cause without a
// name of its own.
std::string LogOffMessage(LogProblem problem, const std::string& fileName,
                          const std::string& detail);
// The statistics window's text in the place of the log's charts when the log cannot be read.
std::string LogUnreadableMessage(LogProblem problem, const std::string& fileName,
                                 const std::string& detail);

}  // namespace velu::trainlog
