/*
 * Draws picture records on a canvas by mapping the SCALE window onto a target area.
 * ReplayReportPicture checks the window and then hands the records in order to one Replay, which
 * keeps the current colour itself but leaves pen width and font size to the canvas. The canvas's
 * pen and font settings are not restored afterwards.
 */
#include "common/report/report_picture_replay.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace report {
namespace {

using platform::RGB;
using platform::VbColor;

constexpr VbColor kBlack = RGB(0, 0, 0);
constexpr VbColor kWhite = RGB(255, 255, 255);

int Component(double v) { return static_cast<int>(std::clamp(std::nearbyint(v), 0.0, 255.0)); }

// A record's number as a whole number in int's range.
int Whole(double v) { return static_cast<int>(std::clamp(std::nearbyint(v), -2147483647.0, 2147483647.0)); }

class Replay {
 public:
  // The options are held by reference and must outlive this object; the area is fixed here once.
  Replay(platform::Canvas& canvas, const PictureScale& s, const PictureReplayOptions& o) : c_(canvas), o_(o), s_(s) {
    a_ = o.Area.value_or(PictureArea{canvas.ScaleLeft(), canvas.ScaleTop(), canvas.ScaleLeft() + canvas.ScaleWidth(),
                                     canvas.ScaleTop() + canvas.ScaleHeight()});
  }

  // With a window of 0 to 10 on an area of 100 to 300, x = 2.5 lands at 100 + 200 * 2.5 / 10 =
  // 150.
  double X(double x) const { return a_.Left + (a_.Right - a_.Left) * (x - s_.Left) / (s_.Right - s_.Left); }
  double Y(double y) const { return a_.Top + (a_.Bottom - a_.Top) * (s_.Top - y) / (s_.Top - s_.Bottom); }
  double R(double r) const { return r * (a_.Right - a_.Left) / (s_.Right - s_.Left); }

  void Draw(const PictureRecord& r) {
    const auto& v = r.Values;
    switch (r.Kind) {
      case PictureRecordKind::Scale:
        return;
      case PictureRecordKind::FontSize: {
        // A size of 0 or below keeps the font of the texts before.
        const double size = v[0] * o_.FontScale;
        // The record's own size is tested as well, since a negative FontScale would turn a
        // negative size positive.
        if (v[0] > 0 && std::isfinite(size) && size > 0) c_.SetFontSize(size);
        return;
      }
      case PictureRecordKind::PenColor:
        Colour(PenColorToRgb(Whole(v[0])));
        return;
      case PictureRecordKind::RgbColor:
        Colour(RGB(Component(v[0]), Component(v[1]), Component(v[2])));
        return;
      case PictureRecordKind::PenWidth:
        // A width of 1 at a PenScale of 0.3 rounds to 0 and is raised to 1.
        c_.SetDrawWidth(std::max(1, Whole(v[0] * o_.PenScale)));
        return;
      case PictureRecordKind::Line:
        c_.Line(X(v[0]), Y(v[1]), X(v[2]), Y(v[3]), colour_);
        return;
      case PictureRecordKind::Circle:
        c_.Circle(X(v[0]), Y(v[1]), R(v[2]), colour_);
        return;
      case PictureRecordKind::Point:
        c_.PSet(X(v[0]), Y(v[1]), colour_);
        return;
      case PictureRecordKind::Arc:
        // Chord ends are mapped in x and y separately, so an arc stretches with the area, while a
        // circle follows the horizontal scale alone.
        for (const PictureChord& k : ArcChords(r)) c_.Line(X(k.X1), Y(k.Y1), X(k.X2), Y(k.Y2), colour_);
        return;
      case PictureRecordKind::Text:
        c_.SetForeColor(colour_);
        c_.SetCurrentX(X(v[0]));
        c_.SetCurrentY(Y(v[1]));
        c_.Print(r.Text);
        return;
    }
  }

 private:
  // Only exact white is kept; (254, 254, 254) already turns black.
  void Colour(VbColor c) { colour_ = o_.Monochrome && c != kWhite ? kBlack : c; }

  platform::Canvas& c_;
  const PictureReplayOptions& o_;
  PictureScale s_;
  PictureArea a_;
  VbColor colour_ = kBlack;
};

}  // namespace

void ReplayReportPicture(const ReportPicture& picture, platform::Canvas& canvas, const PictureReplayOptions& options) {
  const PictureScale s = ScaleOf(picture);
  // X, Y and R divide by these spans; the negated test also refuses NaN.
  if (!(s.Right > s.Left && s.Top > s.Bottom)) throw std::invalid_argument("the report picture's view window is empty");
  Replay replay(canvas, s, options);
  // Clears what earlier drawing left in the pen; the font size is not reset, so texts before any
  // FONTSIZE use the canvas's own.
  canvas.SetDrawWidth(1);
  canvas.SetForeColor(kBlack);
  for (const PictureRecord& r : picture.Records) replay.Draw(r);
}

}  // namespace report
