/*
 * Keeps the linked choices of the serial copy dialog and turns them into a SerialCopy. Each choice
 * rebuilds the lists that depend on it and drops the selections made in them, so no index outlives
 * its list. Ok changes nothing and reports the first problem it meets, going from source to
 * destination to factor.
 */
#include "frame/input/serial_copy_form.h"

#include <cmath>
#include <utility>

#include "common/basic/number_text.h"
#include "frame/input/field_text.h"
#include "frame/input/pattern_fields.h"

namespace frame {

namespace {

constexpr int kPatterns = 50;
constexpr const char* kSourceTitle = "コピー条件チェック";
constexpr const char* kPasteTitle = "貼り付け条件チェック";

int EntryNumber(const std::vector<std::string>& list, int index) {
  // No selection (-1) or an index past the end gives 0, which is no pattern's number.
  return index < 0 || index >= static_cast<int>(list.size()) ? 0 : PatternNumberOfEntry(list[index]);
}

}  // namespace

int PatternNumberOfEntry(const std::string& entry) {
  // Entries shorter than three characters work too, so the same function reads " 12 ABC" as 12 and
  // the bare "7" of the destination list as 7.
  const double n = basic::ValOrZero(entry.substr(0, 3));
  // The range is tested before the cast, because converting a double that does not fit an int is
  // undefined.
  return std::isfinite(n) && std::abs(n) < 1e6 ? static_cast<int>(n) : 0;
}

SerialCopyForm::SerialCopyForm(std::vector<std::string> entries) : first_(std::move(entries)) {
  if (!first_.empty()) ChooseFirst(0);
}

void SerialCopyForm::ChooseFirst(int index) {
  if (index < 0 || index >= static_cast<int>(first_.size())) return;
  firstIndex_ = index;
  // Starting at the chosen source keeps the range from running backwards; entry 0 is the range of
  // a single pattern.
  last_.assign(first_.begin() + index, first_.end());
  lastIndex_ = -1;
  destination_.clear();
  destinationIndex_ = -1;
  endNo_.clear();
  if (!last_.empty()) ChooseLast(0);
}

void SerialCopyForm::ChooseLast(int index) {
  if (index < 0 || index >= static_cast<int>(last_.size())) return;
  lastIndex_ = index;
  destination_.clear();
  destinationIndex_ = -1;
  endNo_.clear();
  // A last source of 12 offers 13 to 50; a last source of 50 leaves the list empty, so no
  // destination can be chosen.
  for (int d = EntryNumber(last_, index) + 1; d <= kPatterns; ++d) destination_.push_back(std::to_string(d));
}

void SerialCopyForm::ChooseDestination(int index) {
  if (index < 0 || index >= static_cast<int>(destination_.size())) return;
  destinationIndex_ = index;
  const int s = EntryNumber(first_, firstIndex_);
  const int e = EntryNumber(last_, lastIndex_);
  const int d0 = EntryNumber(destination_, index);
  // The pasted range is as long as the source: 3 to 5 pasted at 10 ends at 10 + (5 - 3) = 12.
  // Pasted at 49 it shows 51, which Ok refuses.
  endNo_ = std::to_string(d0 + (e - s));
}

void SerialCopyForm::WriteSuffix() { suffix_ = (accTicked_ ? "(Lka=" : "(Lk=") + factor_ + ")"; }

void SerialCopyForm::FactorChanged(const std::string& text) {
  factor_ = text;
  // Compared by value, so "1.0" counts as 1 as well.
  if (basic::ValOrZero(text) != 1) {
    accEnabled_ = true;
    WriteSuffix();
  } else {
    accEnabled_ = false;
    suffix_.clear();
  }
}

void SerialCopyForm::AccelerationsClicked(bool ticked) {
  accTicked_ = ticked;
  WriteSuffix();
}

bool SerialCopyForm::SuffixChanged(const std::string& text) {
  const bool refused = HasFieldSeparator(text) || !DataFilesKeepText(text);
  suffix_ = refused ? std::string() : text;
  return !refused;
}

SerialCopyForm::Answer SerialCopyForm::Ok() const {
  if (lastIndex_ < 0) return {std::nullopt, {"コピー終了荷重パターン名称が未選択です．", kSourceTitle}};
  if (destinationIndex_ < 0) return {std::nullopt, {"貼り付け開始荷重パターン番号が未選択です．", kPasteTitle}};
  if (basic::ValOrZero(endNo_) > kPatterns) {
    return {std::nullopt, {"貼り付け終了荷重パターン番号が５０を越えています．", kPasteTitle}};
  }
  const double factor = basic::ValOrZero(factor_);
  // Written as a negation so that a NaN, for which every comparison is false, would be refused
  // too.
  if (!(factor > 0)) return {std::nullopt, {"荷重増加係数は０を越える値で設定してください．", kPasteTitle}};
  SerialCopy copy;
  copy.First = EntryNumber(first_, firstIndex_);
  copy.Last = EntryNumber(last_, lastIndex_);
  copy.Destination = EntryNumber(destination_, destinationIndex_);
  copy.Factor = factor;
  // The tick counts even while its box is disabled; the factor is then 1, so scaling by it changes
  // nothing.
  copy.ScaleAccelerations = accTicked_;
  copy.Suffix = suffix_;
  return {copy, {}};
}

}  // namespace frame
