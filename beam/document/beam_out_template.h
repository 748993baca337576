#pragma once
// The beam report's output template in memory: the settings the report
// data file, the report layout, the exports and the batch read
// (BeamOutTemplate), and the text cells of the template file read last
// (BeamTemplateCells). Reading, applying and writing them are
// beam/report's (beam_template.h); the file around the cells is the
// suite's (common/report/out_template_file.h).

#include <array>
#include <cstdint>
#include <string>

#include "common/report/out_template_file.h"

namespace beam {

// The report tables: 1 base data, 2 nodes and supports, 3 and 4 the
// materials, 5 the materials on one line, 6 to 8 the load pattern, 9 the
// moving nodes, 10 the maxima, 11 the results per node, 12 the remarks,
// 13 the comments.
inline constexpr int kBeamReportTables = 13;
// The columns of each table (index 0 unused); fixed, never taken from a
// template.
inline constexpr std::array<std::int16_t, kBeamReportTables + 1> kBeamReportColumns{0, 4, 7, 8,  8, 6, 7,
                                                                                   3, 5, 10, 4, 12, 2, 1};

struct BeamOutTemplate {
  static constexpr int kLastTable = 50;   // ColW tables 0..50 (1..12 used)
  static constexpr int kLastColumn = 12;  // ColW columns 0..12 (1..ColCount used)

  // The current template's file name (without folder), kept in the
  // settings file; and its title.
  std::string TemplateFile = "Default.ZSB";
  std::string Title;
  std::array<std::int16_t, kBeamReportTables + 1> ColCount = kBeamReportColumns;
  // Column widths in millimetres on the 210 mm page, table by column.
  std::array<std::array<std::int16_t, kLastColumn + 1>, kLastTable + 1> ColW{};
  // 1 leaves out: 1..7 the sections base data, nodes and supports,
  // materials, load pattern, moving nodes, maxima, results; 8 the
  // safety-factor columns of the results; 9 the remarks; 10 the accuracy
  // and shear-condition lines of the remarks; 11 the comments.
  std::array<std::int16_t, 12> NotOutPut{};
  // Sections 1..8: 1 prints the section without its heading; the heading.
  std::array<std::int16_t, 9> NotOutKomoku{};
  std::array<std::string, 9> Komoku{};
  std::int16_t OutMat = 0;  // 1: the materials as the one-line table 5
  // Result rows: 1 only rows with large values, 2 mark large values, 3 mark
  // the maxima.
  std::array<std::int16_t, 4> NotOutPut2{};
  // Percent of the maximum from which a value counts as large, for
  // NotOutPut2 1 and 2.
  std::array<std::int16_t, 3> OutPutLevel{};
  // The marks of large values (1) and of maxima (2).
  std::array<std::string, 3> MaxMark{};
  // 1: the switch of a background colour of large values (OutPutCol1) and
  // of maxima (OutPutCol2); 2..4 its red, green and blue.
  std::array<std::int16_t, 5> OutPutCol1{};
  std::array<std::int16_t, 5> OutPutCol2{};

  bool operator==(const BeamOutTemplate&) const = default;
};

// The cells of the template file read last: fields 1 to 15 of lines 1 to
// 120 (line 0 and field 0 unused).
class BeamTemplateCells : public report::TemplateCells {
 public:
  static constexpr int kLastLine = 120;
  static constexpr int kLastField = 15;

  BeamTemplateCells() : TemplateCells(kLastLine, kLastField) {}
};

}  // namespace beam
