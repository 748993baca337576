/*
 * Maps a logged edit, given as kind number and index, to a description of how to put it back, and
 * finds the grid row that description applies to. ReplayStepFor works as a table: it touches no
 * control or model and only fills in a ReplayStep. ReplayRow then searches the grid as it stands,
 * through the key column the step carries. Grids and controls are named by plain text, so renaming
 * one means changing its text here too.
 */
#include "frame/files/undo_replay.h"

#include "frame/files/undo_kinds.h"
#include "platform/core/flex_grid_model.h"

namespace frame {
namespace {

// "TxtPos" and 1 give "TxtPos(1)".
std::string Indexed(const char* name, int i) { return std::string(name) + "(" + std::to_string(i) + ")"; }

// Every grid's key column names its record by the index logged: the joint
// grid's too, so that an entry goes back into its joint wherever a display
// group lists it.
int KeyColumnOf(RowEditor editor) {
  switch (editor) {
    case RowEditor::Setten: return 5;
    case RowEditor::Spring:
    case RowEditor::RotSpring: return 4;
    case RowEditor::Kyousei: return 7;
    case RowEditor::LoadD: return 6;
    case RowEditor::Zenk:
    case RowEditor::LoadF:
    case RowEditor::LoadM:
    case RowEditor::LoadTD:  // on the entry's first line
    case RowEditor::MassFlag: return 0;
    case RowEditor::Setugou: return 5;
    // -1 makes ReplayRow use the step's own Row instead of searching.
    case RowEditor::None: return -1;
  }
  return -1;
}

// The key column is derived from the editor, so the two cannot disagree. For an editor that has
// one, ReplayRow finds the row by key and does not read Row.
ReplayStep Edit(int page, RowEditor editor, const char* grid, int row, int col, std::string control,
                ReplayAction action = ReplayAction::PutText) {
  ReplayStep s;
  s.KeyCol = KeyColumnOf(editor);
  s.InputPage = page;
  s.Editor = editor;
  s.Grid = grid;
  s.Row = row;
  s.Col = col;
  s.Action = action;
  s.Control = std::move(control);
  return s;
}

// Editor stays None and KeyCol -1: the control sits directly on the page, with no grid cell to
// open first.
ReplayStep OnPage(int page, ReplayAction action, std::string control) {
  ReplayStep s;
  s.InputPage = page;
  s.Action = action;
  s.Control = std::move(control);
  return s;
}

// A material box's entry goes back into the material it was recorded for.
ReplayStep InMaterial(ReplayStep s, int material) {
  s.Material = material;
  return s;
}

}  // namespace

ReplayStep ReplayStepFor(int number, int index) {
  using A = ReplayAction;
  using E = RowEditor;
  using K = UndoKind;
  // Snapshots get the do-nothing step here. The bounds also keep the number within the enum's
  // 16-bit type for the cast below.
  if (number <= 0 || number >= undo::kFirstSnapshotKind) return {};
  const auto kind = static_cast<UndoKind>(number);
  if (kind == K::InputPage) {
    // InputPage stays -1, as the page to show is the entry's value itself.
    ReplayStep s;
    s.Action = A::TabPage;
    s.Control = "TabPre";
    return s;
  }
  // A row of boxes: the editor opens on column col0 + box, and the text
  // goes into box `box` of the control array.
  auto inRow = [&](K first, int page, E editor, const char* grid, int row, int col0, const char* boxes) {
    // The box counts from 0 at the first kind of the row: NodeZ (4) against NodeX (2) is box 2, so
    // column 3 and "TxtPos(2)".
    const int box = BoxOf(kind, first);
    return Edit(page, editor, grid, row, col0 + box, Indexed(boxes, box));
  };
  if (KindIn(kind, K::NodeX, K::NodeZ)) return inRow(K::NodeX, 0, E::Setten, "GridSetten", index, 1, "TxtPos");
  if (kind == K::SupportKind) return Edit(0, E::Setten, "GridSetten", index, 4, "ComboSup");
  if (KindIn(kind, K::SpringX, K::SpringZ)) return inRow(K::SpringX, 1, E::Spring, "GridSpring", index, 1, "TxtSpK");
  if (KindIn(kind, K::KyouseiDx, K::KyouseiRz)) {
    return inRow(K::KyouseiDx, 2, E::Kyousei, "GridKyousei", index, 1, "TxtKyousei");
  }
  if (KindIn(kind, K::StartNode, K::Angle)) {
    // Listed in the order of kinds 16 to 19, because the box number picks the name: Angle is box
    // 3, "TxtRotAng" in column 4.
    static const char* const kControls[] = {"ComboStNo", "ComboEndNo", "ComboZaiNo", "TxtRotAng"};
    const int box = BoxOf(kind, K::StartNode);
    ReplayStep s = Edit(4, E::Zenk, "GridZenk", index, box + 1, kControls[box]);
    s.RefillNodeLists = true;
    return s;
  }
  switch (kind) {
    case K::MaterialChoice: return OnPage(5, A::ListPosition, "ComboZaiScroll");
    // The index is a material number here, not a grid row.
    case K::MaterialName: return InMaterial(OnPage(5, A::PutText, "TxtZairyoMeisho"), index);
    case K::MaterialGrade: return OnPage(5, A::PutText, "ComboZai");
    case K::MemberKind: return OnPage(5, A::TrussKind, "GridZairyo");
    case K::PatternSwitch: return OnPage(6, A::ListPosition, "ComboPLoadScroll");
    case K::PatternName: return OnPage(6, A::PutText, "TxtPLoadName");
    case K::AccelerationX: return OnPage(6, A::PutText, "TxtGX");
    case K::AccelerationY: return OnPage(6, A::PutText, "TxtGY");
    case K::AccelerationZ: return OnPage(6, A::PutText, "TxtGZ");
    case K::LoadPage: return OnPage(6, A::TabPage, "TabLoad");
    // Kinds not handled yet go on to the range tests below.
    default: break;
  }
  if (KindIn(kind, K::PointLoadX, K::PointLoadZ)) {
    return inRow(K::PointLoadX, 6, E::LoadF, "GridLoadF", index, 1, "TxtLoadF");
  }
  if (KindIn(kind, K::DistLoadX, K::DistLoadZ)) return inRow(K::DistLoadX, 6, E::LoadD, "GridLoadD", index, 1, "TxtLoadD");
  if (KindIn(kind, K::MomentX, K::MomentZ)) return inRow(K::MomentX, 6, E::LoadM, "GridLoadM", index, 1, "TxtLoadM");
  if (kind == K::TrapStartNode || kind == K::TrapEndNode) {
    // An entry takes two grid lines, hence the doubled index. Both node kinds open the same cell
    // and differ only in the control.
    return Edit(6, E::LoadTD, "GridLoadTD", 2 * index, 1, kind == K::TrapStartNode ? "ComboTDStNo" : "ComboTDEndNo");
  }
  if (KindIn(kind, K::TrapStartX, K::TrapEndZ)) {
    // The start and the end values share the columns 2 to 4 of their two
    // grid lines.
    const int box = BoxOf(kind, K::TrapStartX);
    // TrapStartY is box 1 and TrapEndY box 4; both give column 3, and the control index alone
    // tells start from end.
    return Edit(6, E::LoadTD, "GridLoadTD", 2 * index, 2 + box % 3, Indexed("TxtLoadTD", box));
  }
  if (KindIn(kind, K::ColumnBaseX, K::ColumnBaseZ)) {
    return inRow(K::ColumnBaseX, 1, E::RotSpring, "GridRotSpring", index, 1, "TxtRotSpK");
  }
  switch (kind) {
    case K::Mass: return Edit(7, E::MassFlag, "GridMassFlag", index, 4, "TxtMass");
    case K::Flag: return Edit(7, E::MassFlag, "GridMassFlag", index, 5, "ComboFlag", A::FlagItem);
    case K::JointPosition:
    case K::JointRotation:
    case K::JointReference: {
      const int box = BoxOf(kind, K::JointPosition);
      return Edit(3, E::Setugou, "GridSetugou", index, box + 1, Indexed("ComboSetugou", box), A::SelectMatching);
    }
    case K::AddedMass: return InMaterial(OnPage(5, A::PutText, "TxtAddMass"), index);
    case K::SafetyClass: return OnPage(6, A::CheckValue, "ChkPloadSafeRateID");
    case K::MassUnit: return OnPage(7, A::PressWhenCaptionDiffers, "BtnLoadMassEtc(1)");
    case K::AllTruss: return OnPage(5, A::CheckValue, "ChkTrussAll");
    // Numbers without a kind, such as 15 or 70, match no test above and end here as a step that
    // does nothing.
    default: return {};
  }
}

int ReplayRow(const ReplayStep& step, const platform::FlexGridModel& grid, int index) {
  if (step.Col < 0 || step.Col >= grid.Cols()) return -1;
  // A fixed row is refused as well as one past the end.
  if (step.KeyCol < 0) return step.Row >= grid.FixedRows() && step.Row < grid.Rows() ? step.Row : -1;
  if (step.KeyCol >= grid.Cols()) return -1;
  // The comparison is by text, so a cell must show the plain decimal number: "07" does not match
  // 7.
  const std::string key = std::to_string(index);
  for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
    // Should several rows show the same number, the topmost wins.
    if (grid.TextMatrix(row, step.KeyCol) == key) return row;
  }
  return -1;
}

const char* TrussKindCaption(int trussKind) {
  switch (trussKind) {
    case 1: return "トラス部材とする";
    case 2: return "ブレース材(圧縮無効)";
    // Any value other than 1 and 2, 0 included, shows the prompt to click the cell.
    default: return "適用はここをクリック";
  }
}

}  // namespace frame
