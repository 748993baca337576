#pragma once
// The beam picture (DspPicBolk) through a Canvas: the picture cleared and
// fitted to the beam, then the passes in their fixed order, later ones over
// earlier ones: the background grid, the spans, the attention flags, the
// node numbers, the material numbers, the fixed supports, node by node the
// pinned support or spring with the point load and the moment, the
// distributed loads, the moving conditions' numbers, supports and loads,
// the section figures, the masses, the load pattern's name, and while the
// pattern's results are shown the deflection, moment and shear diagrams
// with their labels, the reactions and the calculation's precision. The
// picture reads the model, the image settings and the view; it changes
// none of them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "beam/document/beam_last_run_settings.h"
#include "beam/document/beam_model.h"
#include "beam/document/beam_settings.h"
#include "beam/drawing/picture_frame.h"
#include "beam/drawing/section_figures.h"
#include "beam/results/result_table.h"
#include "platform/core/canvas.h"
#include "platform/core/color.h"

namespace beam {

inline constexpr std::size_t kReportPens = 10;

// The report picture's pen and font records. The report's passes write
// them where they set their pens, whether or not anything is drawn after
// them; the canvas they draw into writes none of its own.
class ReportPenRecords {
 public:
  virtual ~ReportPenRecords() = default;
  virtual void PenColor(double number) = 0;  // a number of the report's colour table
  virtual void RgbColor(double red, double green, double blue) = 0;
  virtual void PenWidth(double width) = 0;
  virtual void FontSize(double points) = 0;
  // The size every TEXT record carries, in picture units.
  virtual void TextSize(double size) = 0;
};

struct BeamReportPens {
  // The colour numbers of the drawing files' layers, as the values of
  // their texts: the beam, the supports, the point loads, the moments, the
  // distributed loads, the deflection, moment and shear diagrams, the node
  // numbers (of the moving conditions too) and the material numbers.
  std::array<double, kReportPens> Layers{};
  ReportPenRecords* Records = nullptr;  // where they go; never null
};

// What the picture reads besides the model and the image settings.
struct BeamPictureInput {
  const BeamModel* Model = nullptr;
  const BeamImgSettings* Img = nullptr;
  BeamSizeSettings Grid;
  bool ColourByMaterial = false;  // " 部材別 色分表示" of the material page
  double PanX = 0, Zoom = 1;
  double BottomExtra = 0;  // the bitmap outputs' margin below the beam
  int CurrentTab = 0;      // TabMain's page: 0 nodes, 1 materials, 2 loads, 3 moving conditions, 4 results
  int EditedElement = 0;   // the span whose row the element grid edits (highlighted on page 1)
  int EditedNode = 0;      // the node whose X box is open (0 none)
  int EditedMoveNode = 0;  // the moving condition whose position box is open (0 none)
  // The entry of the load-pattern list that belongs to the current pattern.
  std::string PatternCaption;
  bool ResultShown = false;
  // The result table of the current pattern (its reactions and largest
  // reaction); needed while results are shown.
  const ResultTable* Results = nullptr;
  // The figures as last read, sized here for the view; none draws none.
  SectionFigureTable* Figures = nullptr;
  BeamClcSettings Accuracy;  // its name and divisions head the precision caption
  std::int16_t SigDigits = 4;  // of the maxima labels beside the picture (FormatSig)
  // The report's picture: its own pen and font records (the colour
  // numbers of the drawing files' layers in place of the screen's colours),
  // and the passes in the report's order: no grid or edit highlights,
  // every support before the point loads and every point load before the
  // moments (of the nodes, then of the moving conditions), and after the
  // diagrams the pattern's name and the precision before the reactions;
  // its font sizes the report's, smaller than the screen's (9 points at
  // font level 0, the pattern's name 8 and the precision 6).
  std::optional<BeamReportPens> ReportPens;
};

// The form's labels the picture fills while results are shown.
struct BeamPictureLabels {
  std::string LblYMax, LblYMaxPos;    // largest deflection and its X
  std::string LblMMax, LblMMaxPos;    // largest moment
  std::string LblMOMax, LblMOMaxPos;  // largest bending stress
  std::string LblMSafeMin, LblMSafeMinPos;  // smallest bending safety factor
  std::string LblJuryo;                     // the beam's total weight
  bool operator==(const BeamPictureLabels&) const = default;
};

struct BeamPictureOutcome {
  // The mapping the picture was drawn in; none when nothing was drawn.
  std::optional<PictureFrame> Frame;
  // LblZentyo, the beam's length: empty for a beam of no length, none when
  // the beam has fewer than two nodes (the caption stays).
  std::optional<std::string> TotalLength;
  // Set while results were drawn.
  std::optional<BeamPictureLabels> Labels;
  // The largest deflection of the pattern, and the deflection scale when
  // the curve was drawn: the animation and the film read them.
  std::optional<double> MaxDisp;
  std::optional<double> DeflScale;
  // The kinds of the window's texts that found no clear place and were
  // left out ("Sf", "Rf", "節点番号", ...); the picture names them too.
  std::vector<std::string> LeftOut;
};

// The largest absolute loads of the current pattern's working copy: point
// loads, moments, trapezoid ordinates.
struct LoadMaxima {
  double Point = 0, Moment = 0, Distributed = 0;
};
LoadMaxima LoadMaximaOf(const BeamModel& model);

// The whole picture into pic.
BeamPictureOutcome DrawBeamPicture(platform::Canvas& pic, const BeamPictureInput& in);

// The node-number row's heights (where the first row of labels stands).
double NodeRowY(double zoom, int fontLevel, bool withMoveNodes);

}  // namespace beam
