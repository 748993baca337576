/*
 * Builds the what() text of a file refusal from place, cause and system reason, and gets that
 * reason back from a caught exception.
 */
#include "common/textfile/file_error.h"

#include <utility>

#include "platform/core/system_error_text.h"

namespace textfile {
namespace {

// "file (12行目): cause"; the line is left out for line 0, the place for a
// refusal without a file.
std::string Message(const std::string& file, int line, const std::string& cause) {
  std::string place = file;
  if (line > 0) place += (place.empty() ? "(" : " (") + std::to_string(line) + "行目)";
  return place.empty() ? cause : place + ": " + cause;
}

std::string WithReason(const std::string& failure, const std::string& reason) {
  return reason.empty() ? failure : failure + " (" + reason + ")";
}

}  // namespace

// The base is initialized before the members, so Message reads file and cause before they are
// moved from.
FileError::FileError(std::string file, int line, std::string cause)
    : std::runtime_error(Message(file, line, cause)),
      code_(basic::ErrorCode::InvalidFileFormat),
      file_(std::move(file)),
      line_(line),
      cause_(std::move(cause)) {}

// cause_ must stay declared before reason_: WithReason reads reason before the last initializer
// moves it away.
FileError::FileError(basic::ErrorCode code, std::string file, const std::string& failure, std::string reason)
    : std::runtime_error(Message(file, 0, WithReason(failure, reason))),
      code_(code),
      file_(std::move(file)),
      line_(0),
      cause_(WithReason(failure, reason)),
      reason_(std::move(reason)) {}

std::string FailureReason(const std::exception& e) {
  // A FileError without a reason falls through to ErrorText like other exceptions.
  if (const auto* file = dynamic_cast<const FileError*>(&e); file != nullptr && !file->Reason().empty()) {
    return file->Reason();
  }
  return platform::ErrorText(e);
}

}  // namespace textfile
