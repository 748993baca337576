#include "frame/ui/commands/display_group_command.h"

#include <QComboBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <string>
#include <vector>

#include "frame/document/frame_doc.h"
#include "frame/input/display_group.h"
#include "frame/input/page_commit.h"
#include "frame/ui/display_group_dialog.h"
#include "frame/ui/input/node_lists.h"
#include "frame/ui/main_window.h"
#include "platform/qt/form_values.h"

namespace frame {

namespace {

constexpr int kInputTab = 0;

std::vector<std::string> ListedElemItems(const ViewState& view, int elemCount) {
  return VisibleNodeItems(elemCount, view.GroupDspOn != 0,
                          [&view](int e) { return e <= kMaxElems && ElemInDisplayGroup(view, e); });
}

void RefillNodeList(QComboBox* list, const std::vector<std::string>& nodes) {
  const QSignalBlocker quiet(list);
  platform::SetComboItems(list, nodes);
  list->setCurrentIndex(-1);
}

}  // namespace

void RefreshDisplayGroup(Zenk3D12& w) {
  FrameDoc& doc = w.Doc();
  ViewState& view = doc.Session.Settings.View;
  PropagateGroupThroughJoints(view, doc.Model.Model.Joints);

  const std::vector<std::string> nodes = VisibleNodes(doc);
  InputPages& input = w.Input();
  for (QComboBox* list : {input.Element().ComboStNo, input.Element().ComboEndNo, input.Load().ComboTDStNo,
                          input.Load().ComboTDEndNo}) {
    RefillNodeList(list, nodes);
  }
  input.Dsp_Grid_All();
  w.Dsp_Pic();
  if (!doc.Session.ResultShown) return;

  ResultPages& results = w.Results();
  results.Detail().StartAgain(ListedElemItems(view, doc.Model.Model.Elems.Count), nodes);
  doc.View.ResultPages.ToriNodeFlag.fill(1);
  doc.View.ResultPages.ToriElemFlag.fill(1);
  PerMaterialPage& perMaterial = results.PerMaterial();
  perMaterial.ShowNoMaterial();
  std::vector<std::string> materials;
  for (int z : ListedMaterials(view, doc.Model.Model)) materials.push_back(std::to_string(z));
  perMaterial.ShowMaterials(materials);
  // The material list stands on the group's material when it lists it, and
  // keeps no selection otherwise.
  const int chosen = GroupMaterialNumber(view);
  if (view.GroupDspOn == 1 && chosen > 0) {
    const QSignalBlocker quiet(perMaterial.ComboZaiBetu);
    perMaterial.ComboZaiBetu->setCurrentIndex(perMaterial.ComboZaiBetu->findText(QString::number(chosen)));
  }
  results.DspResultGrid();
}

void RunDisplayGroupCommand(Zenk3D12& w, int index) {
  if (index < 0 || index > 2) return;  // the separator
  ViewState& view = w.Doc().Session.Settings.View;
  // The grids are refilled with other rows: an open row editor goes into
  // its record first, whichever entry was chosen.
  if (w.TabMain->currentIndex() == kInputTab) w.Input().CommitEditors();
  switch (index) {
    case 0: {
      w.Input().Node().OptNodeImg[0]->setChecked(true);
      w.Input().Element().OptElemImg[0]->setChecked(true);
      const GroupDialogOutcome outcome = ShowDisplayGroupDialog(view, w.Doc().Model.Model, &w);
      if (outcome == GroupDialogOutcome::Cancelled || outcome == GroupDialogOutcome::PickNodes) return;
      break;
    }
    case 1: SetDisplayGroupOn(view, true); break;
    default: SetDisplayGroupOn(view, false); break;
  }
  RefreshDisplayGroup(w);
}

}  // namespace frame
