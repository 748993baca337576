#pragma once
// The fields of a table row in a sequential file's records (`Write #`): a
// text as it stands, to be quoted by the file's writer, a number bare in
// the trimmed form `Write #` gives it (".5", "-3").

#include <string>
#include <vector>

#include "common/tables/table.h"

namespace tables {

struct SeqField {
  std::string Text;
  bool Bare = false;  // a number, written without quotes
};

std::vector<SeqField> SeqFields(const Row& row);

}  // namespace tables
