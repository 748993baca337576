#pragma once
// The layers of the structure that both vibration pictures draw alike,
// through a Canvas at the picture positions of the input nodes: the axis
// triad, the attention flags, node dots and numbers, the joints' labels,
// the support symbols of the suite, the members as handed over, the mass
// points, element and material numbers, and the members' local axes. The
// response picture, the mode picture, their films and report pictures call
// them with their own sizes.

#include <array>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/drawing/projection.h"
#include "common/drawing/support_symbols.h"
#include "platform/core/canvas.h"
#include "vibration/exchange/vib_struct_tables.h"

namespace vibration::picture {

using drawing::PicturePoint;

// The leading number of a settings text rounded to an integer (halves to
// even) within the range of an int, 0 for none and for one beyond a
// double's range, and a colour of three such texts, each held to 0..255.
int RoundedValue(const std::string& text);
// The same held within lo..hi, for a box without a bound of its own.
int RoundedValue(const std::string& text, int lo, int hi);
platform::VbColor ColourOfTexts(const std::array<std::string, 3>& rgb);
// A dot or mark size in pixels from a settings text, held within
// ±kMostMarkSize: no mark is drawn wider than a screen, and a pen of any
// size the text names stays a number the canvas can add to.
inline constexpr double kMostMarkSize = 1000;
double MarkSizeOfSetting(const std::string& text);

// The font size in points of a font-size setting −6..5 (24 .. 6 points);
// other settings: none.
std::optional<double> FontSizeOfSetting(int setting);

// The picture positions of the input nodes [1..N] under the view's terms.
std::vector<PicturePoint> ProjectNodes(const VibStructTables& s, const drawing::ViewTerms& terms);

// ---- Axis triad ---------------------------------------------------------

// The corner of the picture window the triad stands in: 1 bottom right, 2
// bottom left, 3 top left, 4 top right; none for any other corner.
std::optional<PicturePoint> TriadOrigin(const platform::Canvas& pic, int corner);
// The three arms from origin, each length long: Z red, X green, Y blue, each
// followed by its letter printed in the canvas's fore colour.
void DrawAxisTriad(platform::Canvas& pic, const drawing::ViewTerms& terms, const PicturePoint& origin,
                   double length);

// ---- Node labels --------------------------------------------------------

// The joints' labels at their first nodes: "12p13" for a pin joint, the
// mark otherMark (the mode picture "r", the response picture "r" for a
// rigid joint and a blank for any other) between the numbers; joints at
// one place join the first one's label ("12p13:14r15") and leave theirs
// empty. InJoint tells the nodes that belong to a joint.
struct JointLabels {
  std::vector<std::string> Label;  // [1..joint count]
  std::vector<bool> InJoint;       // [1..N]
};
// rigidMark stands for "剛接合", otherMark for any condition but a pin.
JointLabels MakeJointLabels(const VibStructTables& s, const std::string& rigidMark, const std::string& otherMark);

// A text printed with its top-left corner at (x, y): a white dot there sets
// the text position, as the pictures have always placed their labels.
void PrintAt(platform::Canvas& pic, double x, double y, const std::string& text);

struct NodeLabelStyle {
  bool Dots = true;
  int DotWidth = 5;
  platform::VbColor DotColour = platform::RGB(0, 0, 0);
  bool Numbers = true;
  bool AutoOffset = true;  // numbers of near nodes stacked upwards
  double Unit = 0, Zoom = 1;
  // The report's placement: the number's corner at (x + 0.8·Z·U,
  // y + 2·Z·U + 0.16·Z·U·k), whatever the font size, without its blank.
  bool ReportPlacement = false;
};

// The support symbols' style of a picture of base unit `unit`: the unit
// and the heavy pens by the size setting (held to 1 at least; pens 3 and 2
// from 4 on), the reversal above 3/4 of the fitted square's height.
drawing::SupportStyle PictureSupportStyle(double unit, const std::string& sizeText, double fitCentreY, double fitHalf,
                                          bool keepBelow, double zoom);

// The node labels' style of a picture: dots of the size setting, black
// with plain members and grey otherwise.
NodeLabelStyle PictureNodeLabels(bool dots, const std::string& dotSize, int memberColouring, bool numbers,
                                 bool autoOffset, double unit, double zoom);

// Node dots and numbers: a node of a joint gets no number of its own. The
// number's corner is (x − 0.3·Z·U, y + 0.3·Z·F·U + 0.16·Z·F·U·k), k the
// earlier nodes within 4·Z·U on both axes, F the font size.
void DrawNodeDotsAndNumbers(platform::Canvas& pic, const std::vector<PicturePoint>& nodePic,
                            const JointLabels& joints, const NodeLabelStyle& style);

// The joints' labels at their first nodes, at the corner of an unstacked
// node number (in the report's placement when asked); labelText gives what
// is printed for a label.
void DrawJointLabels(platform::Canvas& pic, const VibStructTables& s, const std::vector<PicturePoint>& nodePic,
                     const JointLabels& joints, double unit, double zoom,
                     const std::function<std::string(const std::string&)>& labelText, bool reportPlacement = false);

// The attention flags: for every node pen width 1 and the colour; at a node
// with an attention text a pole and a pennant in units f and the text at
// (x + 3f, y + labelRise·f): 6.5 on screen, 6 in the report's copy.
void DrawAttentionFlags(platform::Canvas& pic, const VibStructTables& s, const std::vector<PicturePoint>& nodePic,
                        double f, platform::VbColor colour, double labelRise = 6.5);

// ---- Supports and members -----------------------------------------------

// The symbol of every supported node in the suite's support symbols.
void DrawSupportSymbols(platform::Canvas& pic, const VibStructTables& s, const drawing::ViewTerms& terms,
                        const std::vector<PicturePoint>& nodePic, const drawing::SupportStyle& style);

// The colour of a member line by the member colouring (0 plain, 1 faint, 2
// the materials' colours); none for another colouring.
std::optional<platform::VbColor> MemberColour(const VibStructTables& s, int mat, int colouring);

// Every member whose end nodes are nodes, pen width 1, in its colour.
void DrawMemberLines(platform::Canvas& pic, const VibStructTables& s, const std::vector<PicturePoint>& nodePic,
                     int colouring);

// The mass points: a dot width wide in colour at every node whose mass is
// above 0; the pen width is 1 afterwards.
void DrawMassPoints(platform::Canvas& pic, const std::vector<PicturePoint>& nodePic,
                    const std::function<double(int node)>& massOf, int width, platform::VbColor colour);

// Element numbers (magenta, shifted a twentieth towards the end node) and
// material numbers (blue, towards the start node), at (x − 0.3·U,
// y + 0.3·Z·F·U), printed with a leading blank; black again after each. In
// the report's placement at (x + 0.3·Z·U, y + 2·Z·U) whatever the font
// size, without the blank.
void DrawMemberNumbers(platform::Canvas& pic, const VibStructTables& s, const std::vector<PicturePoint>& nodePic,
                       bool elemNumbers, bool matNumbers, double unit, double zoom, bool reportPlacement = false);

// The local axes of every member from its middle, length long; with
// strongThick the axis of the larger second moment 3 wide, the others 1.
void DrawMemberAxes(platform::Canvas& pic, const VibStructTables& s, const drawing::ViewTerms& terms,
                    const std::vector<PicturePoint>& nodePic, double length, bool strongThick);

}  // namespace vibration::picture
