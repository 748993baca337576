#pragma once
// Cutting the lines of the suite's text files into fields, and cutting the
// extension off a file name. Every data, settings, path and list file is read
// line by line through these, which is why no text field of those files may
// hold the delimiter: the splitting does not look at quotes.

#include <array>
#include <string>
#include <string_view>

namespace text {

// The fields of the last split line, 1 to 30 (0 exists and is unused).
// Nothing clears them between splits: a field a split does not write keeps
// what an earlier split left there.
class SplitFields {
 public:
  static constexpr int kLast = 30;

  // Index outside 0..30 raises SubscriptOutOfRange.
  std::string& operator[](int index);
  const std::string& operator[](int index) const;

 private:
  std::array<std::string, kLast + 1> fields_{};
};

// Fields 1 to 12: each is the text before the next delimiter, the last one
// written the rest of the line; a line of fewer fields empties the following
// ones up to 12. The line keeps what was not split: empty, or the 13th and
// later fields with their delimiters. After each field only the delimiter's
// first character is skipped. An empty delimiter is never found.
void SplitToArray(std::string& line, std::string_view delim, SplitFields& fields);

// As SplitToArray for fields 1 to 30, then each field loses one leading and
// one trailing double quote. Quotes inside the field stay as they are.
void SplitCsvLine(std::string& line, std::string_view delim, SplitFields& fields);

// The name without a four-letter (".ZS12") or three-letter (".CSV")
// extension: the point must stand fifth, else fourth, from the end of a name
// of at least 6, else 5, characters. Other names stay unchanged. The result
// is written back into name and returned.
std::string CutExtension(std::string& name);

}  // namespace text
