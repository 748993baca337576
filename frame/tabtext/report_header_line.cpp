/*
 * Builds the title line in layers: PageHeaderLine is the fourth of the TitleCells, and
 * ExportTitleCells appends to those same four, so a change to TitleCells shows in both title
 * lines.
 */
#include "frame/tabtext/report_header_line.h"

namespace frame {

std::string PageHeaderLine(const FrameSession& session, const ReportDataInputs& in) {
  return MakeFileNameDateLine(session.Settings.PreView, session.CaptionFileName, in.PatternNameText, in.Today);
}

std::vector<std::string> TitleCells(const FrameModel& model, const FrameSession& session, const ReportDataInputs& in) {
  return {"計算タイトル", model.Model.Title, "ファイル名，作成日付", PageHeaderLine(session, in)};
}

std::vector<std::string> ExportTitleCells(const FrameModel& model, const FrameSession& session,
                                          const ReportDataInputs& in, const ProgramVersion& v) {
  std::vector<std::string> cells = TitleCells(model, session, in);
  cells.push_back(session.Build.WindowTitle);
  // The numbers are written without padding: 3, 1 and 4 give "Ver3.1.4".
  cells.push_back("Ver" + std::to_string(v.Major) + "." + std::to_string(v.Minor) + "." + std::to_string(v.Revision));
  return cells;
}

}  // namespace frame
