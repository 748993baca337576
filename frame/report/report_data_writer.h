#pragma once
// The writers of the report data file ZN3DDATA.TMP in the work folder: the
// report of the result pages (full report, element and grid-line detail,
// material-wise report, material quantity summary) and the input-only
// report of the input pages. They copy what the document holds as the
// window shows it (the model tables, the result grids shown.Grids, the
// result-page captions shown.ResultPages, the settings and the output
// template of the working state) and recompute nothing; what only the window knows comes in
// ReportDataInputs.
//
// The file is built whole in memory and written to a temporary name that
// is renamed over the file, so that a failure (reported by the exception,
// with its cause) leaves no partial file. A model with fewer than 2 nodes
// has nothing to report: the report files of an earlier run are removed, so
// that no report shows another model, and the writers say so.

#include <ctime>
#include <functional>
#include <string>
#include <string_view>

#include "common/report/header_line.h"
#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
#include "frame/document/shown_view.h"
#include "frame/report/report_data_file.h"
#include "frame/report/report_files.h"

namespace frame {

// Today's date and the file-name and date line are the suite's.
using report::LocalDate;
using report::MakeFileNameDateLine;

// Values of the main window that the document does not hold.
// The program's version as the exports' header lines name it.
struct ProgramVersion {
  int Major = 12, Minor = 0, Revision = 0;
};

struct ReportDataInputs {
  ShownPages Pages;                              // TabMain, TabPre, TabPost, TabShosai
  std::array<std::string, 3> AccelerationTexts;  // texts of TxtGX, TxtGY, TxtGZ (in G)
  std::string PatternNameText;                   // TxtPLoadName
  std::tm Today = LocalDate();                   // the date of the file-name and date line
  std::string ShosaiText;                        // ComboShosai: the element of the element detail
  std::string ToriNodeText;                      // ComboToriNode: the reference node of the grid-line detail
  std::string ZaiBetuText;                       // ComboZaiBetu: the material of the per-material page
  // Printed width in millimetres of one character at the report font size
  // (points); empty measures the report's fixed-pitch font: a half-width
  // character is half an em wide, any other a whole em.
  std::function<double(std::string_view character, double points)> CharWidthMm;
};

// The report of the result pages (the window calls it on the result and
// material-summary pages): the sections of the pages shown and the comment.
// Sets session.Settings.PreView.ReportKind when it writes a report section.
ReportFileOutcome SavePreViewData(const FrameModel& model, FrameSession& session, const ShownView& shown,
                                  const ReportDataInputs& in);
// The input-only report of the input pages: report kind 5 on the node
// page and on the pages of springs, forced displacements, joints, loads and
// masses, 6 on the element page, 7 on the material page.
ReportFileOutcome SavePreViewData_Base(const FrameModel& model, FrameSession& session, const ShownView& shown,
                                       const ReportDataInputs& in);
// The one of the two that the main page shown asks for (TabMain 0 the
// input-only report, else the report of the result pages).
ReportFileOutcome WriteReportData(const FrameModel& model, FrameSession& session, const ShownView& shown,
                                  const ReportDataInputs& in);

// The records SavePreViewData and SavePreViewData_Base write, and the kind
// they set; the writers put these into the file.
struct BuiltReportData {
  ReportDataFile File;
  int Kind = kReportFull;
  bool KindSet = false;  // false: no report section, the kind stays as it was
};
BuiltReportData BuildPreViewData(const FrameModel& model, const FrameSession& session, const ShownView& shown,
                                 const ReportDataInputs& in);
BuiltReportData BuildPreViewData_Base(const FrameModel& model, const FrameSession& session, const ShownView& shown,
                                      const ReportDataInputs& in);

}  // namespace frame
