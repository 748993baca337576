#pragma once
// The response program's report data file, ZN3DVIB2DATA.TMP in the work
// folder (with the process's prefix), which the report is laid out from:
// the title record, then the sections BASE_DATA, MASS_DATA, MAX_DATA,
// RES_DATA and STRESS_DATA, each closed by its tag with "_END", and last
// COM_DATA with the comment cut into printed lines; and its sections as the
// shared vibration report lays them out. The rows are the output tables
// (resp_output_tables) in the report's form; every row of a closed section
// carries the section's number of fields (4, 2, 3, 5, 5), on which a reader
// reading field by field relies; texts are quoted with a quote inside
// doubled, so a comma or quote in a title or name comes back whole.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/report/report_records.h"
#include "vibration/drawing/vib_report_layout.h"
#include "vibration/resp_files/resp_settings_file.h"
#include "vibration/resp_results/resp_output_tables.h"

namespace vibration {

struct RespReportOptions {
  float FontPoints = 8;
  float MarginLeftMm = 10, MarginRightMm = 10;
  bool NoDispOutput = false, NoStressOutput = false;
  // The width of a character of the comment; empty: the report's
  // fixed-pitch font.
  report::CharWidthMm WidthOf;
};

struct RespReportData {
  bool Written = false;  // false for a structure of fewer than 2 nodes: no file
  std::vector<report::ReportRow> Records;
  // The sections written without rows: masses, node history, forces.
  std::array<bool, 3> NoData{};
  int CommentLines = 0;
  std::vector<std::string> Lines() const;
};

// The sections' field counts, in the order BASE, MASS, MAX, RES, STRESS.
inline constexpr std::array<int, 5> kRespReportFields{4, 2, 3, 5, 5};

// The report data of the values shown; structureNodes the structure's node
// count. The node and force blocks are written unless the options leave
// them out (v.WithDisp and v.WithStress are not looked at).
RespReportData MakeRespReportData(const RespOutputValues& v, int structureNodes, const RespReportOptions& o);

// The response report's sections for the shared vibration layout: the
// five data sections with the settings' column widths, those the data
// writer left without rows taking no room.
picture::VibReportKind RespReportKind(const RespSettings& s, const RespReportData& d);

}  // namespace vibration
