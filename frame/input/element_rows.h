#pragma once
// The member grid GridZenk as its row editor sees it: the start-node,
// end-node and material lists ComboStNo, ComboEndNo, ComboZaiNo over
// columns 1 to 3 and the rotation-angle box TxtRotAng over column 4; the
// member number in column 0 is the key. Enter on the last row appends a
// member (the member add command).

#include <optional>
#include <string>
#include <string_view>

#include "frame/input/row_editor.h"

namespace frame {

struct FrameModel;
struct PickState;

class ElemRows : public GridRows {
 public:
  static constexpr int kStartField = 0, kEndField = 1, kMaterialField = 2, kAngleField = 3;
  // The largest magnitude of a rotation angle, in degrees.
  static constexpr double kMaxAngle = 360;

  // The picture's element pick mode decides when the material list edits.
  ElemRows(FrameModel& model, const PickState& pick);

  int KeyColumn() const override;
  const std::vector<EditorField>& Fields() const override;
  int RecordCount() const override;
  // The node and material numbers as whole numbers, the angle as its plain
  // decimal text.
  std::string FieldText(int key, int field) const override;
  // A list's text is stored as its numeric reading rounded to a whole
  // number (halves to the even one), the angle as its numeric reading.
  bool Store(int key, int field, std::string_view text) override;
  void WriteRow(int key, platform::FlexGridModel& grid, int row) const override;

  // A node number above 999 becomes "999", a material number above 200
  // "200", and either below 0 "0"; an angle beyond ±360 degrees becomes "0".
  std::optional<std::string> Corrected(int field, std::string_view text) const override;
  // While an element picture mode is active the material list chooses the
  // material of the members the picture adds: its changes wait for the row
  // to be left.
  bool EditsNow(int field) const override;
  LastRowEnter LastRow() const override { return LastRowEnter::Append; }

 private:
  FrameModel& model_;
  const PickState& pick_;
};

}  // namespace frame
