#pragma once
// Run-time errors of the BASIC semantics that the file formats and grids rely
// on. Each carries the error number the original runtime used, so a handler
// can tell an overflow from a type mismatch, and a message that a user can
// read.

#include <stdexcept>
#include <string>

namespace basic {

enum class ErrorCode {
  InvalidCall = 5,
  Overflow = 6,
  SubscriptOutOfRange = 9,
  TypeMismatch = 13,
  FileNotFound = 53,
  InputPastEnd = 62,
  PathNotFound = 76,
  FileAccess = 75,
  InvalidFileFormat = 321,
};

class RuntimeError : public std::runtime_error {
 public:
  RuntimeError(ErrorCode code, const std::string& message)
      : std::runtime_error(message), code_(code) {}
  ErrorCode code() const { return code_; }

 private:
  ErrorCode code_;
};

}  // namespace basic
