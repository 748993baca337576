#pragma once
// Reading an ASCII DXF drawing as (group code, value) pairs: a code line
// holds an integer (blanks around it allowed), the line after it its
// value. A broken pair is refused at its line, so that a value that reads
// "0" or "10" is never taken for a code.

#include <functional>
#include <string_view>

#include "common/textfile/line_source.h"

namespace cad {

class DxfPairReader {
 public:
  explicit DxfPairReader(textfile::LineSource& in) : in_(in) {}

  // The next pair; false at the end of the file. A code line that is not an
  // integer, or a code without a value line, throws textfile::FileError at
  // its line.
  bool Next(int& code, std::string_view& value);

 private:
  textfile::LineSource& in_;
};

// Walks a drawing's pairs: every pair inside its ENTITIES section goes to
// onPair (the code-0 pairs that start the entities included, not the
// ENDSEC that closes the section), and onEntitiesEnd is called where the
// section closes. A SECTION inside a section, an ENDSEC outside one, or a
// file that ends inside a section or (after an ENTITIES section) without
// its EOF is refused at its line; reading stops at EOF.
void ForEachEntityPair(textfile::LineSource& in, const std::function<void(int code, std::string_view value)>& onPair,
                       const std::function<void()>& onEntitiesEnd = {});

// A coordinate or other real value of a pair: the whole text a finite
// number (a leading "+" allowed); false otherwise.
bool ParseDxfNumber(std::string_view v, double& out);

}  // namespace cad
