/*
 * Keeps the chosen level and the divisions text in step.
 */
#include "common/engineering/accuracy_choice.h"

#include <utility>

namespace engineering {

AccuracyChoice::AccuracyChoice(std::vector<std::string> fixedDivisions, int level, std::string divisionsText)
    : fixed_(std::move(fixedDivisions)), level_(static_cast<int>(fixed_.size())), divisions_(std::move(divisionsText)) {
  // The level already stands at arbitrary here, so an out-of-range argument leaves it there with
  // the given text.
  Choose(level);
}

void AccuracyChoice::Choose(int level) {
  if (level < 0 || level >= LevelCount()) return;
  level_ = level;
  if (level < ArbitraryLevel()) divisions_ = fixed_[static_cast<std::size_t>(level)];
}

void AccuracyChoice::Edit(std::string text) {
  if (DivisionsEnabled()) divisions_ = std::move(text);
}

}  // namespace engineering
