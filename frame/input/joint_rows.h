#pragma once
// The joint grid GridSetugou as its row editor sees it: three lists over
// columns 2 to 4, ComboSetugou(0) the position constraint, ComboSetugou(1)
// the rotation constraint and ComboSetugou(2) the reference frame, the joint
// number in key column 5. The reference-frame list is built for each joint
// from the members that touch it, so a joint can take only the axes of a
// member that exists and meets it: a stored reference to any other member
// is replaced by the global axes when the row opens, as one recorded edit.
// The editor always opens on the position-constraint list; its undo entries
// name the grid row, which the undo replay opens. Joints are never added
// here.

#include <string>
#include <vector>

#include "frame/document/model_tables.h"
#include "frame/input/row_editor.h"

namespace frame {

struct FrameModel;

class JointRows : public GridRows {
 public:
  static constexpr int kPositionField = 0, kRotationField = 1, kReferenceField = 2;

  explicit JointRows(FrameModel& model);

  int KeyColumn() const override;
  const std::vector<EditorField>& Fields() const override;
  int RecordCount() const override;
  std::string FieldText(int key, int field) const override;
  // A list's text goes in only when the list offers it: a list that shows
  // no item changes nothing.
  bool Store(int key, int field, std::string_view text) override;
  void WriteRow(int key, platform::FlexGridModel& grid, int row) const override;

  std::optional<std::vector<std::string>> ListItems(int key, int field) const override;
  int FocusField(int col) const override;
  std::vector<std::pair<int, std::string>> OpeningEdits(int key) const override;

 private:
  FrameModel& model_;
};

// The reference frames joint may take: "全体座標", then "部材座標:" and the
// number of every member with an end exactly where one of the joint's two
// nodes lies, in ascending member number.
std::vector<std::string> JointReferenceFrames(const ModelTables& model, int joint);

}  // namespace frame
