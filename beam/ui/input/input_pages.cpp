#include "beam/ui/input/input_pages.h"

#include "beam/document/beam_doc.h"
#include "beam/document/beam_model_ops.h"
#include "beam/files/beam_grades.h"
#include "common/basic/number_text.h"

namespace beam {

InputPages::InputPages(const std::array<QWidget*, 4>& pages, platform::FormKit&, BeamDoc& doc)
    : Pages(pages), doc_(doc) {}

void InputPages::InitBolkData() {
  const double gv = basic::Val(doc_.Settings.TxtGV);
  beam::InitBolkData(doc_, doc_.KeepMaterials, gv, MaterialOfFirstGrade(doc_.Grades, UnitFactorsOf(doc_.Units)));
  doc_.ResultShown = false;
  doc_.DataChanged = false;
}

// The pages have no grids and no row editors yet: there is nothing to
// refill or to write back.
void InputPages::DspGridNode() {}

void InputPages::CommitEditors() {}

}  // namespace beam
