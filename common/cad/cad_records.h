#pragma once
// The four entity records of the two drawing-record formats that every
// program writes: the line-per-value CAD-link records of the report picture
// file and of the CAD drawing file, and the entities of the DXF ENTITIES
// section, with the lines that open and close a DXF file around them. The
// entity writers only append the lines of one entity each.

#include <optional>
#include <string>
#include <string_view>

#include "common/basic/seq_file.h"

namespace cad {

// Layer and colour that every DXF entity carries. The DXF export sets them
// from its layer tables before each group of entities. An empty layer is
// written as "0". A colour that names no colour number (DxfColorNumber),
// the empty one included, leaves the colour group out: the entity takes the
// colour of its layer. A reader refuses the whole file over a colour group
// that is not a number, so a text typed or stored there never reaches it.
struct DxfStyle {
  std::string DxfLayer;
  std::string DxfColor;
};

// The colour numbers of a DXF colour group: 0 (by block), 1 to 255 the
// colours, 256 (by layer).
inline constexpr int kDxfColorLast = 256;

// The colour number a colour text names: a whole number 0 to 256 written in
// digits, with blanks around it allowed ("7", " 12 ", "007"); none for an
// empty text, a sign, a decimal point, letters or a larger number.
std::optional<int> DxfColorNumber(std::string_view text);

// The HEADER section that opens a DXF file: the version (R12, the version
// whose files may hold their entities without tables) and the code page of
// its texts (932, in which the file is written), so that a reader decodes
// layer names and texts in Japanese as written; then the opening of the
// ENTITIES section.
void DxfPutFileStart(basic::SeqWriter& file);
// The end of the ENTITIES section and of the file.
void DxfPutFileEnd(basic::SeqWriter& file);

// CAD-link records: the record name, then each number in the plain BASIC
// form followed by one blank (" 12.5 ", "-.25 "), texts as they stand.
void CadPutCircle(basic::SeqWriter& file, double x, double y, double r);  // nothing when r < 0.0001
void CadPutPoint(basic::SeqWriter& file, double x, double y);
void CadPutText(basic::SeqWriter& file, double x, double y, double h, std::string_view text);
// Nothing when the line is shorter than 0.0001.
void CadPutLine(basic::SeqWriter& file, double x1, double y1, double x2, double y2);
// An arc about (x, y) from angle a1 to a2 degrees, counter-clockwise;
// nothing when r < 0.0001.
void CadPutArc(basic::SeqWriter& file, double x, double y, double r, double a1, double a2);

// DXF entities (plane: no Z groups); numbers with six decimals, rounded half
// away from zero from the value's 15 significant digits ("1234567.891000",
// "-3.250000"); a value that rounds to zero is written without a minus sign.
// A value that is not finite raises basic::RuntimeError (Overflow) before
// any line of the entity is written.
void DxfPutCircle(basic::SeqWriter& file, const DxfStyle& style, double x, double y,
                  double r);  // nothing when r < 0.0001
// Nothing when the line is shorter than 0.0001.
void DxfPutLine(basic::SeqWriter& file, const DxfStyle& style, double x1, double y1, double x2,
                double y2);
// An arc about (x, y), counter-clockwise from a1 to a2 degrees, the angles
// written within 0 to 360;
// nothing when r < 0.0001.
void DxfPutArc(basic::SeqWriter& file, const DxfStyle& style, double x, double y, double r, double a1,
               double a2);
void DxfPutPoint(basic::SeqWriter& file, const DxfStyle& style, double x, double y);
void DxfPutText(basic::SeqWriter& file, const DxfStyle& style, double x, double y, double h,
                std::string_view text);

}  // namespace cad
