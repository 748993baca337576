#pragma once
// The texts of the result grids: decimal-point alignment of a column, the
// number a cell text stands for, safety-factor texts and node labels. Every
// result grid, its maxima and the outputs that copy the grids use these, so
// that a value reads the same wherever it is shown.

#include <string>
#include <string_view>
#include <vector>

namespace frame {

// A safety factor of this value or more means "no value" and shows as
// kNoSafetyText.
inline constexpr double kNoSafety = 999999;
inline constexpr const char* kNoSafetyText = "*****";

// Widens the integer and decimal widths of a column so that they cover the
// text: the characters before the first "." (all of them when there is
// none, a leading blank or minus included) and those after it.
void GetNumWidth(std::string_view text, int& intWidth, int& decWidth);

// The text padded on the left to the column's integer width, so that the
// decimal points of a column line up. "-", "*****" and the empty text come
// back unchanged; a text without "." in a column with decimals gets ".0"
// unless it ends in "*", "-" or "材" (the member marks of the force grids).
std::string AlignNumText(std::string_view text, int intWidth, int decWidth);

// The integer and decimal widths of the columns of one text table, measured
// over every row before any cell is written. Columns are numbered from 0.
class ColumnWidths {
 public:
  explicit ColumnWidths(int columns) : int_(static_cast<std::size_t>(columns), 0), dec_(int_.size(), 0) {}
  void Measure(int column, std::string_view text);
  std::string Align(int column, std::string_view text) const;
  int IntWidth(int column) const { return int_.at(static_cast<std::size_t>(column)); }
  int DecWidth(int column) const { return dec_.at(static_cast<std::size_t>(column)); }
  void Reset(int column);

 private:
  std::vector<int> int_, dec_;
};

// The number a cell or label text stands for: its leading number, a leading
// blank skipped; the empty text, "-", "*****" and the member marks give 0.
double NumberOfText(std::string_view text);

// The number in a node cell: the run of digits that ends it, before a
// closing "]" ("[105]" gives 105, "A12" and "1F12" give 12); 0 when the
// cell does not end in a digit.
int NodeNumberOfLabel(std::string_view text);

// The node or member number a list or combo text names: its leading number
// as a whole 16-bit number (halves to even); 0 for none or one beyond that.
int ListNumberOfText(std::string_view text);

// A value of the result grids: the significant-digit text of the program.
std::string ResultText(double value, int sigDigits);
// A safety factor: kNoSafetyText from kNoSafety up, else ResultText.
std::string SafetyText(double value, int sigDigits);

// A node's label in a grid: the attention-flag text before the number when
// flags are shown ("A12"; "12" with an empty flag), else the number alone.
std::string NodeLabel(int node, const std::string& flag, bool showFlag);

}  // namespace frame
