/*
 * Serves the joint grid's row editor by reading and writing three text conditions straight in the
 * model's joint records, with the joint number as key. Fixed choices come from the layout tables,
 * while the reference frames are computed afresh from the members on each request. ListItems is
 * the common authority: Store accepts a text only if it is in that list, and OpeningEdits tests
 * the stored frame against the same computed list.
 */
#include "frame/input/joint_rows.h"

#include <algorithm>

#include "frame/document/frame_model.h"
#include "frame/document/member_compaction.h"
#include "frame/files/undo_kinds.h"
#include "frame/input/grid_layouts.h"
#include "frame/input/grid_refill.h"

namespace frame {
namespace {

// Undo kinds of the three lists.

template <std::size_t N>
std::vector<std::string> Items(const std::array<const char*, N>& names) {
  return std::vector<std::string>(names.begin(), names.end());
}

// Returns a reference into the record, so Store writes through it and FieldText reads through it.
// Any field other than position or rotation means the reference frame.
std::string& Condition(JointRecord& j, int field) {
  return field == JointRows::kPositionField   ? j.PositionConstraint
         : field == JointRows::kRotationField ? j.RotationConstraint
                                              : j.ReferenceFrame;
}

}  // namespace

// The global frame is put in first, so the list is never empty. With members 2 and 5 touching the
// joint it holds three entries: global, member 2, member 5.
std::vector<std::string> JointReferenceFrames(const ModelTables& model, int joint) {
  std::vector<std::string> frames = {kGlobalFrame};
  const JointRecord& j = model.Joints.Rec[joint];
  for (int e = 1; e <= model.Elems.Count; ++e) {
    if (MemberTouchesJoint(model, j, e)) frames.push_back(kMemberFramePrefix + std::to_string(e));
  }
  return frames;
}

JointRows::JointRows(FrameModel& model) : model_(model) {}

int JointRows::KeyColumn() const { return joint_col::kKey; }

const std::vector<EditorField>& JointRows::Fields() const {
  static const std::vector<EditorField> fields = {
      {joint_col::kPosition, KindNumber(UndoKind::JointPosition), kNoKeyFilter, nullptr},
      {joint_col::kRotation, KindNumber(UndoKind::JointRotation), kNoKeyFilter, nullptr},
      {joint_col::kReference, KindNumber(UndoKind::JointReference), kNoKeyFilter, nullptr},
  };
  return fields;
}

int JointRows::RecordCount() const { return model_.Model.Joints.Count; }

std::string JointRows::FieldText(int key, int field) const { return Condition(model_.Model.Joints.Rec[key], field); }

bool JointRows::Store(int key, int field, std::string_view text) {
  std::string& stored = Condition(model_.Model.Joints.Rec[key], field);
  if (stored == text) return false;
  // Each branch of ListItems returns a list, so the dereference is valid for any field.
  const std::vector<std::string> offered = *ListItems(key, field);
  if (std::find(offered.begin(), offered.end(), text) == offered.end()) return false;
  stored = std::string(text);
  return true;
}

void JointRows::WriteRow(int key, platform::FlexGridModel& grid, int row) const {
  WriteJointRow(model_.Model.Joints, key, grid, row);
}

std::optional<std::vector<std::string>> JointRows::ListItems(int key, int field) const {
  switch (field) {
    case kPositionField: return Items(PositionConstraints());
    case kRotationField: return Items(RotationConstraints());
    default: return JointReferenceFrames(model_.Model, key);
  }
}

int JointRows::FocusField(int) const { return kPositionField; }

// Changes nothing itself: it returns the edit for the caller to apply, or an empty list when the
// stored frame is still offered.
std::vector<std::pair<int, std::string>> JointRows::OpeningEdits(int key) const {
  const std::vector<std::string> frames = JointReferenceFrames(model_.Model, key);
  if (std::find(frames.begin(), frames.end(), model_.Model.Joints.Rec[key].ReferenceFrame) != frames.end()) return {};
  return {{kReferenceField, kGlobalFrame}};
}

}  // namespace frame
