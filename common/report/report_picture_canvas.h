#pragma once
// The report picture as a Canvas: the layers of the model picture draw into
// it as into the screen's picture, and every call becomes the records of
// the report picture file. Lines, circles, points and texts become LINE,
// CIRCLE, POINT and TEXT records in the canvas's user coordinates (the
// picture units of the view window); the pen in force is written before
// them whenever it changed: PENCOLOR for a colour of the file's colour
// table, RGBCOLOR for any other, PENWIDTH with the pen width in pixels and
// FONTSIZE with the font size of a text in points (unless the drawer
// writes its own pens, below).
//
// Lines shorter than 0.0001 picture units and circles with a smaller radius
// are left out, as nothing of them shows. The file has no arcs, ellipses or
// boxes: drawing one throws std::logic_error.

#include <optional>
#include <string_view>

#include "common/report/report_picture_file.h"
#include "platform/core/canvas.h"

namespace report {

class ReportPictureCanvas : public platform::DevicelessCanvas {
 public:
  // A canvas of the screen picture's size in pixels.
  ReportPictureCanvas(int widthPixels, int heightPixels) : DevicelessCanvas(widthPixels, heightPixels) {}

  // The picture drawn so far: SCALE with the picture box's size in twips and
  // the canvas's scale as the view window, FONTSIZE with the size of the
  // first text (the font size in force when there is none), then the
  // records in drawing order.
  ReportPicture Picture(double widthTwips, double heightTwips) const;

  // A drawer that writes its own pens: from here on the drawing calls write
  // no PENCOLOR, RGBCOLOR, PENWIDTH or FONTSIZE records of their own; the
  // drawer writes them with the calls below where it sets them, whether or
  // not anything is drawn after them, and its first record is its FONTSIZE
  // (Picture then puts none of its own after SCALE).
  void WriteOwnPens() { ownPens_ = true; }
  void PenColorRecord(double number) { Add(PictureRecordKind::PenColor, {number}); }
  void RgbColorRecord(double red, double green, double blue) {
    Add(PictureRecordKind::RgbColor, {red, green, blue});
  }
  void PenWidthRecord(double width) { Add(PictureRecordKind::PenWidth, {width}); }
  void FontSizeRecord(double points) { Add(PictureRecordKind::FontSize, {points}); }
  // What a report's records carry where the screen's drawing has no such
  // value: a pen width that is not whole (while set, PENWIDTH records carry
  // it in place of the pen's width in pixels), and the height of the TEXT
  // records in picture units (while set, in place of the font's height).
  void SetRecordWidth(std::optional<double> width) { recordWidth_ = width; }
  void SetTextHeight(std::optional<double> height) { textHeight_ = height; }
  // Texts measured as the report page prints them (PrintedTextExtent), for
  // a page that gives each pixel of this picture twipsPerPixel twips: the
  // page prints the texts at their points whatever size it gives the
  // picture, so a drawer that places texts clear of each other must measure
  // them so. Not above 0: the measure below.
  void MeasureTextsAsPrinted(double twipsPerPixel) { printedTwipsPerPixel_ = twipsPerPixel; }

 protected:
  // A line of text is as high as its font in pixels and half that wide a
  // character, unless measured as printed; only its height goes into the
  // file, which no reader uses.
  TextExtent DeviceTextExtent(std::string_view line) const override;
  void Note(const platform::CanvasRecord& record) override;
  bool KeepsRecords() const override { return true; }

 private:
  void Add(PictureRecordKind kind, std::initializer_list<double> values, std::string text = {});
  void SetColor(platform::VbColor color);
  void SetWidth(double width);

  std::vector<PictureRecord> body_;
  std::optional<platform::VbColor> color_;
  std::optional<double> width_, recordWidth_, textHeight_;
  std::optional<double> firstFont_, font_;
  double printedTwipsPerPixel_ = 0;
  bool ownPens_ = false;
};

}  // namespace report
