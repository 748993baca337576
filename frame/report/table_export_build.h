#pragma once
// What one export of the report's tables (the CSV file, an HTML page, the
// page text of the full report) shares with the others: the parts of the
// document it reads, the window's values, the report's unit labels, texts,
// marks and number texts, and the omit flags of the output template.

#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
#include "frame/document/shown_view.h"
#include "frame/report/layout/report_layout.h"
#include "frame/report/report_data_sections.h"

namespace frame {

// Inputs holds the window's values of the report as its member Window.
template <class Inputs>
struct TableExportBuild {
  TableExportBuild(const FrameModel& m, const FrameSession& s, const ShownView& v, const Inputs& i)
      : model(m),
        session(s),
        shown(v),
        in(i),
        report(m, s, v, i.Window),
        flags(ReadReportTableTemplate(s.OutTemplate)) {}

  const FrameModel& model;
  const FrameSession& session;
  const ShownView& shown;
  const Inputs& in;
  ReportBuild report;  // unit labels, template texts and marks, strengths, number texts
  ReportTableTemplate flags;
};

}  // namespace frame
