#pragma once
// The calculation accuracy of a calculation-settings dialog: a list of
// levels, each fixed level standing for a number of divisions (of a member,
// of a span), which choosing it writes into the divisions box and disables,
// and a last, arbitrary level ("任意") that enables the box and keeps its
// text for the user to edit. The programs give their own levels and
// divisions; the dialog shows what this holds.

#include <string>
#include <vector>

namespace engineering {

class AccuracyChoice {
 public:
  // fixedDivisions[k] is the box's text for level k; the level after the
  // last of them is the arbitrary one. The box starts with divisionsText
  // and the level at arbitrary, then level is chosen.
  AccuracyChoice(std::vector<std::string> fixedDivisions, int level, std::string divisionsText);

  int LevelCount() const { return static_cast<int>(fixed_.size()) + 1; }
  int Level() const { return level_; }
  const std::string& DivisionsText() const { return divisions_; }
  bool DivisionsEnabled() const { return level_ == ArbitraryLevel(); }
  int ArbitraryLevel() const { return static_cast<int>(fixed_.size()); }

  // A fixed level writes its divisions; a level outside the list is not
  // taken.
  void Choose(int level);
  // The user's text of the box, taken only while it is enabled.
  void Edit(std::string text);

 private:
  std::vector<std::string> fixed_;
  int level_;
  std::string divisions_;
};

}  // namespace engineering
