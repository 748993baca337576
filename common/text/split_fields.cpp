/*
 * Cuts lines into numbered fields, and trims or tests file names. The three split functions share
 * SplitInto and differ in how many fields they fill. SplitCsvLine strips quotes only after the
 * cutting, so a delimiter inside quotes still separates. String positions count from 1, and 0
 * means not found.
 */
#include "common/text/split_fields.h"

#include "common/basic/basic_error.h"
#include "common/basic/string_functions.h"

namespace text {
namespace {

void CheckIndex(int index) {
  if (index < 0 || index > SplitFields::kLast) {
    throw basic::RuntimeError(basic::ErrorCode::SubscriptOutOfRange,
                              "Subscript out of range: field " + std::to_string(index) + " of 0 to " +
                                  std::to_string(SplitFields::kLast));
  }
}

// Fields 1..last from the line, as SplitToArray describes; returns what was
// not split.
std::string SplitInto(std::string_view text, std::string_view delim, SplitFields& fields, int last) {
  std::string line(text);
  for (int i = 1; i <= last; ++i) {
    const std::size_t pos = delim.empty() ? 0 : basic::InStr(line, delim);
    if (pos == 0) {
      fields[i] = line;
      // Leaves the later fields and the returned rest empty.
      line.clear();
    } else {
      // For "A,BC" pos is 2: field 1 becomes "A" and the line goes on as "BC".
      fields[i] = basic::Left(line, pos - 1);
      line = basic::Mid(line, pos + 1);
    }
  }
  return line;
}

void RemoveSurroundingQuotes(std::string& field) {
  if (!field.empty() && field.front() == '"') field.erase(0, 1);
  // Tested for empty again, as a field of one lone quote is used up above.
  if (!field.empty() && field.back() == '"') field.pop_back();
}

}  // namespace

std::string& SplitFields::operator[](int index) {
  CheckIndex(index);
  return fields_[static_cast<std::size_t>(index)];
}

const std::string& SplitFields::operator[](int index) const {
  CheckIndex(index);
  return fields_[static_cast<std::size_t>(index)];
}

SplitFields SplitToArray(std::string_view line, std::string_view delim) {
  SplitFields fields;
  fields.rest_ = SplitInto(line, delim, fields, 12);
  return fields;
}

SplitFields SplitToArray(std::string_view line, std::string_view delim, int fields) {
  // A count of 0 passes, fills nothing and leaves the whole line in Rest().
  CheckIndex(fields);
  SplitFields split;
  split.rest_ = SplitInto(line, delim, split, fields);
  return split;
}

SplitFields SplitCsvLine(std::string_view line, std::string_view delim) {
  SplitFields fields;
  fields.rest_ = SplitInto(line, delim, fields, SplitFields::kLast);
  for (int i = 1; i <= SplitFields::kLast; ++i) RemoveSurroundingQuotes(fields[i]);
  return fields;
}

std::string CutExtension(std::string_view name) {
  const std::size_t len = basic::Len(name);
  // "AB.ZS12" has 7 characters, so the point is looked for at 3 and "AB" is kept.
  if (len >= 6 && basic::Mid(name, len - 4, 1) == ".") return basic::Left(name, len - 5);
  if (len >= 5 && basic::Mid(name, len - 3, 1) == ".") return basic::Left(name, len - 4);
  return std::string(name);
}

bool IsBareFileName(std::string_view name) {
  if (name.empty() || name == "." || name == "..") return false;
  for (const char c : name) {
    // Without the cast, bytes from 0x80 up would be negative where char is signed and be refused
    // as control characters.
    if (c == '/' || c == '\\' || static_cast<unsigned char>(c) < 0x20 || c == 0x7F) return false;
  }
  return true;
}

}  // namespace text
