#pragma once
// The one error with which every reader and writer of the suite refuses a
// file: which file, which line, and why. The programs show what() as it
// stands, so it is the whole message for a dialog.

#include <exception>
#include <stdexcept>
#include <string>

#include "common/basic/basic_error.h"

namespace textfile {

// Not a basic::RuntimeError: readers turn the run-time errors of a field
// they convert into a refusal at its line, and a refusal already made must
// pass through them unchanged.
class FileError : public std::runtime_error {
 public:
  // A refusal of what a file holds. line is 1 for the first line of the
  // file and 0 when the refusal is about the file as a whole. A refusal
  // without a file (an empty file name) is its cause alone. Its run-time
  // error number is that of an invalid file format.
  FileError(std::string file, int line, std::string cause);
  // A file that could not be opened, read or written: the run-time error
  // of that failure, what failed ("ファイルを開けません") and the system's
  // reason in the user's words ("アクセスが拒否されました"), if any.
  FileError(basic::ErrorCode code, std::string file, const std::string& failure, std::string reason);

  const std::string& File() const { return file_; }
  int Line() const { return line_; }
  // The cause without the place.
  const std::string& Cause() const { return cause_; }
  // The system's reason alone; empty for a refusal of the content.
  const std::string& Reason() const { return reason_; }
  // The run-time error number of the failure.
  basic::ErrorCode code() const { return code_; }

 private:
  basic::ErrorCode code_;
  std::string file_;
  int line_;
  std::string cause_;
  std::string reason_;
};

// The system's reason of a FileError; what any other error says of itself,
// for a message that names the file itself.
std::string FailureReason(const std::exception& e);

}  // namespace textfile
