#pragma once
// The mass and attention-flag grid GridMassFlag as its row editor sees it:
// the mass box TxtMass over column 4 and the flag list ComboFlag over
// column 5, the node number in column 0 as the key. Masses and flags are
// fields of the nodes, not of a load pattern: every pattern turns the
// masses into loads, so a change makes all patterns stale. Enter on the
// last row goes back to row 1.

#include <string>
#include <string_view>

#include "frame/input/row_editor.h"

namespace frame {

struct FrameModel;

class MassFlagRows : public GridRows {
 public:
  static constexpr int kMassField = 0, kFlagField = 1;

  explicit MassFlagRows(FrameModel& model);

  int KeyColumn() const override;
  const std::vector<EditorField>& Fields() const override;
  int RecordCount() const override;
  // The mass as its plain decimal text (in the mass unit shown), the flag
  // as it is stored.
  std::string FieldText(int key, int field) const override;
  bool Store(int key, int field, std::string_view text) override;
  void WriteRow(int key, platform::FlexGridModel& grid, int row) const override;

 private:
  FrameModel& model_;
};

}  // namespace frame
