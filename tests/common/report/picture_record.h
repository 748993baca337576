#pragma once
// A report picture record written out in a test: its kind, its numbers in
// file order and, for TEXT, its text.

#include <string>
#include <utility>
#include <vector>

#include "common/report/report_picture_file.h"

namespace report::test {

inline PictureRecord Rec(PictureRecordKind kind, std::vector<double> values, std::string text = {}) {
  PictureRecord r;
  r.Kind = kind;
  for (std::size_t i = 0; i < values.size(); ++i) r.Values.at(i) = values[i];
  r.Text = std::move(text);
  return r;
}

}  // namespace report::test
