#pragma once
// The choices of the pattern combination dialog (PLoadCopy), which the
// programs with load patterns share: up to five source patterns, each with
// its sign, and the name the current pattern will carry, built from the
// sources' names (and their numbers, when the number-append box is ticked).
// The dialog only collects them; each program's own combination does the
// arithmetic with them.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace load_patterns {

// One source of a combination: a pattern other than the current one and
// its sign (+1 or -1).
struct PatternSource {
  int Pattern = 0;
  int Sign = 1;
  bool operator==(const PatternSource&) const = default;
};

// What the command hands the dialog.
struct CombineDialogInputs {
  // The pattern list entries of the other patterns ("  3 風X"), in pattern
  // order; each source list offers an empty entry before them.
  std::vector<std::string> SourceItems;
  // The destination's number as its label shows it (three characters).
  std::string DestinationNumber;
  std::string DestinationName;
  bool AppendNumbers = false;  // the remembered state of the number-append box
};

// What the dialog hands back on its execute button.
struct CombineChoice {
  std::vector<PatternSource> Sources;  // in row order, 1 to 5
  std::string Name;                    // as the name box shows it, edited or not
  bool AppendNumbers = false;
  bool operator==(const CombineChoice&) const = default;
};

class PatternCombineChoice {
 public:
  static constexpr int kRows = 5;

  explicit PatternCombineChoice(std::vector<std::string> sourceItems) : items_(std::move(sourceItems)) {}

  const std::vector<std::string>& SourceItems() const { return items_; }

  // The entry row chooses: 0 is the empty entry, k the k-th source item.
  void Choose(int row, int entry);
  int Chosen(int row) const { return chosen_[static_cast<std::size_t>(row)]; }
  void SetPlus(int row, bool plus) { plus_[static_cast<std::size_t>(row)] = plus; }
  bool Plus(int row) const { return plus_[static_cast<std::size_t>(row)]; }
  void SetAppendNumbers(bool append) { append_ = append; }
  bool AppendNumbers() const { return append_; }

  // The chosen sources in row order; an empty row is skipped, a pattern
  // chosen in two rows counts twice.
  std::vector<PatternSource> Sources() const;
  // The name built from the choices: each source's name with "+" or "-"
  // before it (a leading "+" dropped), each followed by "(ｺﾋﾟｰ<number>)"
  // when numbers are appended. Empty without a source.
  std::string BuiltName() const;

  // The execute button: none while no source is chosen.
  std::optional<CombineChoice> Confirm(const std::string& shownName) const;

 private:
  std::vector<std::string> items_;
  std::array<int, kRows> chosen_{};
  std::array<bool, kRows> plus_{true, true, true, true, true};
  bool append_ = false;
};

// The message of the execute button without a source, and its title.
inline constexpr const char* kCombineNoSourceMessage = "コピー元荷重パターンが未選択です．";
inline constexpr const char* kCombineNoSourceTitle = "コピー条件チェック";

// A key the pattern name boxes refuse with a beep: one of \ / : * ? < > | ,
// ! ， or a double quote (file-name and field separators).
bool PatternNameKeyRefused(char32_t typed);

// The source lists' entries for destination pattern current: the list
// entries of all other patterns, in order.
std::vector<std::string> CombineSourceItems(const std::vector<std::string>& patternList, int current);

}  // namespace load_patterns
