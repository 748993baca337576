#pragma once
// The report picture file: the model picture of a report as drawing
// records, which the report replays into its header.
//
// A record is a keyword line followed by its value lines, one value a line,
// with no count and no end mark; the records follow each other to the end
// of the file. SCALE comes first, FONTSIZE second:
//
//   SCALE     picture width and height in twips; the view window left, top,
//             right, bottom in picture units (top above bottom)
//   FONTSIZE  points of the texts that follow
//   PENCOLOR  a colour number of the table below
//   RGBCOLOR  red, green, blue (0..255)
//   PENWIDTH  pen width of the lines, circles and points that follow, in
//             pixels of the model picture
//   LINE      x1, y1, x2, y2
//   CIRCLE    x, y of the centre, radius (in horizontal picture units)
//   POINT     x, y: a dot as wide as the pen
//   TEXT      x, y of the text's top left, its height; then the text, the
//             whole line (commas included)
//   ARC       x, y of the centre, radius, start and end angle in degrees:
//             counter-clockwise from the start to the end, an end below the
//             start passing 180 degrees (the section program's picture)
//
// Positions are picture units of the model view (the model's length unit in
// the picture plane, y upward). Numbers are written as the BASIC runtime
// printed them: a blank or a minus sign before, a blank after (" 12.5 ",
// "-.5 "). The file is code page 932 with CR LF line ends.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "common/textfile/line_source.h"
#include "platform/core/color.h"

namespace report {

enum class PictureRecordKind : std::uint8_t {
  Scale,
  FontSize,
  PenColor,
  RgbColor,
  PenWidth,
  Line,
  Circle,
  Point,
  Text,
  Arc
};

// One record: its numbers in file order, and the text of a TEXT record.
struct PictureRecord {
  PictureRecordKind Kind = PictureRecordKind::Line;
  std::array<double, 6> Values{};
  std::string Text;
  bool operator==(const PictureRecord&) const = default;
};

// The keyword of a kind and the number of its number lines.
std::string_view Keyword(PictureRecordKind kind);
int NumberCount(PictureRecordKind kind);

// The records as they come; a picture read from a file starts with SCALE
// and FONTSIZE.
struct ReportPicture {
  std::vector<PictureRecord> Records;
  bool operator==(const ReportPicture&) const = default;
};

// The picture box and the view window of a picture's SCALE record.
struct PictureScale {
  double WidthTwips = 0, HeightTwips = 0;
  double Left = 0, Top = 0, Right = 0, Bottom = 0;
};
// The SCALE record's values; a picture without one as its first record has
// none (std::invalid_argument).
PictureScale ScaleOf(const ReportPicture& picture);

// Colours of PENCOLOR: 1 red, 2 yellow, 3 green, 4 cyan, 5 blue, 6 magenta,
// 7 black, 8 grey (200, 200, 200), 9 light grey (240, 240, 240); any other
// number is black.
platform::VbColor PenColorToRgb(int number);
// The number of a colour in that table; 0 for a colour it does not hold.
int PenColorNumber(platform::VbColor color);

// The chords an ARC record is drawn with, in picture units: an end angle
// below the start gains 360 degrees; the sweep is cut into its whole
// degrees plus one equal steps, so no chord spans more than a degree. A
// sweep that is not finite or beyond a turn and a half gives none.
struct PictureChord {
  double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
std::vector<PictureChord> ArcChords(const PictureRecord& arc);

// The lines of the file, UTF-8, without line ends.
std::vector<std::string> ReportPictureLines(const ReportPicture& picture);
// Writes the file whole through a temporary file and a rename; a failure
// throws textfile::FileError and leaves no file of the picture behind.
void WriteReportPicture(const std::string& path, const ReportPicture& picture);

// Reads a picture. Refused with textfile::FileError at its line: a file that
// does not start with SCALE, a SCALE without a picture size or view window,
// a keyword this file does not have (ARC among them), a number line that holds no number or
// one beyond the range of a Double, and a record cut off by the end of the
// file.
ReportPicture ReadReportPicture(textfile::LineSource& lines);
ReportPicture ReadReportPicture(const std::string& path);

// The records of a file to its end, read as ReadReportPicture reads them
// but with ARC and with no rule on their order or on a SCALE record's
// values: for a picture file whose header means something else (the
// section program's).
std::vector<PictureRecord> ReadPictureRecords(textfile::LineSource& lines);

}  // namespace report
