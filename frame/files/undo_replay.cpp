#include "frame/files/undo_replay.h"

#include "platform/core/flex_grid_model.h"

namespace frame {
namespace {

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
    case RowEditor::None: return -1;
  }
  return -1;
}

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

ReplayStep ReplayStepFor(int kind, int index) {
  using A = ReplayAction;
  using E = RowEditor;
  if (kind == 1) {
    ReplayStep s;
    s.Action = A::TabPage;
    s.Control = "TabPre";
    return s;
  }
  if (kind >= 2 && kind <= 4) return Edit(0, E::Setten, "GridSetten", index, kind - 1, Indexed("TxtPos", kind - 2));
  if (kind == 5) return Edit(0, E::Setten, "GridSetten", index, 4, "ComboSup");
  if (kind >= 6 && kind <= 8) return Edit(1, E::Spring, "GridSpring", index, kind - 5, Indexed("TxtSpK", kind - 6));
  if (kind >= 9 && kind <= 14) {
    return Edit(2, E::Kyousei, "GridKyousei", index, kind - 8, Indexed("TxtKyousei", kind - 9));
  }
  if (kind >= 16 && kind <= 19) {
    static const char* const kControls[] = {"ComboStNo", "ComboEndNo", "ComboZaiNo", "TxtRotAng"};
    ReplayStep s = Edit(4, E::Zenk, "GridZenk", index, kind - 15, kControls[kind - 16]);
    s.RefillNodeLists = true;
    return s;
  }
  switch (kind) {
    case 20: return OnPage(5, A::ListPosition, "ComboZaiScroll");
    case 21: return InMaterial(OnPage(5, A::PutText, "TxtZairyoMeisho"), index);
    case 22: return OnPage(5, A::PutText, "ComboZai");
    case 23: return OnPage(5, A::TrussKind, "GridZairyo");
    case 24: return OnPage(6, A::ListPosition, "ComboPLoadScroll");
    case 25: return OnPage(6, A::PutText, "TxtPLoadName");
    case 26: return OnPage(6, A::PutText, "TxtGX");
    case 27: return OnPage(6, A::PutText, "TxtGY");
    case 28: return OnPage(6, A::PutText, "TxtGZ");
    case 29: return OnPage(6, A::TabPage, "TabLoad");
    default: break;
  }
  if (kind >= 30 && kind <= 32) return Edit(6, E::LoadF, "GridLoadF", index, kind - 29, Indexed("TxtLoadF", kind - 30));
  if (kind >= 33 && kind <= 35) return Edit(6, E::LoadD, "GridLoadD", index, kind - 32, Indexed("TxtLoadD", kind - 33));
  if (kind >= 36 && kind <= 38) return Edit(6, E::LoadM, "GridLoadM", index, kind - 35, Indexed("TxtLoadM", kind - 36));
  if (kind == 39 || kind == 40) {
    return Edit(6, E::LoadTD, "GridLoadTD", 2 * index, 1, kind == 39 ? "ComboTDStNo" : "ComboTDEndNo");
  }
  if (kind >= 41 && kind <= 46) {
    const int col = kind <= 43 ? kind - 39 : kind - 42;
    return Edit(6, E::LoadTD, "GridLoadTD", 2 * index, col, Indexed("TxtLoadTD", kind - 41));
  }
  if (kind >= 47 && kind <= 49) {
    return Edit(1, E::RotSpring, "GridRotSpring", index, kind - 46, Indexed("TxtRotSpK", kind - 47));
  }
  switch (kind) {
    case 50: return Edit(7, E::MassFlag, "GridMassFlag", index, 4, "TxtMass");
    case 51: return Edit(7, E::MassFlag, "GridMassFlag", index, 5, "ComboFlag", A::FlagItem);
    case 52:
    case 53:
    case 54:
      return Edit(3, E::Setugou, "GridSetugou", index, kind - 51, Indexed("ComboSetugou", kind - 52),
                  A::SelectMatching);
    case 55: return InMaterial(OnPage(5, A::PutText, "TxtAddMass"), index);
    case 56: return OnPage(6, A::CheckValue, "ChkPloadSafeRateID");
    case 57: return OnPage(7, A::PressWhenCaptionDiffers, "BtnLoadMassEtc(1)");
    case 61: return OnPage(5, A::CheckValue, "ChkTrussAll");
    default: return {};
  }
}

int ReplayRow(const ReplayStep& step, const platform::FlexGridModel& grid, int index) {
  if (step.Col < 0 || step.Col >= grid.Cols()) return -1;
  if (step.KeyCol < 0) return step.Row >= grid.FixedRows() && step.Row < grid.Rows() ? step.Row : -1;
  if (step.KeyCol >= grid.Cols()) return -1;
  const std::string key = std::to_string(index);
  for (int row = grid.FixedRows(); row < grid.Rows(); ++row) {
    if (grid.TextMatrix(row, step.KeyCol) == key) return row;
  }
  return -1;
}

const char* TrussKindCaption(int trussKind) {
  switch (trussKind) {
    case 1: return "トラス部材とする";
    case 2: return "ブレース材(圧縮無効)";
    default: return "適用はここをクリック";
  }
}

}  // namespace frame
