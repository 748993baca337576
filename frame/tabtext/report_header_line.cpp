#include "frame/tabtext/report_header_line.h"

namespace frame {

std::string PageHeaderLine(const FrameDoc& doc, const ReportDataInputs& in) {
  return MakeFileNameDateLine(doc.Settings.PreView, doc.CaptionFileName, in.PatternNameText, in.Today);
}

std::vector<std::string> TitleCells(const FrameDoc& doc, const ReportDataInputs& in) {
  return {"計算タイトル", doc.Model.Title, "ファイル名，作成日付", PageHeaderLine(doc, in)};
}

}  // namespace frame
