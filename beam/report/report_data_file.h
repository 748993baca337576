#pragma once
// The beam report's data file (BOLKDATA.TMP in the work folder), what the
// report lays out: the title record, then the thirteen sections always in
// their order, each its tag record, its heading record where it has one,
// its caption records, its rows, a blank record where the section has one
// and the blank-row option is on, and its end record (the tag + "_END").
// The texts are those the window shows; the numeric input columns are
// padded with leading blanks so that their integer parts line up in the
// fixed-pitch font. Texts are quoted with their quotes doubled, so that
// every field reads back whole; the file is written whole or not at all.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "beam/document/beam_model.h"
#include "beam/document/beam_out_template.h"
#include "beam/export/output_view.h"
#include "common/report/report_records.h"
#include "common/report/report_settings.h"
#include "platform/core/message_box.h"

namespace beam {

inline constexpr char kBeamReportDataName[] = "BOLKDATA.TMP";

// The sections by table number t (1..13): tag, columns, heading number
// (0 none), caption records, whether a blank record closes it.
struct BeamReportSection {
  const char* Tag;
  int Columns;
  int Heading;
  int Captions;
  bool Blank;
};
inline constexpr std::array<BeamReportSection, 14> kBeamReportSections{{
    {"", 0, 0, 0, false},
    {"BASE_DATA", 4, 1, 0, true},
    {"NODE_DATA", 7, 2, 1, true},
    {"MAT1_DATA", 8, 3, 2, false},
    {"MAT2_DATA", 8, 0, 2, true},
    {"MAT3_DATA", 6, 3, 1, true},
    {"PLOAD1_DATA", 7, 4, 1, false},
    {"PLOAD2_DATA", 3, 0, 1, false},
    {"PLOAD3_DATA", 5, 0, 1, true},
    {"MOVE_NODE_DATA", 10, 5, 2, true},
    {"MAX_DATA", 4, 6, 0, true},
    {"RES_DATA", 12, 7, 2, true},
    {"BIKOU_DATA", 2, 8, 0, true},
    {"COM_DATA", 1, 0, 0, false},
}};

struct BeamReportDataOptions {
  bool BlankRows = true;   // "出力項目が変わったら区切りの空行を挿入する"
  double FontPoints = 8;   // the report font size
  // The width the comment's lines fit: the portrait page's 210 mm less the
  // margins.
  double MarginLeft = 10, MarginRight = 10;
  report::CharWidthMm CharWidth;  // empty: the fixed-pitch font
};

// The options of the print settings: the blank rows, the font size (8
// points when none is chosen) and the side margins.
BeamReportDataOptions ReportOptionsOf(const report::ReportSettings& pre);

// The records of the file. The model must have at least two nodes.
std::vector<report::ReportRow> BeamReportDataRecords(const BeamModel& model, const BeamOutputView& view,
                                                     const BeamOutTemplate& tpl, const BeamReportDataOptions& options);

// The message that refuses a report of a beam of fewer than two nodes.
platform::MsgShown FewNodesMessage();

// Writes the file at path. A beam of fewer than two nodes has no report:
// an earlier file is removed, so that no report shows another beam, and
// the message is returned. Throws textfile::FileError when the file cannot
// be written.
std::optional<platform::MsgShown> WriteBeamReportData(const std::string& path, const BeamModel& model,
                                                      const BeamOutputView& view, const BeamOutTemplate& tpl,
                                                      const BeamReportDataOptions& options);

}  // namespace beam
