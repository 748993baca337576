#pragma once
// A run of the report: the report data file and the report picture file of
// the work folder, as the writers left them, read and laid out with the
// document's report settings and output template. Nothing is kept between
// runs; a refresh writes the files again and runs anew.

#include "frame/report/layout/report_layout.h"

namespace frame {

struct FrameGrids;
struct FrameModel;
struct FrameSession;

// Throws textfile::FileError when the data file cannot be read. A picture
// file that is missing or cannot be read leaves the picture out: the tables
// are what the report is for.
report::ReportPages RunReport(const FrameModel& model, const FrameSession& session);

}  // namespace frame

namespace frame {

struct ShownPages;

// Why the page shown cannot be reported (a detail page with no element or
// reference node chosen, a material summary without rows): the warning's
// title and text; empty when it can.
struct ReportRefusal {
  std::string Title, Text;
};
std::optional<ReportRefusal> ReportPageRefusal(const FrameGrids& grids, const ShownPages& pages);

}  // namespace frame
