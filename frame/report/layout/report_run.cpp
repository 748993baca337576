/*
 * Turns the report files of the work folder into laid-out pages, with one report kind governing
 * both the reading and the layout. Separately, a check on grid row counts and shown tabs tells why
 * a page cannot be reported; the run itself does not consult it.
 */
#include "frame/report/layout/report_run.h"

#include <exception>
#include <filesystem>

#include "frame/document/frame_grids.h"
#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
#include "frame/document/picture_view.h"
#include "frame/report/report_data_reader.h"
#include "frame/report/report_files.h"

namespace frame {

report::ReportPages RunReport(const FrameModel& model, const FrameSession& session) {
  const ReportLayoutSettings settings = LayoutSettingsFor(model, session);
  const ReportDataFile data = ReadReportDataFile(ReportDataPath(session.Paths.WorkDir), settings.ReportKind);
  std::optional<report::ReportPicture> picture;
  const std::string picturePath = ReportPicturePath(session.Paths.WorkDir);
  std::error_code ec;
  // With the error code, a path that cannot be examined counts as no picture instead of throwing
  // past the catch below.
  if (std::filesystem::exists(picturePath, ec)) {
    try {
      picture = report::ReadReportPicture(picturePath);
    } catch (const std::exception&) {
      picture.reset();
    }
  }
  return LayoutReport(data, picture, settings, ReadReportTableTemplate(session.OutTemplate));
}

}  // namespace frame

namespace frame {

std::optional<ReportRefusal> ReportPageRefusal(const FrameGrids& grids, const ShownPages& pages) {
  // A grid with one row or none counts as holding nothing to report.
  if (grids.GridNode2.Rows() < 2 && pages.TabPost == 2 && pages.TabMain == 1) {
    if (pages.TabShosai == 0) return ReportRefusal{"個別要素詳細プレビュー", "表示要素番号を選択して下さい."};
    return ReportRefusal{"通り別詳細プレビュー", "基準節点を選択して下さい."};
  }
  if (grids.GridShuukei.Rows() < 2 && pages.TabMain == 2) {
    return ReportRefusal{"材料集計表プレビュー", "材料集計データがありません."};
  }
  return std::nullopt;
}

}  // namespace frame
