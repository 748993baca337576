#pragma once
// The four entity records of the two drawing-record formats that every
// program writes: the line-per-value CAD-link records of the report picture
// file and of the CAD drawing file, and the entities of the DXF ENTITIES
// section. The caller opens the output and writes its headers and section
// lines; these writers only append the lines of one entity each.

#include <string>
#include <string_view>

#include "common/basic/seq_file.h"

namespace cad {

// Layer and colour that every DXF entity carries. The DXF export sets them
// from its layer tables before each group of entities. An empty layer is
// written as "0"; an empty colour leaves the colour group out.
struct DxfStyle {
  std::string DxfLayer;
  std::string DxfColor;
};

// CAD-link records: the record name, then each number in the plain BASIC
// form followed by one blank (" 12.5 ", "-.25 "), texts as they stand.
void CadPutCircle(basic::SeqWriter& file, double x, double y, double r);  // nothing when r < 0.0001
void CadPutPoint(basic::SeqWriter& file, double x, double y);
void CadPutText(basic::SeqWriter& file, double x, double y, double h, std::string_view text);
// Nothing when the line is shorter than 0.0001.
void CadPutLine(basic::SeqWriter& file, double x1, double y1, double x2, double y2);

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
void DxfPutPoint(basic::SeqWriter& file, const DxfStyle& style, double x, double y);
void DxfPutText(basic::SeqWriter& file, const DxfStyle& style, double x, double y, double h,
                std::string_view text);

}  // namespace cad
