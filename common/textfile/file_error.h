#pragma once
// The one error with which every reader of the suite refuses a file: which
// file, which line, and why. The programs show what() as it stands, so it is
// the whole message for a dialog.

#include <stdexcept>
#include <string>

namespace textfile {

class FileError : public std::runtime_error {
 public:
  // line is 1 for the first line of the file and 0 when the refusal is about
  // the file as a whole (it could not be opened or read). A refusal without
  // a file (an empty file name) is its cause alone.
  FileError(std::string file, int line, std::string cause);

  const std::string& File() const { return file_; }
  int Line() const { return line_; }
  // The cause without the place.
  const std::string& Cause() const { return cause_; }

 private:
  std::string file_;
  int line_;
  std::string cause_;
};

}  // namespace textfile
