#pragma once
// Lays a report out as pages of drawing operations, without any window or
// printer: the report header (the program label, title and file-date line
// and a recorded picture below them), a page header on every further page
// when asked for, tables stacked one after another, and a page footer with
// the page number and the total. Which tables a report holds, and how its
// columns are set, is the program's: it hands the tables over one by one.
//
// Rows break between rows; a table that runs onto a further page repeats
// its heading and caption rows there when it asks for that. Laid out in
// two passes: the pages first, then the footers, which know the total page
// count.
//
// Every text fits its box, measured in the fixed-pitch font it prints in,
// with half an em to spare before the next column: a cell's text too wide
// for its column is set in a smaller type, down to six tenths of the
// report's type size; one that would need less is set at the table's size
// over as many lines as it takes (broken at blanks where it has them, never
// inside a number: a number too wide for its line even then is set smaller
// still, whole), and its row grows to hold them. So no text is cut at its column's edge or
// runs into the next column or off the page. The header line's texts are
// set smaller where they do not fit.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/report/report_page.h"
#include "common/report/report_picture_file.h"
#include "common/report/report_settings.h"
#include "platform/core/color.h"

namespace report {

// The header line's three labels in twips: the program label from the left
// edge, the title beside it, the file-and-date text ending at the right edge
// of the printable width.
struct HeaderGeometry {
  double LabelWidth = 2409, TitleLeft = 2268, TitleWidth = 6945, DateWidth = 10346;
};

// How the pages are set: paper, margins, type, row shading, page numbers,
// the header picture and the page header.
struct PageSettings {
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
  HeaderGeometry Header;
};

// The page settings of the report settings in force, with the program's
// label in the header line.
PageSettings PageSettingsOf(const ReportSettings& p, const std::string& programLabel);

// The page size and printable width of a report.
struct PageFrame {
  double PaperWidth = 0, PaperHeight = 0, PrintWidth = 0, WidthRatio = 1;
};
PageFrame FrameOf(const PageSettings& s);

// The width in twips the report header gives its recorded picture: the
// picture scale's share of the printable width (0 or less: no picture).
double PictureWidthOnPage(const PageSettings& s);

// The room a text takes where the page prints it, in twips: as wide as it
// is set in the fixed-pitch font, and as high as that font's line (its
// ascent and descent).
struct PrintedExtent {
  double Width = 0, Height = 0;
};
PrintedExtent PrintedTextExtent(std::string_view text, double points);

// Column geometry of a table in millimetres of a 210 mm wide layout:
// widths and left edges of columns 1 .. n, and the left edge of the filler
// after the last column.
struct ColumnGeometry {
  std::vector<double> Width;  // index 1 .. n
  std::vector<double> Left;   // index 0 .. n + 1
};
// The left edges of columns 1 .. n + 1 for the widths in g.Width (1 .. n):
// each column starts a millimetre after the end of the one before.
void PlaceColumns(ColumnGeometry& g, int columns);

// The fixed-pitch font every text is set in.
inline constexpr char kReportFontName[] = "IPAGothic";

// The twips of the layout width the tables are drawn for: 210 mm.
inline constexpr double kLayoutWidthTwips = 11907;

// The header line's texts beside the program label.
struct ReportHeading {
  std::string Title;
  std::string FileDateLine;
};

// A mark at the end of a cell's text that gives the cell a background
// colour; the mark is not printed.
struct CellMark {
  std::string Suffix;
  platform::VbColor Colour = platform::RGB(255, 255, 255);
};

// Where the row shading of a table starts: at the first row whose first
// cell holds a text (a row with an empty first cell is white and the next
// one shaded), or at the first row whose first cell's number is above 0
// (rows of captions and labels before it stay white).
enum class BandStart { FirstText, PositiveNumber };

// One table: its heading line (shown or not), its caption rows, its rows
// and its columns. Caption rows may hold fewer fields than the columns;
// every row holds at least as many.
struct PageTable {
  int Columns = 0;
  ColumnGeometry Geometry;
  std::optional<std::string> Heading;  // the heading line, when shown
  std::vector<std::vector<std::string>> Captions;
  std::vector<std::vector<std::string>> Rows;
  // The heading and captions again at the top of every further page.
  bool RepeatCaptions = true;
  // Without row shading and marks.
  bool Plain = false;
  BandStart Bands = BandStart::FirstText;
  // Marks looked for in order, each cut off before the next is looked for.
  std::vector<CellMark> Marks;
};

// A bitmap for the report header: the bytes of its image file and the
// ratio of its height to its width.
struct ReportBitmap {
  std::shared_ptr<const std::string> Data;
  double Aspect = 0;
};

// A text as it is set in a box: its type size and its lines.
struct FittedText {
  double Points = 0;
  std::vector<std::string> Lines;
};
// The smallest share of the report's type size a cell's type is made
// before its text is set over further lines.
inline constexpr double kSmallestTypeShare = 0.6;
// The text set in a box of widthTwips at points: as it is when it fits,
// else smaller (in the twentieths of a point the page draws), down to
// smallest (points × kSmallestTypeShare when not given), else (with wrap)
// over lines at points, each no wider than the box where a line can be
// (a number is kept on one line: the lines are set smaller where one is
// wider than the box); line breaks in the text start new lines.
FittedText FitText(const std::string& text, double widthTwips, double points, bool wrap, double smallest = -1);

class PageComposer {
 public:
  explicit PageComposer(const PageSettings& settings);
  PageComposer(const PageComposer&) = delete;
  PageComposer& operator=(const PageComposer&) = delete;

