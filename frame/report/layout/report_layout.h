#pragma once
// The report engine: the report data file and the report picture file laid
// out as A4 portrait pages of drawing operations, without any window or
// printer. The report header (program label, title, date and the model
// picture), a page header on every page when asked for, the tables of the
// data file stacked one after another, and a page footer with the page
// number and the total.
//
// The tables follow the template: which sections are left out, which
// headings show, the column widths in millimetres of a 210 mm wide layout
// (scaled to the printable width), the colours of large values and maxima.
// Rows break between rows; a table that runs onto a further page repeats
// its heading and caption rows there, except the second maximum table.
//
// Laid out in two passes: the pages first, then the footers, which know the
// total page count.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "frame/report/layout/report_page.h"
#include "frame/report/report_data_file.h"
#include "frame/report/report_picture_file.h"

namespace frame {

struct FrameDoc;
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

struct ReportLayoutSettings {
  int ReportKind = 0;
  // Paper in twips; 0 width: no printer told its paper, A4 is taken.
  double PaperWidth = 0, PaperHeight = 0;
  double MarginTop = 10, MarginBottom = 10, MarginLeft = 10, MarginRight = 10;  // mm
  double FontSize = 8, Gyoukan = 0.4;  // points
  int GyoCol = 0;                      // row shading: 0 none, 1 grey 240, 2 grey 220
  bool PageOut = true, PageSumOut = true, PageInpSum = false;
  std::string PageStart = "1", PageSum;
  int PagePos = 0;  // 0 right, 1 centre, 2 left
  int ImgScale = 100;
  bool ImgBlack = false;
  bool InsPageHeader = false;
  std::string ProgramLabel;
  bool NoCompStress = false;
  // Model counts that decide whether the spring, forced-displacement,
  // joint and transfer-force tables are printed.
  int Springs = 0, Kyousei = 0, Joints = 0;
};

// The settings, counts and label of the document's current report.
ReportLayoutSettings LayoutSettingsFor(const FrameDoc& doc);

// Whether the table reading section `section` in report kind `kind` leaves
// it out (the template, the model and the kind decide).
bool SectionSkipped(const ReportLayoutSettings& s, const ReportTableTemplate& t, int section);
// The section after `section` in the report's walk: 1 .. 17, 41, 18 .. 27.
int NextSection(int section);
// The sections the tables of a kind read, in print order; none for a kind
// outside 0 .. 7.
std::vector<int> SectionsOfKind(int kind);

// Column geometry of a section in millimetres: widths and left edges of
// columns 1 .. n, and the left edge of the filler after the last column.
struct ColumnGeometry {
  std::vector<double> Width;  // index 1 .. n
  std::vector<double> Left;   // index 0 .. n + 1
};
ColumnGeometry ColumnsOf(const ReportLayoutSettings& s, const ReportTableTemplate& t, int section,
                         double widthRatio);

// The page size and printable width of a report.
struct PageFrame {
  double PaperWidth = 0, PaperHeight = 0, PrintWidth = 0, WidthRatio = 1;
};
PageFrame FrameOf(const ReportLayoutSettings& s);

// The fixed-pitch font every text is set in.
inline constexpr char kReportFontName[] = "IPAGothic";

// Lays out the report. Without a picture (none given, or a picture whose
// box or view window is empty) the report header holds only its texts.
ReportPages LayoutReport(const ReportDataFile& data, const std::optional<ReportPicture>& picture,
                         const ReportLayoutSettings& settings, const ReportTableTemplate& tpl);

}  // namespace frame
