#pragma once
// Adding the structure of another data file (or of the display group) to
// the model: the structure is read into tables of its own, in the model's
// units, placed by a base node onto a node or a point, turned about the
// vertical axis or mirrored, and merged: nodes at an existing node's point
// may become that node, nodes on an existing member cut it, members that
// would repeat existing ones are dropped. The merge works on a copy and
// refuses without changing the model.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "frame/document/frame_model.h"
#include "frame/document/model_tables.h"

namespace frame {

// The structure read for adding, with its lengths, moduli, strengths and
// loads in the units of the model it is added to. Its members all join two
// different nodes it has.
struct AddStructure {
  std::string SourceFolder;
  std::string SourceFileName;
  ModelTables Model;
  // Material numbers its members use, in the order they first appear.
  std::vector<int> UsedMat;
  // Largest |GX|, |GY|, |GZ| of its patterns (scales the preview's marks).
  double MaxAccel = 0;
};

// How the structure goes into the model.
struct AddPlacement {
  int PlaceMode = 0;   // 0 onto existing node TargetNode, 1 at Target
  int TargetNode = 1;
  std::array<double, 3> Target{};
  int BaseNode = 1;    // node of the added structure placed there
  int MatOffset = 0;   // added to every material number
  bool MergeNodes = true;    // nodes at an existing node's point become it
  bool KeepLoads = false;    // loads come along
  bool KeepSupports = false; // support kinds come along (else free)
  double RotSum = 0;         // turn applied so far, degrees in (-360, 360)
};

// A refusal: message and the title of its box.
struct AddRefusal {
  std::string Text;
  std::string Title;
};

// Reads the structure of a data file of versions 7 to 12 (space or plane)
// and converts it to the units of `into`. Throws (textfile::FileError or
// std::runtime_error) when the file cannot be read completely.
AddStructure ReadStructureForAddition(const FrameModel& into, const std::string& folder, const std::string& fileName);

// The display group of the model (every item when no group is active) as a
// structure for adding: members whose two nodes are in it.
AddStructure StructureFromDisplayGroup(const ModelTables& model, bool groupActive,
                                       const std::vector<std::int16_t>& nodeInGroup,
                                       const std::vector<std::int16_t>& elemInGroup);

// The size checks after a read: refused when the model and the structure
// together would not stay below the table bounds.
std::optional<AddRefusal> AddSizeRefusal(const ModelTables& model, const AddStructure& add);

// Turns the nodes about the vertical axis through node 1 by theta degrees
// and adds theta to rotSum (kept within (-360, 360)).
void RotateAddStructure(AddStructure& add, double theta, double& rotSum);
// Mirrors about the X-Z plane (index 0: Y changes sign) or the Y-Z plane
// (index 1: X changes sign).
void MirrorAddStructure(AddStructure& add, int index);

// The checks of the placement that leave the dialog open.
std::optional<AddRefusal> AddPlacementRefusal(const ModelTables& model, const AddStructure& add,
                                              const AddPlacement& placement);

// Merges the placed structure into the model. Refused, with the model
// unchanged, for a placement refused above or when the result would pass a
// table bound.
std::optional<AddRefusal> MergeAddedStructure(ModelTables& model, const AddStructure& add,
                                              const AddPlacement& placement);

}  // namespace frame
