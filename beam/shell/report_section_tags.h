#pragma once
// The sections of the beam program's report data (ReportSectionTags): the
// tag that opens each section, the tag that closes it and the number of
// items its table has, which the output template, the output settings and
// the report handle. Row 1 to 13 in this order; index 0 is unused.

#include <array>
#include <string>
#include <string_view>

namespace beam {

struct ReportSectionTag {
  std::string_view Tag;
  int Columns = 0;
};

inline constexpr int kReportSectionCount = 13;

inline constexpr std::array<ReportSectionTag, kReportSectionCount + 1> kReportSectionTags{{
    {"", 0},
    {"BASE_DATA", 4},
    {"NODE_DATA", 7},
    {"MAT1_DATA", 8},
    {"MAT2_DATA", 8},
    {"MAT3_DATA", 6},
    {"PLOAD1_DATA", 7},
    {"PLOAD2_DATA", 3},
    {"PLOAD3_DATA", 5},
    {"MOVE_NODE_DATA", 10},
    {"MAX_DATA", 4},
    {"RES_DATA", 12},
    {"BIKOU_DATA", 2},
    {"COM_DATA", 1},
}};

// The tag that closes a section: its tag followed by "_END".
inline std::string SectionEndTag(std::string_view tag) { return std::string(tag) + "_END"; }

}  // namespace beam
