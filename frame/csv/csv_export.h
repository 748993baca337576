#pragma once
// The CSV export of the page the main window shows: the file header
// record, then on the input page and the main result pages the input data
// of the model followed by the results of the current load pattern; on the
// detail, per-material and quantity pages the lines of the page (the same
// writers as their tab-separated texts, page_writers.h), each cell a field.
// Two variants: one that follows
// the output template (sections left out, heading records, marks on large
// values and maxima, rows kept only for large values) and a complete one
// that writes everything without headings. Values are copied as the grids
// and labels show them; only the model's own values are formatted here.

#include <optional>
#include <string>

#include "common/csv/csv_file.h"
#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
#include "frame/document/shown_view.h"
#include "frame/report/report_data_writer.h"

namespace frame {

struct CsvExportInputs {
  ReportDataInputs Window;   // the pages shown, the accelerations, the pattern name, the date
  bool Complete = false;     // the option "データ出力に出力テンプレートの設定を反映しない"
  ProgramVersion Version;
};

// Why the page shown cannot be exported: the warning's title and text. A
// detail or per-material page is written only while the result side is
// shown (the input page writes the whole model), and then its refusal
// applies.
struct CsvRefusal {
  std::string Title, Text;
};
std::optional<CsvRefusal> CsvPageRefusal(const FrameGrids& grids, const ShownPages& pages);

// The whole file of the page shown.
csv::CsvFile BuildCsvExport(const FrameModel& model, const FrameSession& session, const ShownView& shown,
                            const CsvExportInputs& in);

// The failure wording of every failed export.
inline constexpr const char* kCsvFailure =
    "CSV出力に失敗しました．他のソフトでファイルが開かれていないか確認して下さい。";

}  // namespace frame
