#include "frame/tabtext/report_header_line.h"

namespace frame {

std::string PageHeaderLine(const FrameDoc& doc, const ReportDataInputs& in) {
  return MakeFileNameDateLine(doc.Settings.PreView, doc.CaptionFileName, in.PatternNameText, in.Today);
}

std::vector<std::string> TitleCells(const FrameDoc& doc, const ReportDataInputs& in) {
  return {"計算タイトル", doc.Model.Title, "ファイル名，作成日付", PageHeaderLine(doc, in)};
}

std::vector<std::string> ExportTitleCells(const FrameDoc& doc, const ReportDataInputs& in, const ProgramVersion& v) {
  std::vector<std::string> cells = TitleCells(doc, in);
  cells.push_back(doc.Build.WindowTitle);
  cells.push_back("Ver" + std::to_string(v.Major) + "." + std::to_string(v.Minor) + "." + std::to_string(v.Revision));
  return cells;
}

}  // namespace frame
