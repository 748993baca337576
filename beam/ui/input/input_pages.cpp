/*
 * Builds the four input pages and lets the window handle them as one: resetting the data,
 * refilling the grids, committing open rows, replaying recorded edits and opening what was picked
 * in the picture. The pages share one document, so the reset and the refill commit the open
 * editors before they touch it. ReplayEdit and SelectFromPicture turn a kind and a number counted
 * from 1 into a page, a grid column and a control.
 */
#include "beam/ui/input/input_pages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "beam/document/beam_doc.h"
#include "beam/document/beam_model_ops.h"
#include "beam/files/beam_grades.h"
#include "beam/input/input_grids.h"
#include "beam/input/undo_kinds.h"
#include "beam/ui/input/load_page.h"
#include "beam/ui/input/material_page.h"
#include "beam/ui/input/move_page.h"
#include "beam/ui/input/node_page.h"
#include "common/basic/number_text.h"

namespace beam {

InputPages::InputPages(const std::array<QWidget*, 4>& pages, platform::FormKit& kit, BeamDoc& doc, InputHost& host)
    : Pages(pages), doc_(doc) {
  // The constants that index the pages here are also the tab numbers ReplayEdit switches to, so
  // the two orders must agree.
  nodes_ = std::make_unique<NodePage>(pages[kNodePage], kit, doc, host);
  materials_ = std::make_unique<MaterialPage>(pages[kMaterialPage], kit, doc, host);
  loads_ = std::make_unique<LoadPage>(pages[kLoadPage], kit, doc, host);
  moves_ = std::make_unique<MovePage>(pages[kMovePage], kit, doc, host);
}

// Defined here, where the page classes are complete, because unique_ptr needs the full class to
// delete a page.
InputPages::~InputPages() = default;

void InputPages::InitBolkData() {
  // Closes the rows first, so that no editor still holds old text when the model is reset.
  CommitEditors();
  // A settings file edited by hand may hold a number no double holds:
  // taken as none, as a text that is no number.
  const double gv = basic::ValOrZero(doc_.Session.Settings.TxtGV);
  // The beam:: is needed: the member of the same name hides the free function.
  beam::InitBolkData(doc_.Model, doc_.Session.KeepMaterials, gv, MaterialOfFirstGrade(doc_.Session.Grades, UnitFactorsOf(doc_.Model.Units)));
  // Fresh data has no results and counts as unchanged. The grids are not refilled here.
  doc_.Session.ResultShown = false;
  doc_.Session.DataChanged = false;
}

void InputPages::DspGridNode() {
  // While the lock is set nothing happens at all, not even the commit of the open rows.
  if (doc_.View.GridRefreshLock) return;
  CommitEditors();
  // This can change the model, so it runs before the rows are filled from it.
  NormaliseSpanMaterials(doc_.Model);
  // Filled by position, so the order of the pointers must match the members of InputGridModels.
  InputGridModels grids{&nodes_->GridModel,   &loads_->LoadModel,         &loads_->TrapModel,
                        &materials_->ElemModel, &moves_->GridModel, &materials_->MaterialModel};
  beam::DspGridNode(doc_.Model, RefillSettingsOf(doc_.Model, doc_.Session), grids);
  nodes_->ShowCounts();
  loads_->ShowPatternHeader();
  moves_->ShowBasePoints();
  materials_->ShowMaterial();
}

// Zero as the row closes an editor, while -1 opens it at the grid's current cell.
void InputPages::CommitEditors() {
  nodes_->SetGridNodeEdit(0);
  materials_->CloseEditor();
  loads_->CloseEditors();
  moves_->Editor().Set(0);
}

void InputPages::ShowGradeFiles(const std::vector<std::string>& names, const std::vector<std::string>& files,
                                int selected) {
  materials_->ShowGradeFiles(names, files, selected);
}

// The result tells whether the kind is one of a field. An index out of range still gives true,
// with nothing put in.
bool InputPages::ReplayEdit(int number, int index, const std::string& text, QTabWidget* tabs) {
  using K = UndoKind;
  const auto show = [&](int page) {
    if (tabs != nullptr) tabs->setCurrentIndex(page);
  };
  // Numbers from kFirstSnapshotKind upward stand for snapshots, which are not replayed through a
  // control.
  if (number <= 0 || number >= undo::kFirstSnapshotKind) return false;
  const auto kind = static_cast<UndoKind>(number);
  if (KindIn(kind, K::NodeX, K::Flag)) {
    show(kNodePage);
    NodePage& p = *nodes_;
    // Must stand in the order of the kinds from NodeX to Flag, since the kind's offset picks both
    // the control and the column: offset 0 is TxtPos in column 1, offset 4 is ComboFlag in column
    // 5.
    QWidget* controls[] = {p.TxtPos, p.ComboSup, p.TxtBaneK, p.TxtMass, p.ComboFlag};
    const int box = BoxOf(kind, K::NodeX);
    InputPage::ReplayInGrid(p.Editor(), index, box + 1, controls[box], text);
    return true;
  }
  if (kind == K::SpanMaterial) {
    show(kMaterialPage);
    InputPage::ReplayInGrid(materials_->Editor(), index, 2, materials_->ComboZaiNo, text);
    return true;
  }
  if (kind == K::BaseX) {
    show(kMovePage);
    // The base points have boxes of their own outside the grid; index 1 is the first box.
    if (index >= 1 && index <= kBasePoints) InputPage::PutText(moves_->TxtMvBaseX[static_cast<std::size_t>(index - 1)], text);
    return true;
  }
  if (KindIn(kind, K::MoveBaseNo, K::MoveMass)) {
    show(kMovePage);
    MovePage& p = *moves_;
    QWidget* controls[] = {p.ComboMvBaseNo, p.TxtMvNodePos, p.ComboMvSup, p.TxtMvBaneK,
                           p.TxtMvLoadF,    p.TxtMvLoadM,   p.TxtMvMass};
    // Column 3 has no control here, so the columns are listed and not computed: offset 1 is column
    // 2, but offset 2 is column 4.
    const int columns[] = {1, 2, 4, 5, 6, 7, 8};
    const int box = BoxOf(kind, K::MoveBaseNo);
    InputPage::ReplayInGrid(p.Editor(), index, columns[box], controls[box], text);
    return true;
  }
  if (KindIn(kind, K::PatternSwitch, K::SafetyClass)) {
    show(kLoadPage);
    LoadPage& p = *loads_;
    switch (kind) {
      // A text that is no number arrives as pattern 0.
      case K::PatternSwitch: p.GoToPattern(static_cast<int>(basic::ValOrZero(text))); break;
      case K::PatternName: InputPage::PutText(p.TxtPLoadName, text); break;
      case K::Gravity: InputPage::PutText(p.TxtGV, text); break;
      default: p.ChkPloadSafeRateID->setChecked(basic::ValOrZero(text) != 0); break;
    }
    return true;
  }
  if (kind == K::PointLoad || kind == K::Moment) {
    show(kLoadPage);
    LoadPage& p = *loads_;
    InputPage::ReplayInGrid(p.PointEditor(), index, BoxOf(kind, K::PointLoad) + 1,
                            kind == K::PointLoad ? p.TxtLoadF : p.TxtLoadM, text);
    return true;
  }
  if (KindIn(kind, K::TrapStartNode, K::TrapEndValue)) {
    show(kLoadPage);
    LoadPage& p = *loads_;
    QWidget* controls[] = {p.ComboTDStNo, p.ComboTDEndNo, p.TxtLoadTDSt, p.TxtLoadTDEnd};
    const int box = BoxOf(kind, K::TrapStartNode);
    InputPage::ReplayInGrid(p.TrapEditor(), index, box + 1, controls[box], text);
    return true;
  }
  if (kind == K::NodeMassUnit) {
    show(kNodePage);
    // The button's text is the recorded value. It is clicked only when the two differ, so
    // replaying the unit already shown changes nothing.
    if (nodes_->BtnMassTan->text().toStdString() != text) nodes_->BtnMassTan_Click();
    return true;
  }
  if (kind == K::MoveMassUnit) {
    show(kMovePage);
    if (moves_->BtnMvMassTan->text().toStdString() != text) moves_->BtnMvMassTan_Click();
    return true;
  }
  if (kind == K::MaterialGrade) {
    show(kMaterialPage);
    if (index >= 1 && index <= kMaxMaterials) {
      // The material is chosen first, so that the grade goes to the one numbered index; material 1
      // is entry 0 of the list.
      materials_->ComboZaiScroll->setCurrentIndex(index - 1);
      InputPage::PutText(materials_->ComboZai, text);
    }
    return true;
  }
  return false;
}

void InputPages::ShowSectionFolders(const std::vector<std::string>& names, const std::vector<std::string>& dirs) {
  materials_->ShowSectionFolders(names, dirs);
}

void InputPages::SelectFromPicture(const PicturePick& pick) {
  const auto open = [](grid_edit::GridRowEditor& editor, int row, int column) {
    platform::FlexGridModel& grid = editor.Editor().Grid();
    if (row < 1 || row > grid.Rows()) return false;
    // Closes the row open so far before the current cell moves away from it, then opens the new
    // one.
    editor.Set(0);
    grid.SetCurrentCell(row - 1, column);
    editor.Set(-1);
    return editor.IsOpen();
  };
  switch (pick.What) {
    case PicturePick::Kind::Node:
      if (open(nodes_->Editor(), pick.Number, 1)) nodes_->ComboSup->setFocus();
      break;
    case PicturePick::Kind::Element: open(materials_->Editor(), pick.Number, 2); break;
    case PicturePick::Kind::Material:
      if (pick.Number < 1 || pick.Number > kMaxMaterials) return;
      // The element row is closed before the current material changes.
      materials_->CloseEditor();
      // Set straight in the model and not through the list, so ShowMaterial must follow to bring
      // the page into line.
      doc_.Model.Materials.Current = static_cast<std::int16_t>(pick.Number);
      materials_->ShowMaterial();
      materials_->ComboZai->setFocus();
      break;
    case PicturePick::Kind::MoveNode: open(moves_->Editor(), pick.Number, 2); break;
  }
}

}  // namespace beam
