#pragma once
// A picture box as the drawing code uses it: colours, pen, fill, font, the
// current position, the user scale, and the drawing operations Cls, Line,
// Circle, PSet, Print, TextWidth/TextHeight and Point.
//
// Canvas keeps the state and the scale transformation; an implementation
// only draws in pixels (QImageCanvas) or records the calls (RecordingCanvas).
// Coordinates passed to the operations are user coordinates; the default
// scale is twips (15 twips to a pixel) with the origin at the top left.

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/color.h"

namespace platform {

enum class FillStyle { Solid = 0, Transparent = 1 };

// Dashed styles take effect with a pen width of 1 only; wider pens draw
// solid, as the original platform did. InsideSolid keeps wide box and
// circle outlines inside the shape.
enum class DrawStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Transparent = 5, InsideSolid = 6 };

// How the pen combines with what is already drawn (the original numbering).
// Text is always drawn in CopyPen, as the original platform did.
enum class DrawMode {
  Blackness = 1,
  NotMergePen = 2,
  MaskNotPen = 3,
  NotCopyPen = 4,
  MaskPenNot = 5,
  Invert = 6,
  XorPen = 7,
  NotMaskPen = 8,
  MaskPen = 9,
  NotXorPen = 10,
  Nop = 11,
  MergeNotPen = 12,
  CopyPen = 13,
  MergePenNot = 14,
  MergePen = 15,
  Whiteness = 16,
};

struct CanvasFont {
  std::string name;  // empty: the platform's default Japanese font
  double size = 9;   // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool operator==(const CanvasFont&) const = default;
};

struct CanvasState {
  VbColor foreColor = RGB(0, 0, 0);
  VbColor backColor = RGB(255, 255, 255);
  VbColor fillColor = RGB(0, 0, 0);
  FillStyle fillStyle = FillStyle::Transparent;
  int drawWidth = 1;  // pixels
  DrawStyle drawStyle = DrawStyle::Solid;
  DrawMode drawMode = DrawMode::CopyPen;
  CanvasFont font;
  // Persistent drawing. On: drawing goes into the persistent image, which
  // is what a repaint shows. Off: drawing goes to the screen only and a
  // Refresh (or Cls) brings the persistent image back. On by default, so a
  // picture keeps what was drawn unless a program asks for transient frames.
  bool autoRedraw = true;
};

enum class LineShape { Line, Box, FilledBox };

struct CanvasPoint {
  double x = 0, y = 0;
};

enum class CanvasOp { Cls, BackColor, Line, Box, FilledBox, Polygon, Circle, PSet, Print, Refresh };

// One call as the canvas received it, in user coordinates, with the state
// in force. Line and box: (x1, y1)-(x2, y2). Circle: centre (x1, y1).
// PSet: (x1, y1). Print: the text position (x1, y1) of one line of text.
// Polygon: its corners in points.
struct CanvasRecord {
  CanvasOp op = CanvasOp::Cls;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  double radius = 0;
  std::optional<double> startAngle, endAngle, aspect;
  VbColor color = 0;  // the colour used: the one given, else ForeColor
  std::string text;
  std::vector<CanvasPoint> points;
  CanvasState state;
};

// A picture coordinate that cannot be drawn (not finite, or far outside any
// device), the counterpart of the original's overflow run-time error.
class CanvasOverflow : public std::overflow_error {
 public:
  using std::overflow_error::overflow_error;
};

class Canvas {
 public:
  Canvas(int widthPixels, int heightPixels);
  virtual ~Canvas() = default;
  Canvas(const Canvas&) = delete;
  Canvas& operator=(const Canvas&) = delete;

  // Size of the drawing area.
  int WidthPixels() const { return width_; }
  int HeightPixels() const { return height_; }
  double WidthTwips() const;
  double HeightTwips() const;
  // Content stays at the top left; new area shows BackColor. The default
  // (twips) scale follows the new size; a user scale keeps its extent.
  void Resize(int widthPixels, int heightPixels);

