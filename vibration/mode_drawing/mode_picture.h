#pragma once
// The mode program's picture through a Canvas, without a window: the
// structure handed over (members, node dots and numbers, joint labels,
// masses, the support, spring and forced-displacement symbols, the global
// axes), and over it the chosen mode shape of the analysis model with its
// caption. The same pass draws the screen, a frame of the animation and a
// frame of the film; only the frame factor changes the shape.
//
// The pass returns the geometry it drew with (projection, node positions,
// the fit, the base unit, the window), which the mouse and the animation
// reuse and the tests read.

#include <array>
#include <string>
#include <vector>

#include "common/drawing/projection.h"
#include "common/drawing/view_window.h"
#include "common/report/report_picture_canvas.h"
#include "platform/core/canvas.h"
#include "vibration/drawing/vib_section_outlines.h"
#include "vibration/drawing/vib_view_control.h"
#include "vibration/exchange/vib_struct_tables.h"
#include "vibration/mode_engine/eigen_report.h"
#include "vibration/mode_model/mode_model.h"

namespace vibration::mode {

// What the picture shows; the size and colour entries keep the texts of
// their boxes, read by their leading number.
struct ModePictureOptions {
  bool NodeNumbers = true;
  bool ElemNumbers = false;
  bool MatNumbers = false;
  bool NodeDots = true;
  int GlobalAxes = 1;  // 0 hidden, 1 bottom right, 2 bottom left, 3 top left, 4 top right
  int MemberColours = 0;  // 0 plain, 1 pale, 2 the materials' colours
  int FontCode = 3;       // −6..5 (24 .. 6 points)
  bool KeepSupportsBelow = false;
  bool AutoNodeNumbers = true;  // numbers of near nodes stacked upwards
  bool MemberAxes = false, StrongAxisThick = false;
  int SectionShapes = 1;  // 0 hidden, 1 automatic scale, 2 no scale
  std::string MemberAxesSize = "5", SectionSize = "5";
  std::array<std::string, 3> SectionColour{"120", "120", "120"};
  std::string ModeSize = "5", AxesSize = "5", SupportSize = "5", NodeDotSize = "5", MassSize = "5";
  std::array<std::string, 3> ModeColour{"250", "0", "0"};
  std::array<std::string, 3> MassColour{"255", "0", "255"};
};

// The view: azimuth and elevation in degrees, pan and zoom.
using ModeView = picture::VibView;

// The mode shape over the structure: none while Modes is null or Mode is
// below 1. Sign −1 is the anti-phase; Factor the frame's share of the full
// deflection (1 for the still picture).
struct ModeShapeChoice {
  const ModeModel* Model = nullptr;
  const ModeResults* Modes = nullptr;
  int Mode = 0;
  int Sign = 1;
  double Factor = 1;
  // The masses the modes were computed with (kg, nodes 1.. at [0..]),
  // shown in place of the structure's own while a shape is; none or a list
  // of another length: the structure's.
  const std::vector<double>* AddedMasses = nullptr;
};

struct ModePictureGeometry {
  bool Drawn = false;  // false: fewer than two nodes or all on one point (the picture is only cleared)
  drawing::ViewTerms Terms;
  std::vector<drawing::PicturePoint> NodePic;  // input nodes [1..N]
  double Half = 0, Unit = 0;                   // fit half-size H and base unit U = 2H/100
  double CentreX = 0, CentreY = 0;
  drawing::ViewWindow Window;
  // The displaced analysis nodes [1..n] and the largest resultant
  // translation of the chosen mode; empty and 0 without a shape.
  std::vector<drawing::PicturePoint> ShapePic;
  double DMax = 0;
  std::vector<int> ShapeElems;  // the analysis elements drawn in the shape
};

// The caption of a mode: "振動モードNo" + number + " (" + frequency + "Hz)".
std::string ModeCaption(int mode, const std::string& frequencyText);

// The font size in points of a font code (−6..5); other codes: 8.
double ModePictureFontSize(int code);

// Draws the whole picture; caption is printed at the top left when a mode
// is shown (empty: none). The section outlines are drawn when given and
// the options show them.
//
// With records (pic itself, the report picture's canvas) the pass draws
// the report's copy by the report's own rules: labels 2 base units high at
// their report places, node dots 0.6 of their size wide, masses one less
// than their size (at least 1) and always those of the structure, the
// members in black and greys only (a colouring by material prints as the
// faint one), every member axis 2 wide, the font code 2 as 8 points and
// the mode shape at its size as it stands (0 draws it undeformed).
ModePictureGeometry DrawModePicture(platform::Canvas& pic, const VibStructTables& s, const ModeShapeChoice& shape,
                                    const ModePictureOptions& o, const ModeView& view, const std::string& caption,
                                    const picture::VibOutlines* outlines = nullptr,
                                    report::ReportPictureCanvas* records = nullptr);

}  // namespace vibration::mode
