/*
 * Each bulk edit runs the same path: pick the grid, stop if no dialogs are installed or the grid
 * has no data rows, ask the dialog, then pass the answer to an Apply function through Rewrite.
 * Rewrite fixes the order of snapshot, change and follow-up. The four edits share one installed
 * dialog pointer and keep no state of their own between calls.
 */
#include "frame/ui/input/bulk_edit_entry.h"

#include "frame/document/frame_doc.h"
#include "frame/input/grid_layouts.h"
#include "frame/ui/input/input_host.h"
#include "frame/ui/input/model_rewrite.h"

namespace frame {
namespace {

// Not owned: nothing here deletes it, so whoever installs the dialogs must keep them alive until
// another pointer or nullptr is set.
BulkEditDialogs* dialogs_ = nullptr;

// Rows() counts the fixed rows too: with 1 fixed row, Rows() of 1 means there is nothing to edit.
bool HasDataRows(const platform::FlexGridModel& grid) { return grid.Rows() > grid.FixedRows(); }

// The snapshot, the change, and what follows every change of the model.
template <class Change>
void Rewrite(FrameDoc& doc, InputHost& host, const char* title, Change change) {
  // Without a snapshot the model stays untouched, so no change goes in that cannot be undone.
  if (!TakeUndoSnapshot(doc, title)) return;
  change();
  AfterModelRewrite(doc, host);
}

}  // namespace

void SetBulkEditDialogs(BulkEditDialogs* dialogs) { dialogs_ = dialogs; }
BulkEditDialogs* CurrentBulkEditDialogs() { return dialogs_; }

void BulkEditNodes(FrameDoc& doc, InputHost& host) {
  const platform::FlexGridModel& grid = doc.View.Grids.GridSetten;
  if (!dialogs_ || !HasDataRows(grid)) return;
  const std::optional<NodeBulkAnswer> a = dialogs_->SelectNodeMod(NodeBulkTexts(grid));
  if (!a) return;
  bool any = a->SupportKind != kNoChange;
  // Only an empty text means unchanged; "0" is a value and counts as a change.
  for (const std::string& t : a->Xyz) any = any || !t.empty();
  if (!any) return;  // nothing to change: no undo step either
  Rewrite(doc, host, "節点一括修正", [&] { ApplyNodeBulk(doc.Model.Model, grid, a->SupportKind, a->Xyz); });
}

void BulkEditMembers(FrameDoc& doc, InputHost& host) {
  platform::FlexGridModel& grid = doc.View.Grids.GridZenk;
  if (!dialogs_ || !HasDataRows(grid)) return;
  // Read before the dialog opens, so the note and the later change refer to the same rows.
  const int row = grid.Row(), rowSel = grid.RowSel();
  const std::optional<ElemBulkAnswer> a = dialogs_->SelectElemMod(ElemBulkAngleText(grid), ElemBulkNote(row, rowSel));
  // The selection collapses to the row the drag began on, whatever the answer.
  const auto collapse = [&grid, row] {
    grid.SetRowSel(row);
    grid.SetCol(0);
    grid.SetColSel(0);
  };
  if (!a || (a->Material.empty() && a->Angle.empty())) {
    collapse();
    return;
  }
  Rewrite(doc, host, "要素一括修正", [&] { ApplyElemBulk(doc.Model.Model, grid, row, rowSel, a->Material, a->Angle); });
  collapse();
}

void BulkEditLoads(FrameDoc& doc, InputHost& host, BulkLoad kind, int prefillRow, const std::string& unitCaption) {
  const platform::FlexGridModel& grid = kind == BulkLoad::Point    ? doc.View.Grids.GridLoadF
                                        : kind == BulkLoad::Moment ? doc.View.Grids.GridLoadM
                                                                   : doc.View.Grids.GridLoadD;
  if (!dialogs_ || !HasDataRows(grid)) return;
  const std::optional<std::array<std::string, 3>> a =
      dialogs_->SelectLoadMod(kind, LoadBulkTexts(grid, kind, prefillRow), unitCaption);
  if (!a) return;
  Rewrite(doc, host, "荷重一括修正", [&] { ApplyLoadBulk(doc.Model.Model, grid, kind, *a); });
}

void BulkEditMassFlags(FrameDoc& doc, InputHost& host, int prefillRow) {
  const platform::FlexGridModel& grid = doc.View.Grids.GridMassFlag;
  if (!dialogs_ || !HasDataRows(grid)) return;
  // With 1 fixed row and 5 rows, prefill rows 1 to 4 are read; 0 or 5 gives an empty mass.
  const bool inGrid = prefillRow >= grid.FixedRows() && prefillRow < grid.Rows();
  const std::optional<MassFlagBulkAnswer> a =
      dialogs_->SelectMassFlagMod(MassUnitLabel(doc.Model.Model), inGrid ? grid.TextMatrix(prefillRow, mass_col::kMass) : "");
  if (!a) return;
  Rewrite(doc, host, "質量一括修正", [&] { ApplyMassFlagBulk(doc.Model.Model, grid, a->Mass, a->Flag); });
}

}  // namespace frame
