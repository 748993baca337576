#pragma once
// Cutting the lines of the suite's text files into fields, and cutting the
// extension off a file name. The template, colour-set and section-library
// files are cut through these, which is why no text field of those files
// may hold the delimiter: the splitting does not look at quotes.

#include <array>
#include <string>
#include <string_view>

namespace text {

// The fields of one split line, 1 to 30 (0 exists and is unused), and what
// the split left of the line.
class SplitFields {
 public:
  static constexpr int kLast = 30;

  // Index outside 0..30 raises SubscriptOutOfRange.
  std::string& operator[](int index);
  const std::string& operator[](int index) const;
  // What was not split: empty, or the fields after the last one the split
  // fills, with their delimiters.
  const std::string& Rest() const { return rest_; }

 private:
  friend SplitFields SplitToArray(std::string_view line, std::string_view delim);
  friend SplitFields SplitToArray(std::string_view line, std::string_view delim, int fields);
  friend SplitFields SplitCsvLine(std::string_view line, std::string_view delim);
  std::array<std::string, kLast + 1> fields_{};
  std::string rest_;
};

// Fields 1 to 12: each is the text before the next delimiter, the last one
// the rest of the line; a line of fewer fields leaves the following ones
// empty, as are fields 13 to 30. Rest() holds the 13th and later fields with
// their delimiters. After each field only the delimiter's first character
// is skipped. An empty delimiter is never found.
[[nodiscard]] SplitFields SplitToArray(std::string_view line, std::string_view delim);
// The same split into fields 1 to `fields` (1 to 30): the beam program's
// template files take 15 fields a line. Rest() holds what follows the
// last field filled.
[[nodiscard]] SplitFields SplitToArray(std::string_view line, std::string_view delim, int fields);

// As SplitToArray for fields 1 to 30, then each field loses one leading and
// one trailing double quote. Quotes inside the field stay as they are.
[[nodiscard]] SplitFields SplitCsvLine(std::string_view line, std::string_view delim);

// The name without a four-letter (".ZS12") or three-letter (".CSV")
// extension: the point must stand fifth, else fourth, from the end of a name
// of at least 6, else 5, characters. Other names come back unchanged.
[[nodiscard]] std::string CutExtension(std::string_view name);

// True for the name of a file in a known folder and nothing more: not
// empty, not "." or "..", no "/" or "\\" and no control character, so that
// joined to its folder it cannot lead out of it.
[[nodiscard]] bool IsBareFileName(std::string_view name);

}  // namespace text
