#pragma once
// What the bulk generators keep between their runs for the rest of the
// program run: the conditions last confirmed in the structure wizard, the
// grid-plane copy and move settings, and the highlights their dialogs ask
// the model picture to draw while they are open. Texts hold what the user
// typed; the builders take their leading numbers.

#include <array>
#include <cstdint>
#include <string>

namespace frame {

// The structure wizard's conditions. Index 0, 1, 2 of the axis fields is X,
// Y, Z; of the diagonal fields the XY, XZ and YZ plane.
struct WizardParams {
  std::array<std::string, 3> Pit{"0", "0", "0"};   // pitch of the node levels
  std::array<std::string, 3> Step{"1", "1", "1"};  // number of node levels
  std::array<std::int16_t, 3> ElemGen{1, 1, 1};     // members along the axis
  std::int16_t ElemZ = 0;    // no X, Y members or XY diagonals on the first Z level
  std::int16_t SupType = 1;  // the first Z level fully fixed
  std::int16_t LoadSet = 1;  // every load, mass and attention flag cleared
  std::array<std::string, 3> ZaiNo{"1", "2", "3"};
  std::array<std::string, 3> ZaiRA{"0", "0", "0"};
  std::array<std::string, 3> ZaiMeisho{"Ｘ軸方向", "Ｙ軸方向", "Ｚ軸方向"};
  std::array<std::int16_t, 3> BrElemGen{0, 0, 0};
  std::array<std::string, 3> BrZaiNo{"4", "5", "6"};
  std::array<std::string, 3> BrZaiRA{"0", "0", "0"};
  std::array<std::string, 3> BrZaiMeisho{"ＸＹ対角", "ＸＺ対角", "ＹＺ対角"};
  std::int16_t BrElem = 0;  // diagonals on the outer faces only
  std::array<std::string, 3> Kijun{"0", "0", "0"};  // position of the first node
  bool operator==(const WizardParams&) const = default;
};

// The grid-plane copy. Side: 0 the X-Z plane (copies along Y), 1 the Y-Z
// plane (along X), 2 the X-Y plane (along Z).
struct GridCopyParams {
  std::int16_t BaseNodeIndex = 0;  // base node - 1
  std::int16_t Side = 0;
  std::string SpanText;            // span of the copy being built
  std::int16_t NoSupports = 0;
  std::int16_t NoLoads = 0;
  std::int16_t MakeMembers = 0;    // members between each node and its copy
  std::int16_t MemberMat = 0;
  std::string MemberAngle;
  std::int16_t SkipLowest = 0;     // no such member at the plane's lowest Z
  std::int16_t PositionMode = 0;   // 0 spans between planes, 1 distances from the base plane
  std::array<std::string, 6> Spans;  // span of copy k + 1 from the plane before it
  std::int16_t CountIndex = 0;     // copies - 1
};

struct GridMoveParams {
  std::int16_t BaseNodeIndex = 0;
  std::int16_t Side = 0;
  std::string DistX, DistY, DistZ;
};

struct GeneratorState {
  WizardParams Wizard;
  bool WizardLoaded = false;  // the wizard has filled Wizard once this run
  GridCopyParams GridCopy;
  GridMoveParams GridMove;
  // The grid plane through node NodeIndex + 1 on side GridCopy.Side, drawn
  // over the members while a grid-plane dialog asks for it.
  std::int16_t PlaneHighlightOn = 0;
  std::int16_t PlaneHighlightNode = 0;
  // The member a node is being inserted on (0 none) and where the node
  // would go.
  std::int16_t HighlightElem = 0;
  std::array<double, 3> InsertPreviewPos{};
  // The lattice corners chosen so far (1..4), marked in the picture while
  // LatticePickMode is above 0: -1 off, 0 off after a confirmed lattice,
  // 1 to 4 the corner the next click on the picture takes, 5 all four
  // picked or chosen in the lattice dialog.
  std::int16_t LatticePickMode = -1;
  std::array<std::int16_t, 5> LatticeCorner{};
  // The grade list entry chosen for the last lattice.
  std::int16_t LatticeGradeIndex = 0;
};

}  // namespace frame
