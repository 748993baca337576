#pragma once
// The node grid GridSetten as its row editor sees it: the coordinate boxes
// TxtPos(0..2) over columns 1 to 3 and the support-kind list ComboSup over
// column 4, the node number in key column 5, the centre-of-gravity row that
// is never edited, and the plane rule of the plane build. Enter on the last
// row appends a node.

#include <array>
#include <optional>
#include <string>

#include "frame/document/model_tables.h"
#include "frame/input/row_editor.h"

namespace frame {

struct FrameModel;
struct FrameSettings;

class NodeRows : public GridRows {
 public:
  // Fields: the three coordinates, then the support kind.
  static constexpr int kSupportField = 3;

  // The node grid's flag column follows the picture's flag setting.
  NodeRows(FrameModel& model, const FrameSettings& settings);

  int KeyColumn() const override;
  const std::vector<EditorField>& Fields() const override;
  int RecordCount() const override;
  std::string FieldText(int key, int field) const override;
  bool Store(int key, int field, std::string_view text) override;
  void WriteRow(int key, platform::FlexGridModel& grid, int row) const override;

  bool Editable(const platform::FlexGridModel& grid, int row) const override;
  // The plane build shows the boxes of the axes in its plane only: none
  // while the plane is not chosen ("2D").
  bool FieldShown(int field) const override;
  // The plane rule: in the plane build, once its plane is chosen, the
  // coordinates of the axes outside the plane are 0. Before the plane is
  // chosen nothing is zeroed.
  bool Commit(int key) override;
  LastRowEnter LastRow() const override { return LastRowEnter::Append; }

 private:
  FrameModel& model_;
  const FrameSettings& settings_;
};

// The axes a plane build's chosen plane holds; none while the plane is not
// chosen or in the space build (which has no plane rule).
std::optional<std::array<bool, 3>> PlaneAxes(const std::string& framePlane);

// Appends node count + 1 at the given coordinates, support kind "自由",
// with every other field of its slot cleared: mass, flag, spring and
// column-base constants, forced displacements, and its point and moment
// loads in every pattern and in the working copy. Returns the new node's
// number, or none at the table bound.
std::optional<int> AppendNode(ModelTables& model, const std::array<double, 3>& xyz);

// Inserts a node before node k (1 to the node count): nodes k and above
// move up one place with everything held per node (coordinates, support,
// mass, flag, spring and column-base constants, forced-displacement texts,
// point and moment loads of every pattern and of the working copy, group
// membership), and every reference to them follows: member ends, joint
// nodes, trapezoid sets of every pattern and of the working copy, spring,
// column-base and forced-displacement entries. The new node k lies where
// the old node k lies, support "自由", with nothing else held. Returns false
// at the table bound or for a k outside the table, and then changes
// nothing.
bool InsertNode(ModelTables& model, std::array<std::int16_t, kMaxNodes + 1>& groupNodeIn, int k);


}  // namespace frame
