#pragma once
// The report's picture files in the work folder, written before every
// report: VES8IMG.BMP, the main picture as the screen shows it, and
// VES8IMG.TMP, the shape's outline as drawing records of the suite's report
// picture file (PENCOLOR, PENWIDTH, LINE, ARC, CIRCLE), which the report
// redraws at a uniform scale. The file starts with a header of its own:
//
//   SCALE  picture height, picture width (of the main picture, any unit:
//          only their ratio is used), then the shape's extent minimum x,
//          maximum x, minimum y, maximum y in mm
//
// followed by pen 7 and width 1, the line, arc and circle elements in table
// order and, when the centroid is shown, a cross of 2 mm arms in pen 1
// before pen 7 again. An ARC holds its centre, its radius (to the first end
// point) and the directions of its two end points, counter-clockwise from
// the x axis in degrees above -180 up to 180. Elements shorter or of a
// radius smaller than 0.0001 mm leave no record.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "common/report/report_picture_file.h"
#include "section/document/shape_tables.h"

namespace section {

inline constexpr const char* kSectionPictureName = "VES8IMG.TMP";
inline constexpr const char* kSectionBitmapName = "VES8IMG.BMP";

struct SectionPictureHeader {
  double PictureHeight = 0, PictureWidth = 0;
  double XMin = 0, XMax = 0, YMin = 0, YMax = 0;
  bool operator==(const SectionPictureHeader&) const = default;
};

struct SectionPicture {
  SectionPictureHeader Header;
  std::vector<report::PictureRecord> Records;  // the records after the header
  bool operator==(const SectionPicture&) const = default;
};

// The pen numbers of the outline and of the centroid cross.
inline constexpr int kOutlinePen = 7, kCentroidPen = 1;

// The picture of a shape on a main picture of the given size; the centroid
// cross only when a centroid is given. A shape without elements or
// without an extent has no picture (std::invalid_argument).
SectionPicture SectionPictureOf(const ShapeElemTable& shape, const std::optional<std::pair<double, double>>& centroid,
                                double pictureWidth, double pictureHeight);

// The lines of the file, one item a line.
std::vector<std::string> SectionPictureLines(const SectionPicture& picture);
// Written whole or not at all (code page 932, CR LF).
void WriteSectionPicture(const std::string& path, const SectionPicture& picture);
// Read back; refused with textfile::FileError: a file that does not start
// with SCALE, a picture size that is not positive, an extent whose maximum
// lies below its minimum, and any record this file does not hold.
SectionPicture ReadSectionPicture(const std::string& path);

}  // namespace section
