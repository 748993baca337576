#pragma once
// The input grids of the beam window without the window (DspGridNode):
// every grid rewritten from the model, the base-point texts, the node
// count, the largest loads that scale the picture's arrows and the integer
// widths of the number columns. The refill reads the model only: numbers
// are formatted from copies, so that showing a value never changes it (a
// value too small for its format still holds what was typed). The row
// writers are public so that a row editor rewrites the row it leaves as
// the design words it.
//
// The grids have no fixed rows: row r shows record r + 1.
//   GridNode    0 number (with the attention flag before it while flags are
//               shown), 1 X, 2 support kind, 3 spring constant (springs
//               only), 4 mass, 5 attention flag
//   GridLoad    0 number as GridNode, 1 point load, 2 moment
//   GridLoadTD  0 number, 1 start node, 2 end node, 3 start value, 4 end value
//   GridElem    0 start node, 1 end node, 2 material of the span
//   GridMvNode  0 "m" + number, 1 base point, 2 distance, 3 X, 4 support
//               kind, 5 spring constant (springs only), 6 point load,
//               7 moment, 8 mass
//   GridZairyo  one fixed column of captions, column j material j; rows
//               0 number, 1 section name, 2 size, 3 orientation, 4 area,
//               5 second moment, 6 section modulus (2 to 6 empty without
//               an area)

#include <array>
#include <cstdint>
#include <string>

#include "beam/document/beam_model.h"
#include "beam/document/beam_session.h"
#include "beam/input/number_columns.h"
#include "platform/core/flex_grid_model.h"

namespace beam {

inline constexpr int kNodeGridCols = 6;
inline constexpr int kLoadGridCols = 3;
inline constexpr int kTrapGridCols = 5;
inline constexpr int kElemGridCols = 3;
inline constexpr int kMoveGridCols = 9;
inline constexpr int kMaterialGridRows = 7;

// What the refill takes from the settings.
struct RefillSettings {
  std::int16_t SigDigits = 4;  // the calculation settings' significant digits (0: automatic)
  bool ShowFlags = false;      // the picture shows attention flags
  double ForceFactor = 9.80665;
  int SectionUnit = 0;  // 0 mm, 1 cm, 2 m
  std::int16_t SectionSigDigits = 4;
  std::int16_t SectionExpForm = 0;
  bool ShowShearArea = false;  // the shear stresses use the shear area
};
RefillSettings RefillSettingsOf(const BeamModel& model, const BeamSession& session);

struct InputGridModels {
  platform::FlexGridModel* Node = nullptr;
  platform::FlexGridModel* Load = nullptr;
  platform::FlexGridModel* Trap = nullptr;
  platform::FlexGridModel* Elem = nullptr;
  platform::FlexGridModel* Move = nullptr;
  platform::FlexGridModel* Material = nullptr;
};

// What the refill writes outside the grids.
struct RefillTexts {
  std::string NodeCount;                    // LblNodeCnt
  std::array<std::string, 10> BaseX;        // TxtMvBaseX(0..9): plain number texts
  std::string PatternName;                  // TxtPLoadName
  double PointLoadMax = 0, MomentLoadMax = 0, DistLoadMax = 0;
  IntWidthTable Widths{};
  bool operator==(const RefillTexts&) const = default;
};

// Rewrites every grid given (a null grid is left out) and returns the
// texts. The grids take as many rows as the records they show and at least
// their columns; the material grid its rows and 201 columns.
RefillTexts DspGridNode(const BeamModel& model, const RefillSettings& settings, const InputGridModels& grids);

// A span whose material number is 0 takes material 1 (the element grid
// offers 1 to 200); true when a span changed.
bool NormaliseSpanMaterials(BeamModel& model);

// The rows as the refill writes them (refill) or as a row editor leaves
// them (the numbers in the significant-digit form).
void WriteNodeRow(const BeamModel& model, int node, const RefillSettings& settings, bool refill,
                  platform::FlexGridModel& grid, int row);
void WritePointLoadRow(const BeamModel& model, int node, const RefillSettings& settings, bool refill,
                       platform::FlexGridModel& grid, int row);
void WriteTrapRow(const BeamLoadSet& loads, int entry, const RefillSettings& settings, bool refill,
                  platform::FlexGridModel& grid, int row);
void WriteElemRow(const BeamModel& model, int span, platform::FlexGridModel& grid, int row);
void WriteMoveRow(const BeamModel& model, int condition, const RefillSettings& settings, bool refill,
                  platform::FlexGridModel& grid, int row);
// Column j of the material grid, and its captions (column 0).
void WriteMaterialColumn(const BeamModel& model, int material, const RefillSettings& settings,
                         platform::FlexGridModel& grid);
void WriteMaterialCaptions(const RefillSettings& settings, platform::FlexGridModel& grid);

// The number column text of a node (its attention flag before its number
// while flags are shown).
std::string NodeLabel(const BeamNode& node, int number, bool showFlags);
// "m" + the condition's number.
std::string MoveLabel(int condition);

}  // namespace beam
