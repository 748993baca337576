#pragma once
// The right-click bulk edit of the node, member, load and mass grids, from
// the window's side: the grid's row editor is closed, the dialog is handed
// the values the grid shows, and a confirmed answer is written into every
// record the grid shows as one undo step, after which the stale results
// are dropped, the grids refilled and the picture redrawn.
//
// The dialogs themselves are the window's: until it installs them
// (SetBulkEditDialogs) a right click only closes the row editor.

#include <array>
#include <optional>
#include <string>

#include "frame/input/bulk_edit.h"

namespace platform {
class FlexGridModel;
}  // namespace platform

namespace frame {

class InputHost;
struct FrameDoc;

struct NodeBulkAnswer {
  std::string SupportKind = kNoChange;
  std::array<std::string, 3> Xyz;  // empty: left as it is
};
struct ElemBulkAnswer {
  std::string Material, Angle;  // empty: left as it is
};
struct MassFlagBulkAnswer {
  std::string Mass;
  std::string Flag = kNoChange;
};

// The bulk-edit dialogs; none answers Cancel.
class BulkEditDialogs {
 public:
  virtual ~BulkEditDialogs() = default;
  // X, Y, Z common to all nodes shown (empty where they differ).
  virtual std::optional<NodeBulkAnswer> SelectNodeMod(const std::array<std::string, 3>& commonXyz) = 0;
  // The angle common to all members shown, and the note on the rows.
  virtual std::optional<ElemBulkAnswer> SelectElemMod(const std::string& commonAngle, const std::string& note) = 0;
  // The load kind, the prefill row's three values and the unit caption.
  virtual std::optional<std::array<std::string, 3>> SelectLoadMod(BulkLoad kind,
                                                                  const std::array<std::string, 3>& values,
                                                                  const std::string& unitCaption) = 0;
  // The mass unit ("(kg)" or "(N)") and the prefill row's mass.
  virtual std::optional<MassFlagBulkAnswer> SelectMassFlagMod(const std::string& massUnit,
                                                              const std::string& mass) = 0;
};

// The tip of the grids that have a bulk edit.
inline constexpr char kBulkEditTip[] = "左クリックでデータ入力ボックスを表示、右クリックで一括修正ダイアログ表示";

// The dialogs the right clicks use; nullptr (the start) for none.
void SetBulkEditDialogs(BulkEditDialogs* dialogs);
BulkEditDialogs* CurrentBulkEditDialogs();

// The bulk edits of the grids, run by a right click after the grid's row
// editor has been closed. prefillRow: the row that was being edited, or the
// first data row.
void BulkEditNodes(FrameDoc& doc, InputHost& host);
void BulkEditMembers(FrameDoc& doc, InputHost& host);
void BulkEditLoads(FrameDoc& doc, InputHost& host, BulkLoad kind, int prefillRow, const std::string& unitCaption);
void BulkEditMassFlags(FrameDoc& doc, InputHost& host, int prefillRow);

}  // namespace frame
