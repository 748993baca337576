#pragma once
// The frame's report: the report data file and the report picture file
// laid out as A4 portrait pages by the suite's page composer
// (report/page_composer.h). What is the frame's own: which tables each kind
// of report prints and in which order, which sections are left out, which
// headings show, the column widths in millimetres of a 210 mm wide layout
// (scaled to the printable width), the colours of large values and maxima,
// and which tables repeat their heading and caption rows on a further page
// (all but the second maximum table).

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "common/report/page_composer.h"
#include "common/report/report_page.h"
#include "common/report/report_picture_file.h"
#include "frame/report/report_data_file.h"

namespace frame {

struct FrameModel;
struct FrameSession;
struct OutTemplate;

// What the template says about the report's tables.
struct ReportTableTemplate {
  std::array<int, 42> NotOutFlg{};     // 1: the section (group) is left out
  std::array<int, 42> NotOutKomoku{};  // 1: the heading line of the group is not shown
  std::array<std::array<int, 10>, 42> ColW{};  // millimetres, columns 1..9 of sections 1..41
  int OutMat = 0;  // not 0: the materials in one line
  platform::VbColor LargeColour = platform::RGB(255, 255, 255);
  platform::VbColor MaxColour = platform::RGB(255, 255, 255);
};

// The report's view of the template settings in force.
ReportTableTemplate ReadReportTableTemplate(const OutTemplate& record);

// The page settings, and what decides which of the frame's tables print.
struct ReportLayoutSettings : report::PageSettings {
  int ReportKind = 0;
  bool NoCompStress = false;
  // Model counts that decide whether the spring, forced-displacement,
  // joint and transfer-force tables are printed.
  int Springs = 0, Kyousei = 0, Joints = 0;
};

// The settings, counts and label of the document's current report.
ReportLayoutSettings LayoutSettingsFor(const FrameModel& model, const FrameSession& session);

// Whether the table reading section `section` in report kind `kind` leaves
// it out (the template, the model and the kind decide).
bool SectionSkipped(const ReportLayoutSettings& s, const ReportTableTemplate& t, int section);
// The section after `section` in the report's walk: 1 .. 17, 41, 18 .. 27.
int NextSection(int section);
// The sections the tables of a kind read, in print order; none for a kind
// outside 0 .. 7.
std::vector<int> SectionsOfKind(int kind);

// Column geometry of a section in millimetres.
report::ColumnGeometry ColumnsOf(const ReportLayoutSettings& s, const ReportTableTemplate& t, int section,
                                 double widthRatio);

// Lays out the report. Without a picture (none given, or a picture whose
// box or view window is empty) the report header holds only its texts.
report::ReportPages LayoutReport(const ReportDataFile& data, const std::optional<report::ReportPicture>& picture,
                                 const ReportLayoutSettings& settings, const ReportTableTemplate& tpl);

}  // namespace frame