  // State.
  const CanvasState& State() const { return state_; }
  VbColor ForeColor() const { return state_.foreColor; }
  void SetForeColor(VbColor c) { state_.foreColor = c; }
  VbColor BackColor() const { return state_.backColor; }
  // Setting the background colour clears the picture, persistent image
  // included; the current position stays.
  void SetBackColor(VbColor c);
  VbColor FillColor() const { return state_.fillColor; }
  void SetFillColor(VbColor c) { state_.fillColor = c; }
  platform::FillStyle FillStyle() const { return state_.fillStyle; }
  void SetFillStyle(platform::FillStyle s) { state_.fillStyle = s; }
  int DrawWidth() const { return state_.drawWidth; }
  void SetDrawWidth(int pixels);  // 1 or more
  platform::DrawStyle DrawStyle() const { return state_.drawStyle; }
  void SetDrawStyle(platform::DrawStyle s) { state_.drawStyle = s; }
  platform::DrawMode DrawMode() const { return state_.drawMode; }
  void SetDrawMode(platform::DrawMode m) { state_.drawMode = m; }
  const CanvasFont& Font() const { return state_.font; }
  void SetFont(const CanvasFont& font);
  const std::string& FontName() const { return state_.font.name; }
  void SetFontName(std::string name) { state_.font.name = std::move(name); }
  double FontSize() const { return state_.font.size; }
  void SetFontSize(double points);  // above 0
  bool FontBold() const { return state_.font.bold; }
  void SetFontBold(bool on) { state_.font.bold = on; }
  bool FontItalic() const { return state_.font.italic; }
  void SetFontItalic(bool on) { state_.font.italic = on; }
  bool FontUnderline() const { return state_.font.underline; }
  void SetFontUnderline(bool on) { state_.font.underline = on; }
  bool AutoRedraw() const { return state_.autoRedraw; }
  void SetAutoRedraw(bool on) { state_.autoRedraw = on; }

  double CurrentX() const { return currentX_; }
  double CurrentY() const { return currentY_; }
  void SetCurrentX(double x) { currentX_ = x; }
  void SetCurrentY(double y) { currentY_ = y; }

  // User scale: (x1, y1) is the top left corner, (x2, y2) the bottom right.
  // Scale() without arguments goes back to twips. A zero width or height is
  // an error (std::invalid_argument).
  void Scale(double x1, double y1, double x2, double y2);
  void Scale();
  double ScaleLeft() const { return scaleLeft_; }
  double ScaleTop() const { return scaleTop_; }
  double ScaleWidth() const { return scaleWidth_; }
  double ScaleHeight() const { return scaleHeight_; }
  void SetScaleLeft(double v);
  void SetScaleTop(double v);
  void SetScaleWidth(double v);
  void SetScaleHeight(double v);
  bool HasUserScale() const { return userScale_; }

  // Conversions between user coordinates and pixels (0 = left/top edge).
  double UserToPixelX(double x) const;
  double UserToPixelY(double y) const;
  double PixelToUserX(double px) const;
  double PixelToUserY(double py) const;

  // Operations.
  // Clears to BackColor; CurrentX/CurrentY = 0.
  void Cls();
  // A line, or a box with the two points as opposite corners (FilledBox is
  // filled with the line colour; Box is filled with FillColor when FillStyle
  // is Solid). The colour defaults to ForeColor. CurrentX/CurrentY move to
  // (x2, y2).
  void Line(double x1, double y1, double x2, double y2, std::optional<VbColor> color = std::nullopt,
            LineShape shape = LineShape::Line);
  // A polygon filled with the colour and outlined in it, its corners whole
  // pixels (the outline closes itself). Fewer than three corners draw
  // nothing. CurrentX/CurrentY stay.
  void Polygon(const CanvasPoint* corners, int count, VbColor color);
  // A circle, ellipse or arc. The radius is in units of the horizontal
  // scale. Angles are radians from -2π to 2π, counter-clockwise on screen
  // from the 3 o'clock direction; a negative angle draws a radius line to
  // that end of the arc (both negative: a pie, filled when FillStyle is
  // Solid). Aspect is height / width: below 1 the radius is the horizontal
  // radius, from 1 on the vertical one. A negative radius draws nothing.
  // CurrentX/CurrentY move to the centre.
  void Circle(double x, double y, double radius, std::optional<VbColor> color = std::nullopt,
              std::optional<double> startAngle = std::nullopt, std::optional<double> endAngle = std::nullopt,
              std::optional<double> aspect = std::nullopt);
  // A dot of DrawWidth pixels; CurrentX/CurrentY move to it.
  void PSet(double x, double y, std::optional<VbColor> color = std::nullopt);
  // Text in ForeColor with its top left corner at CurrentX/CurrentY. After
  // each line ("\n" or "\r\n" break lines) CurrentX = ScaleLeft and CurrentY
  // moves down by the line's height.
  void Print(std::string_view text);
  // Extent of a text in user units, signed like the scale (a scale whose
  // y grows upwards gives a negative height), so that CurrentY + TextHeight
  // is always the next line on screen. Several lines: the widest line and
  // the sum of the line heights.
  double TextWidth(std::string_view text) const;
  double TextHeight(std::string_view text) const;
  // The colour shown at a point; nothing outside the picture.
  std::optional<VbColor> Point(double x, double y) const;
  // Shows the persistent image again, dropping what was drawn with
  // AutoRedraw off.
  void Refresh();

