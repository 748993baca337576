#pragma once
// What the report data file takes from the output template: the heading
// texts that become the sections' title records and the large-value
// options (show only large values, mark large values and maxima, colour
// them). Taken from the template settings in force (FrameSession::OutTemplate).

#include <array>
#include <string>

#include "frame/document/out_template.h"

namespace frame {

// An option "only large values" or "mark large values": its switch and the
// percentage of the largest value from which a value counts as large.
struct LargeValueOption {
  bool On = false;
  int Percent = 0;
  std::string Mark;  // the mark text of a marking option
};

struct DataFileTemplate {
  // Heading texts 1 to 41 (1 to 28 and 41 are used).
  std::array<std::string, 42> Headings;
  LargeValueOption DispFilter, DispMark;          // "変位の大きいもの..."
  LargeValueOption ReactionFilter, ReactionMark;  // "反力の大きいもの..."
  LargeValueOption StressFilter, StressMark;      // "応力の大きいもの..."
  LargeValueOption MaxMark;                       // "最大値にマークを付ける" (no percentage)
  bool LargeColour = false;  // "変位・反力・応力の大きいものの背景色を変える"
  bool MaxColour = false;    // "最大値の背景色を変える"
};

DataFileTemplate ReadDataFileTemplate(const OutTemplate& record);

}  // namespace frame
