#pragma once
// The report header line of the tab-separated page texts and the title
// line that opens every page: the model's title, then the name the
// window's caption gives the model (FrameSession::CaptionFileName, without its
// extension) with the pattern name in parentheses, and today's date, as
// the report settings ask for them.

#include <string>
#include <vector>

#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
#include "frame/report/report_data_writer.h"

namespace frame {

// The report header line of a page built now, with the window's values in.
std::string PageHeaderLine(const FrameSession& session, const ReportDataInputs& in);

// "計算タイトル", the model's title, "ファイル名，作成日付" and the header
// line: the cells every page text begins with (the full report adds more
// after them).
std::vector<std::string> TitleCells(const FrameModel& model, const FrameSession& session, const ReportDataInputs& in);

// The title cells followed by the window's title and "Ver" with the
// program's version: the first line of the full report and of the CSV file.
std::vector<std::string> ExportTitleCells(const FrameModel& model, const FrameSession& session,
                                          const ReportDataInputs& in, const ProgramVersion& v);

}  // namespace frame