 protected:
  // Device level, in pixels (0,0 = top left pixel). Pen width, style, mode,
  // fill and font come from State().
  virtual void DeviceResize(int widthPixels, int heightPixels) = 0;
  // Cls: with AutoRedraw on clears the persistent image; with it off clears
  // the screen back to the persistent image.
  virtual void DeviceCls() = 0;
  // Clears screen and persistent image to BackColor.
  virtual void DeviceClearAll() = 0;
  virtual void DeviceRefresh() = 0;
  virtual void DeviceLine(double x1, double y1, double x2, double y2, VbColor color) = 0;
  virtual void DeviceBox(double x1, double y1, double x2, double y2, VbColor color, bool filled) = 0;
  struct Arc {
    double cx = 0, cy = 0, rx = 0, ry = 0;
    bool full = true;
    double start = 0, end = 0;  // radians, 0..2π, counter-clockwise on screen
    bool startRadius = false, endRadius = false;
  };
  virtual void DeviceArc(const Arc& arc, VbColor color) = 0;
  virtual void DevicePolygon(const CanvasPoint* corners, int count, VbColor color) = 0;
  virtual void DevicePoint(double x, double y, VbColor color) = 0;
  virtual void DeviceText(double x, double y, std::string_view line) = 0;
  struct TextExtent {
    double width = 0, height = 0;
  };
  virtual TextExtent DeviceTextExtent(std::string_view line) const = 0;
  virtual std::optional<VbColor> DevicePixel(int x, int y) const = 0;
  // Every call, as received; a recording canvas keeps them. Lines, dots and
  // texts are noted only to a canvas that keeps records, and the state and
  // text of a record are filled in only there, so that drawing on a device
  // builds nothing per call.
  virtual void Note(const CanvasRecord&) {}
  virtual bool KeepsRecords() const { return false; }

 private:
  double CheckedPixelX(double x) const;
  double CheckedPixelY(double y) const;
  CanvasRecord MakeRecord(CanvasOp op) const;

  int width_;
  int height_;
  CanvasState state_;
  double currentX_ = 0, currentY_ = 0;
  bool userScale_ = false;
  double scaleLeft_ = 0, scaleTop_ = 0, scaleWidth_ = 0, scaleHeight_ = 0;
};

// A canvas with no device behind it, for canvases that turn the drawing
// into records or files: nothing is drawn anywhere, and Point reads the
// background colour everywhere inside the picture. What a text measures
// is the subclass's to say.
class DevicelessCanvas : public Canvas {
 public:
  using Canvas::Canvas;

 protected:
  void DeviceResize(int, int) override {}
  void DeviceCls() override {}
  void DeviceClearAll() override {}
  void DeviceRefresh() override {}
  void DeviceLine(double, double, double, double, VbColor) override {}
  void DeviceBox(double, double, double, double, VbColor, bool) override {}
  void DeviceArc(const Arc&, VbColor) override {}
  void DevicePolygon(const CanvasPoint*, int, VbColor) override {}
  void DevicePoint(double, double, VbColor) override {}
  void DeviceText(double, double, std::string_view) override {}
  std::optional<VbColor> DevicePixel(int, int) const override { return BackColor(); }
};

}  // namespace platform
