#include "beam/ui/input/input_pages.h"

#include "beam/document/beam_doc.h"
#include "beam/document/beam_model_ops.h"
#include "beam/files/beam_grades.h"
#include "beam/input/input_grids.h"
#include "beam/ui/input/load_page.h"
#include "beam/ui/input/material_page.h"
#include "beam/ui/input/move_page.h"
#include "beam/ui/input/node_page.h"
#include "common/basic/number_text.h"

namespace beam {

InputPages::InputPages(const std::array<QWidget*, 4>& pages, platform::FormKit& kit, BeamDoc& doc, InputHost& host)
    : Pages(pages), doc_(doc) {
  nodes_ = std::make_unique<NodePage>(pages[kNodePage], kit, doc, host);
  materials_ = std::make_unique<MaterialPage>(pages[kMaterialPage], kit, doc, host);
  loads_ = std::make_unique<LoadPage>(pages[kLoadPage], kit, doc, host);
  moves_ = std::make_unique<MovePage>(pages[kMovePage], kit, doc, host);
}

InputPages::~InputPages() = default;

void InputPages::InitBolkData() {
  CommitEditors();
  const double gv = basic::Val(doc_.Settings.TxtGV);
  beam::InitBolkData(doc_, doc_.KeepMaterials, gv, MaterialOfFirstGrade(doc_.Grades, UnitFactorsOf(doc_.Units)));
  doc_.ResultShown = false;
  doc_.DataChanged = false;
}

void InputPages::DspGridNode() {
  if (doc_.GridRefreshLock) return;
  CommitEditors();
  NormaliseSpanMaterials(doc_);
  InputGridModels grids{&nodes_->GridModel,   &loads_->LoadModel,         &loads_->TrapModel,
                        &materials_->ElemModel, &moves_->GridModel, &materials_->MaterialModel};
  beam::DspGridNode(doc_, RefillSettingsOf(doc_), grids);
  nodes_->ShowCounts();
  loads_->ShowPatternHeader();
  moves_->ShowBasePoints();
  materials_->ShowMaterial();
}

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

void InputPages::ShowSectionFolders(const std::vector<std::string>& names, const std::vector<std::string>& dirs) {
  materials_->ShowSectionFolders(names, dirs);
}

}  // namespace beam
