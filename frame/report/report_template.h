#pragma once
// What the report data file takes from the output template: the heading
// texts that become the sections' title records and the large-value
// options (show only large values, mark large values and maxima, colour
// them). Read from the cells of the template file last read
// (FrameDoc::OutTemplate), in the template's fixed layout.

#include <array>
#include <string>

#include "frame/document/program_setup.h"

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

// The template line of omit flag k (1 to 41; its value in field 2) and of
// heading h (1 to 28 and 41); 0 for another number.
int OmitFlagLine(int k);
int HeadingLine(int h);

// A template without transfer-force lines (older files) titles that section
// "伝達力データ".
DataFileTemplate ReadDataFileTemplate(const OutTemplateRows& rows);

}  // namespace frame
