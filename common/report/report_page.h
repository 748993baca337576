#pragma once
// A laid-out report page: a list of drawing operations in twips from the
// top left of the paper, in drawing order. The preview, the printer and
// the PDF writer all draw the same lists, so what one shows the others
// print.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/color.h"

namespace report {

enum class PageOpKind {
  Text,        // Text in the box (X, Y, W, H), clipped to it
  FilledRect,  // the box filled with Fill, no outline
  Line,        // from (X, Y) to (X2, Y2) in the pen colour and width
  Ellipse,     // the ellipse in the box, filled with Fill, outlined in the pen
  Clip,        // later operations are clipped to the box, until Unclip
  Unclip,
  Image,       // the encoded image file of ImageData stretched into the box
};

enum class TextAlign { Left, Centre, Right };

struct PageOp {
  PageOpKind Kind = PageOpKind::Text;
  double X = 0, Y = 0, W = 0, H = 0;  // box; for a line its start
  double X2 = 0, Y2 = 0;              // a line's end
  platform::VbColor Pen = 0;          // text and outline colour
  platform::VbColor Fill = platform::RGB(255, 255, 255);
  double PenWidth = 1;  // twips; 1 is the thinnest line the device draws
  double FontPoints = 9;
  TextAlign Align = TextAlign::Left;
  std::string Text;
  // The bytes of an image file (a bitmap); shared, as pages are copied.
  std::shared_ptr<const std::string> ImageData;
};

struct ReportPage {
  double WidthTwips = 0, HeightTwips = 0;
  std::vector<PageOp> Ops;
};

struct ReportPages {
  std::vector<ReportPage> Pages;
  // The fixed-pitch font every text of the report is set in.
  std::string FontName;
};

}  // namespace report
