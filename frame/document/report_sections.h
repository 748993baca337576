#pragma once
// The sections of the report data file, the one catalogue that its writers,
// its reader, the start-up fill of the report section table and the output
// templates share: per row 1 to 41 the tag, the number of fields of each of
// its records (columns), the number of header records and the number of
// the output template's heading that forms its title record (0 when the
// section has no title record). Row 0 is unused.
//
// The rows fall into groups read as units: 1 to 27 and 41 the full,
// material-wise, grid-line and input-only reports; 28 to 38 the element
// detail; 39 and 40 the material quantity summary. A tag occurs in several
// groups with different column counts, so a tag is looked up within the
// group of the report kind (ReportSectionRows).

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

namespace frame {

struct ReportSectionShape {
  std::string_view Tag;
  int Columns = 0;
  int HeaderRows = 0;
  int Heading = 0;  // output template heading of the title record, 0 for none
};

inline constexpr int kReportSectionRows = 41;

inline constexpr std::array<ReportSectionShape, kReportSectionRows + 1> kReportSections{{
    {"", 0, 0, 0},
    // Full report.
    {"BASE_DATA", 5, 1, 1},
    {"NODE_DATA", 7, 1, 2},
    {"SPR_DATA", 4, 1, 0},
    {"KYOUSEI_DATA", 7, 1, 0},
    {"SETUGOU_DATA", 6, 1, 0},
    {"ELEM_DATA", 5, 1, 3},
    {"MAT1_DATA", 7, 1, 4},
    {"MAT2_DATA", 6, 2, 0},
    {"MAT3_DATA", 6, 1, 0},
    {"MAT4_DATA", 9, 2, 0},
    {"MAT5_DATA", 6, 1, 4},
    {"LOAD_PATTERN_DATA", 6, 1, 5},
    {"LOAD_FM_DATA", 7, 1, 0},
    {"LOAD_D_DATA", 7, 1, 0},
    {"MAX1_DATA", 4, 0, 6},
    {"RES1_DATA", 8, 1, 7},
    {"RES2_DATA", 8, 2, 8},
    {"MAX2_DATA", 8, 0, 9},
    {"RES3_DATA", 9, 2, 10},
    {"RES4_DATA", 6, 2, 11},
    {"RES5_DATA", 9, 2, 12},
    {"RES6_DATA", 9, 2, 13},
    {"RES7_DATA", 9, 2, 14},
    {"RES8_DATA", 6, 2, 15},
    {"RES9_DATA", 9, 2, 16},
    {"BIKOU_DATA", 2, 0, 17},
    {"COM_DATA", 1, 0, 0},
    // Element detail.
    {"BASE_DATA", 5, 0, 18},
    {"NODE_DATA", 4, 1, 19},
    {"RES1_DATA", 8, 1, 20},
    {"RES2_DATA", 7, 2, 21},
    {"RES3_DATA", 7, 2, 22},
    {"RES4_DATA", 7, 2, 23},
    {"RES5_DATA", 7, 2, 24},
    {"RES6_DATA", 4, 2, 25},
    {"RES7_DATA", 7, 2, 26},
    {"BIKOU_DATA", 2, 0, 27},
    {"COM_DATA", 1, 0, 0},
    // Material quantity summary; its comment has no title record either.
    {"SHUUKEI_DATA", 9, 0, 28},
    {"COM_DATA", 1, 0, 0},
    // Joint transfer forces of the full report.
    {"TRANS_DATA", 9, 2, 41},
}};

// Report kinds: which report the data file holds. The writers set it, the
// report reads it to choose its tables and the catalogue rows.
enum ReportKind : std::int16_t {
  kReportFull = 0,
  kReportElementDetail = 1,
  kReportQuantity = 2,
  kReportMaterialWise = 3,
  kReportGridLine = 4,
  kReportInputNodes = 5,
  kReportInputElements = 6,
  kReportInputMaterials = 7,
};

// The catalogue rows a file of report kind `kind` may hold, in the order
// of the rows; none for a kind outside 0..7.
inline std::vector<int> ReportSectionRows(int kind) {
  std::vector<int> rows;
  if (kind == kReportElementDetail) {
    for (int r = 28; r <= 38; ++r) rows.push_back(r);
  } else if (kind == kReportQuantity) {
    rows = {39, 40};
  } else if (kind >= kReportFull && kind <= kReportInputMaterials) {
    for (int r = 1; r <= 27; ++r) rows.push_back(r);
    rows.push_back(41);
  }
  return rows;
}

}  // namespace frame
