#include "frame/shell/section_tags.h"

#include <array>

namespace frame {
namespace {

struct SectionRow {
  const char* tag;
  std::int16_t columns;
  std::int16_t headRows;
};

constexpr std::array<SectionRow, SectionTagTable::kUsedRows> kRows{{
    // Standard report.
    {"BASE_DATA", 5, 1},
    {"NODE_DATA", 7, 1},
    {"SPR_DATA", 4, 1},
    {"KYOUSEI_DATA", 7, 1},
    {"SETUGOU_DATA", 6, 1},
    {"ELEM_DATA", 5, 1},
    {"MAT1_DATA", 7, 1},
    {"MAT2_DATA", 6, 2},
    {"MAT3_DATA", 6, 1},
    {"MAT4_DATA", 9, 2},
    {"MAT5_DATA", 6, 1},
    {"LOAD_PATTERN_DATA", 6, 1},
    {"LOAD_FM_DATA", 7, 1},
    {"LOAD_D_DATA", 7, 1},
    {"MAX1_DATA", 4, 0},
    {"RES1_DATA", 8, 1},
    {"RES2_DATA", 8, 2},
    {"MAX2_DATA", 8, 0},
    {"RES3_DATA", 9, 2},
    {"RES4_DATA", 6, 2},
    {"RES5_DATA", 9, 2},
    {"RES6_DATA", 9, 2},
    {"RES7_DATA", 9, 2},
    {"RES8_DATA", 6, 2},
    {"RES9_DATA", 9, 2},
    {"BIKOU_DATA", 2, 0},
    {"COM_DATA", 1, 0},
    // Detail report of one member or grid line.
    {"BASE_DATA", 5, 0},
    {"NODE_DATA", 4, 1},
    {"RES1_DATA", 8, 1},
    {"RES2_DATA", 7, 2},
    {"RES3_DATA", 7, 2},
    {"RES4_DATA", 7, 2},
    {"RES5_DATA", 7, 2},
    {"RES6_DATA", 4, 2},
    {"RES7_DATA", 7, 2},
    {"BIKOU_DATA", 2, 0},
    {"COM_DATA", 1, 0},
    // Material quantity take-off.
    {"SHUUKEI_DATA", 9, 0},
    {"COM_DATA", 1, 0},
    // Transfer forces at joints.
    {"TRANS_DATA", 9, 2},
}};

}  // namespace

void FillSectionTagTable(SectionTagTable& table) {
  table.SectionTag.Reset();
  table.SectionEndTag.Reset();
  table.SectionColumns.Reset();
  table.SectionHeadRows.Reset();
  for (int row = 1; row <= SectionTagTable::kUsedRows; ++row) {
    const SectionRow& r = kRows[static_cast<std::size_t>(row - 1)];
    table.SectionTag[row] = r.tag;
    table.SectionColumns[row] = r.columns;
    table.SectionHeadRows[row] = r.headRows;
  }
  for (int row = 1; row <= SectionTagTable::kUsedRows; ++row) {
    table.SectionEndTag[row] = table.SectionTag[row] + "_END";
  }
}

}  // namespace frame
