#pragma once
// The element-force grid of the result page as texts: for one output step,
// one row per member end (and, in detail mode, one per division point),
// each number aligned on its decimal point, with the cells that hold their
// column's largest magnitude marked. The grid on screen, and the outputs
// made from it, show exactly these texts.

#include <array>
#include <string>
#include <vector>

#include "vibration/exchange/vib_struct_tables.h"
#include "vibration/resp_results/resp_report_reader.h"
#include "vibration/resp_results/resp_result_tables.h"

namespace vibration {

inline constexpr int kForceGridColumns = 15;
extern const std::array<const char*, kForceGridColumns> kForceGridCaptions;

struct ForceGridRow {
  std::array<std::string, kForceGridColumns> Cells;
  std::array<bool, kForceGridColumns> IsMax{};  // the cell holds its column's largest magnitude
};

struct ForceGridOptions {
  int TimeIndex = 0;
  bool Detail = false;  // "詳細表示": a row per division point
  int SigDigits = 4;
};

std::vector<ForceGridRow> ForceGridRows(const RespResultTables& r, const RespReaderModel& m,
                                        const VibStructTables& structure, const ForceGridOptions& options);

// A number text padded with blanks in front to intWidth characters before
// its point; an integer in a column with decimals gains ".0".
std::string AlignNumText(std::string text, int intWidth, int decWidth);

// The node grid of the result page: per output step its time (s, in full)
// and the node's resultant, X, Y and Z displacement (mm).
inline constexpr int kNodeGridColumns = 5;
extern const std::array<const char*, kNodeGridColumns> kNodeGridCaptions;
std::vector<std::array<std::string, kNodeGridColumns>> NodeGridRows(const RespResultTables& r, int node,
                                                                    int sigDigits);

}  // namespace vibration