  // The first page with the report header: the header line, and below it
  // the picture, when one is given whose box and view window are not
  // empty. The picture's texts that stand titleTopTwips below its top (the
  // picture's title line) are set on a line of their own above it, so
  // that no line of the picture runs through them. The picture is cut at
  // its edges, except that a label starting inside it that runs past its
  // right edge goes on into the right margin, up to the paper's edge.
  void Begin(const ReportHeading& heading, const std::optional<ReportPicture>& picture, double titleTopTwips);

  // The first page with the bitmap below the header line, in place of a
  // recorded picture: an area of the bitmap's aspect, as wide as the
  // picture scale's share of the printed width and centred across it, the
  // bitmap stretched into it. A bitmap without bytes or aspect is left out.
  void Begin(const ReportHeading& heading, const ReportBitmap& bitmap);

  // Lays a table out below what is there; false when it printed nothing
  // (no heading, no captions and no rows).
  bool Table(const PageTable& table);

  // Moves down by h twips, or starts a new page when less is left.
  void Advance(double h);

  // The footers, and the pages.
  ReportPages Finish();

  const PageFrame& Frame() const { return frame_; }

 private:
  void Push(PageOp op) { out_->push_back(std::move(op)); }
  void NewPage();
  void Break();
  void Text(double x, double y, double w, double h, const std::string& text, double points,
            TextAlign align = TextAlign::Left, platform::VbColor colour = 0);
  void Fill(double x, double y, double w, double h, platform::VbColor colour);
  void HeaderLine(double y);
  void PageHeader();
  std::optional<double> Picture(const ReportPicture& picture, double titleTopTwips);
  bool Fits(double h) const;
  double Tw(double mm) const;
  // The width a cell has on the page (its column clipped to the printable
  // width).
  double CellWidth(double leftMm, double widthMm) const;
  // A row's texts set in their columns, and the row's height.
  std::vector<FittedText> FitRow(const std::vector<std::string>& texts, const ColumnGeometry& g, int n) const;
  double RowHeight(const std::vector<FittedText>& cells) const;
  void Cell(double leftMm, double widthMm, double y, double h, const FittedText& text, platform::VbColor back);
  void FitColumns(ColumnGeometry& g, int n);
  // The heading and caption rows at y_, and their height.
  void Captions(const PageTable& table, const ColumnGeometry& g);
  double CaptionsHeight(const PageTable& table, const ColumnGeometry& g) const;
  FittedText HeadingText(const PageTable& table) const;

  PageSettings s_;
  PageFrame frame_;
  ReportHeading heading_;
  double lineHeight_;
  double tablePoints_ = 0;  // the type size of the table being laid out
  double left_ = 0, right_ = 0, top_ = 0, footerTop_ = 0;
  double y_ = 0;
  std::vector<PageOp>* out_ = nullptr;
  ReportPages pages_;
};

}  // namespace report
