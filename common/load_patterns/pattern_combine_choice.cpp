#include "common/load_patterns/pattern_combine_choice.h"

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"

namespace load_patterns {

namespace {

// A source entry is the pattern number right-aligned in three characters,
// a blank and the name.
std::string_view EntryNumber(std::string_view entry) { return entry.substr(0, 3); }
std::string_view EntryName(std::string_view entry) { return entry.size() > 4 ? entry.substr(4) : std::string_view(); }

}  // namespace

void PatternCombineChoice::Choose(int row, int entry) {
  if (row < 0 || row >= kRows) return;
  const bool known = entry >= 0 && entry <= static_cast<int>(items_.size());
  chosen_[static_cast<std::size_t>(row)] = known ? entry : 0;
}

std::vector<PatternSource> PatternCombineChoice::Sources() const {
  std::vector<PatternSource> sources;
  for (int row = 0; row < kRows; ++row) {
    const int entry = chosen_[static_cast<std::size_t>(row)];
    if (entry == 0) continue;
    const std::string& item = items_[static_cast<std::size_t>(entry - 1)];
    sources.push_back({static_cast<int>(basic::Val(EntryNumber(item))), plus_[static_cast<std::size_t>(row)] ? 1 : -1});
  }
  return sources;
}

std::string PatternCombineChoice::BuiltName() const {
  std::string name;
  for (int row = 0; row < kRows; ++row) {
    const int entry = chosen_[static_cast<std::size_t>(row)];
    if (entry == 0) continue;
    const std::string& item = items_[static_cast<std::size_t>(entry - 1)];
    name += plus_[static_cast<std::size_t>(row)] ? "+" : "-";
    name += EntryName(item);
    if (append_) name += "(ｺﾋﾟｰ" + basic::Trim(EntryNumber(item)) + ")";
  }
  if (name.starts_with('+')) name.erase(0, 1);
  return name;
}

std::optional<CombineChoice> PatternCombineChoice::Confirm(const std::string& shownName) const {
  std::vector<PatternSource> sources = Sources();
  if (sources.empty()) return std::nullopt;
  return CombineChoice{std::move(sources), shownName, append_};
}

std::vector<std::string> CombineSourceItems(const std::vector<std::string>& patternList, int current) {
  std::vector<std::string> items;
  for (std::size_t i = 0; i < patternList.size(); ++i) {
    if (static_cast<int>(i) + 1 != current) items.push_back(patternList[i]);
  }
  return items;
}

bool PatternNameKeyRefused(char32_t typed) {
  static constexpr std::u32string_view kRefused = U"\\/:*?<>|,!，\"";
  return kRefused.find(typed) != std::u32string_view::npos;
}

}  // namespace load_patterns
