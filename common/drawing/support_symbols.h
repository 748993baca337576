#pragma once
// The support symbol of a node, by the name of its support kind, drawn
// around the node's picture position through a Canvas. Every stroke is a
// multiple of the symbol unit s. Pieces acting along Z stand upright in the
// picture at full size; pieces acting along X or Y are drawn in model space
// and projected with the view's terms, so they turn and foreshorten with the
// view. A node high in the picture gets the reversible symbols above it.
// Colour and font are the caller's; the pen widths are the style's.

#include <string>

#include "common/drawing/projection.h"
#include "platform/core/canvas.h"

namespace drawing {

// How a support symbol is drawn: its unit s, the pen widths of its thin
// strokes, its ground lines and its guide rails, the picture height above
// which a node counts as high, and the rules of the reversal and of the
// rotation label.
struct SupportStyle {
  double Unit = 0;
  int ThinWidth = 1, HeavyWidth = 1, RailWidth = 1;
  double HighAbove = 0;
  // The switch that keeps the symbols below their node (no reversal).
  bool KeepBelow = false;
  // KeepBelow acts on the column base only, not on every reversible symbol.
  bool KeepBelowColumnBaseOnly = false;
  // The column base starts with a diagonal in place of its top edge.
  bool DiagonalColumnBase = false;
  // A reversed spring keeps the pen width in force instead of the thin one.
  bool ReversedSpringKeepsWidth = false;
  // The font-size factor of a rotation label's offset above a reversed
  // symbol, and the zoom the label's offsets scale with.
  double ReversedLabelFactor = 0.27;
  double LabelZoom = 1;
};

// Which symbols of a node stand above it.
struct SupportOrientation {
  bool Reversed = false;            // the fixed, pin, spring and rotation symbols
  bool ColumnBaseReversed = false;  // the column base
  bool operator==(const SupportOrientation&) const = default;
};

// The orientation of a node at the picture height y: high when above
// HighAbove (on the line it is not), reversed when high unless kept below.
SupportOrientation OrientationAt(double y, const SupportStyle& style);

// The symbol of a support kind at a picture position, reversed as
// OrientationAt says, with the rotation label of a kind whose name ends in
// "回転" printed in the canvas's font. A kind without a symbol draws nothing.
void DrawSupportSymbol(platform::Canvas& pic, const ViewTerms& terms, const PicturePoint& at, const std::string& kind,
                       const SupportStyle& style);

// The strokes of the symbol alone, in the given orientation: a rotation
// kind draws its pin figure without the label.
void DrawSupportFigure(platform::Canvas& pic, const ViewTerms& terms, const PicturePoint& at, const std::string& kind,
                       const SupportStyle& style, SupportOrientation orientation);

// A kind whose name ends in "回転" holds the rotations about the other axes;
// its label is the rest of the name.
bool IsRotationKind(const std::string& kind);
std::string RotationLabelText(const std::string& kind);

// The top left of a rotation label at a symbol of the font size fontSize
// (points): just under the ground line, or above it when reversed.
PicturePoint RotationLabelCorner(const PicturePoint& at, bool reversed, double fontSize, const SupportStyle& style);

}  // namespace drawing
