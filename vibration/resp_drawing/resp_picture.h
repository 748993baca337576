#pragma once
// The response program's picture through a Canvas, without a window: the
// structure handed over fitted into the picture in parallel projection, its
// layers in a fixed order (axis triad, attention flags, node dots and
// numbers, joint labels; support symbols; members; point, uniform, moment
// and trapezoidal loads; mass points; element and material numbers; member
// axes; section outlines), and after a calculation the displaced shape of
// the analysis model at the chosen output step, coloured by axial force,
// with the time label.
//
// The pass returns the geometry it drew with (projection, node positions,
// fit, base unit, window, joint labels), which the mouse, the animation,
// the film and the report picture reuse and the tests read.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/drawing/projection.h"
#include "common/drawing/view_window.h"
#include "common/report/report_picture_canvas.h"
#include "platform/core/canvas.h"
#include "vibration/drawing/vib_picture_layers.h"
#include "vibration/drawing/vib_section_outlines.h"
#include "vibration/drawing/vib_view_control.h"
#include "vibration/exchange/vib_struct_tables.h"
#include "vibration/resp_model/vib_analysis_model.h"

namespace vibration {

// What the picture shows; sizes and colours keep the texts of their boxes,
// read by their leading numbers.
struct RespPictureOptions {
  bool NodeNumbers = true, ElemNumbers = false, MatNumbers = false;
  bool PointLoads = true, DistLoads = true, MomentLoads = true;
  int TriadCorner = 1;  // 0 none, 1 bottom right, 2 bottom left, 3 top left, 4 top right
  bool MemberAxes = false, StrongAxisThick = false;
  int MemberColouring = 0;  // 0 plain, 1 faint, 2 the materials' colours
  bool NodeDots = true;
  std::string NodeDotSize = "5";
  bool AutoNodeNumbers = true;
  int FontSetting = 0;  // −6..5 (24 .. 6 points)
  std::string SupportSize = "5", LoadSize = "5", TriadSize = "5", AxisSize = "5";
  bool KeepSupportsBelow = false;
  bool Flags = true;
  std::string FlagSize = "5";
  std::array<std::string, 3> FlagColour{"255", "0", "0"};
  bool Masses = true;
  std::string MassSize = "5";
  std::array<std::string, 3> MassColour{"255", "0", "255"};
  int SectionDisplay = 1;  // 0 hidden, 1 automatic scale, 2 no scale
  std::string SectionSize = "5";
  std::array<std::string, 3> SectionColour{"120", "120", "120"};
  std::string DeformSize = "5";
  bool MaxElemThick = false;
  bool AxialColours = false;
  // The copy the report replays from the supports on (its first layers
  // the report writes itself), which differs from the screen's: labels of
  // the font setting 2 in 8 points (9 on screen), every load symbol at the
  // size of the largest of its kind, no trapezoidal loads, the mass dots
  // one narrower than their size (three wider on screen); and, told the
  // records it draws into: every text 2·U high, mass dots one narrower
  // than their size as they are (not made whole), members with a material
  // in grey also when coloured by material, member axes 2 wide, the
  // displaced shape whenever the run had a displacement (without the ring
  // of the chosen node) and the time label also at step 0.
  bool ReportCopy = false;
  report::ReportPictureCanvas* Records = nullptr;
};

// The load type of the run: static, dynamic, or none (no load drawn).
inline constexpr int kLoadStatic = 0, kLoadDynamic = 1, kLoadNone = 2;

// The response at one output step, as the result tables give it: the
// translations of the analysis nodes and the first-end axial force of the
// analysis elements at the step, and the extremes over the whole run.
struct RespStepShape {
  const VibAnalysisModel* Model = nullptr;
  std::function<std::array<double, 3>(int node)> Disp;
  std::function<double(int elem)> AxialForce;
  double DMax = 0;             // the largest resultant translation of the run
  double NMax = 0, NMin = 0;   // the extremes of the first-end axial force (NMax ≥ 0 ≥ NMin)
  int MaxElem = 0, MaxNode = 0;  // the element and node of the chosen maximum (0: none)
};

struct RespPictureInput {
  int LoadType = kLoadDynamic;
  bool ResultsPresent = false;
  bool ResultTabShown = false;
  int Step = 0;       // the output step shown (0: none)
  double Time = 0;    // its time in seconds
  std::int16_t SigDigits = 4;
  // The node masses drawn: the calculation's when it had one per node, else
  // those handed over.
  std::function<double(int node)> MassOf;
  const RespStepShape* Shape = nullptr;
  const picture::VibOutlines* Outlines = nullptr;
};

struct RespPictureGeometry {
  bool Drawn = false;  // false: fewer than two nodes or all on one point (only cleared)
  drawing::ViewTerms Terms;
  std::vector<drawing::PicturePoint> NodePic;  // input nodes [1..N]
  double CentreX = 0, CentreY = 0, Half = 0, Unit = 0;
  drawing::ViewWindow Window;
  double Zoom = 1;
  picture::JointLabels Joints;
  double MaxPointLoad = 0, MaxMomentLoad = 0, MaxDistLoad = 0;
  double DeformFactor = 0;  // the deformation size the shape was drawn with
  // The displaced analysis nodes [1..n] and the elements drawn, empty
  // without a shape.
  std::vector<drawing::PicturePoint> ShapePic;
  std::vector<int> ShapeElems;
};

// The display ratio of a load against the largest of its kind: c = v / max
// (1 when max is not above 0); |c| above 0.5 as it is, else 0.8·|c| + 0.1,
// with the sign of c (a value of 0 gives +0.1).
double CalcDspRatio(double value, double maximum);

// The axial-force colour of an element: from yellow-green to red at NMax in
// tension, from RGB(0, 255, 100) to blue at NMin in compression, green for
// no force (or an extreme not beyond 1e-8).
platform::VbColor AxialForceColour(double n, double nMax, double nMin);

// The time label: "時間" + the time in significant digits + "(sec)".
std::string TimeLabel(double seconds, std::int16_t sigDigits);

// The displaced picture point of an analysis node: its coordinates in the
// structure's length unit plus the translation × deformation · unit / DMax.
drawing::PicturePoint DisplacedPoint(const drawing::ViewTerms& terms, const VibAnalysisModel& m, int node,
                                     const std::array<double, 3>& d, double dMax, double deform, double unit);

// Whether an analysis element is drawn in a displaced shape: every member's
// segments (the joints' links are left out), those without a material only
// where withoutMaterial says.
bool DrawnInShape(const AnalysisElem& e, bool withoutMaterial);

// Draws the whole picture.
RespPictureGeometry DrawRespPicture(platform::Canvas& pic, const VibStructTables& s, const RespPictureInput& in,
                                    const RespPictureOptions& o, const picture::VibView& view);

}  // namespace vibration
