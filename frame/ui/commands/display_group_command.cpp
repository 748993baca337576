/*
 * Carries out a change of the display group and brings the views back in line with it. Run first
 * lets open row editors write back, then changes the group state in the session's view settings
 * and ends in Refresh, unless the dialog returned early. Refresh works from that same state:
 * joints extend the group first, the input side follows, and the result side is reached only while
 * results are shown.
 */
#include "frame/ui/commands/display_group_command.h"

#include <QComboBox>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <string>
#include <vector>

#include "frame/document/frame_doc.h"
#include "frame/input/display_group.h"
#include "frame/input/page_commit.h"
#include "frame/ui/display_group_dialog.h"
#include "frame/ui/input/node_lists.h"
#include "frame/ui/page_numbers.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/form_values.h"

namespace frame {

namespace {

std::vector<std::string> ListedElemItems(const ViewState& view, int elemCount) {
  // The bound is tested first, so ElemInDisplayGroup is never asked about a member number above
  // kMaxElems.
  return VisibleNodeItems(elemCount, view.GroupDspOn != 0,
                          [&view](int e) { return e <= kMaxElems && ElemInDisplayGroup(view, e); });
}

void RefillNodeList(QComboBox* list, const std::vector<std::string>& nodes) {
  const QSignalBlocker quiet(list);
  platform::SetComboItems(list, nodes);
  // Filling a combo box can select its first entry; -1 leaves none chosen, and the blocker keeps
  // handlers from seeing either step.
  list->setCurrentIndex(-1);
}

}  // namespace

DisplayGroupCommand::DisplayGroupCommand(platform::FormKit& kit, FrameDoc& doc, DisplayGroupHost& host)
    : kit_(kit), doc_(doc), host_(host) {}

void DisplayGroupCommand::Refresh() {
  ViewState& view = doc_.Session.Settings.View;
  // Must precede VisibleNodes, or nodes brought in through joints would be absent from the lists.
  PropagateGroupThroughJoints(view, doc_.Model.Model.Joints);

  const std::vector<std::string> nodes = VisibleNodes(doc_);
  for (const char* name : {"ComboStNo", "ComboEndNo", "ComboTDStNo", "ComboTDEndNo"}) {
    RefillNodeList(kit_.Get<QComboBox>(name), nodes);
  }
  host_.Dsp_Grid_All();
  host_.Dsp_Pic();
  if (!doc_.Session.ResultShown) return;

  host_.StartDetailAgain(ListedElemItems(view, doc_.Model.Model.Elems.Count), nodes);
  doc_.View.ResultPages.ToriNodeFlag.fill(1);
  doc_.View.ResultPages.ToriElemFlag.fill(1);
  std::vector<std::string> materials;
  for (int z : ListedMaterials(view, doc_.Model.Model)) materials.push_back(std::to_string(z));
  host_.ShowGroupMaterials(materials);
  // The material list stands on the group's material when it lists it, and
  // keeps no selection otherwise.
  const int chosen = GroupMaterialNumber(view);
  if (view.GroupDspOn == 1 && chosen > 0) {
    auto* list = kit_.Get<QComboBox>("ComboZaiBetu");
    const QSignalBlocker quiet(list);
    // findText matches the whole text, so 1 does not pick "12"; a number not listed gives -1,
    // which clears the selection.
    list->setCurrentIndex(list->findText(QString::number(chosen)));
  }
  host_.DspResultGrid();
}

void DisplayGroupCommand::Run(int index) {
  if (index < 0 || index > 2) return;  // the separator
  ViewState& view = doc_.Session.Settings.View;
  // The grids are refilled with other rows: an open row editor goes into
  // its record first, whichever entry was chosen.
  if (kit_.Get<QTabWidget>("TabMain")->currentIndex() == main_page::kInputPage) host_.CommitEditors();
  switch (index) {
    case 0: {
      // Both options are set before the dialog opens and stay set even when it is cancelled.
      kit_.Get<QRadioButton>("OptNodeImg(0)")->setChecked(true);
      kit_.Get<QRadioButton>("OptElemImg(0)")->setChecked(true);
      const GroupDialogOutcome outcome = ShowDisplayGroupDialog(view, doc_.Model.Model, kit_.Form());
      // Neither outcome reaches Refresh here, so the lists and grids stay as they were.
      if (outcome == GroupDialogOutcome::Cancelled || outcome == GroupDialogOutcome::PickNodes) return;
      break;
    }
    case 1: SetDisplayGroupOn(view, true); break;
    // Only 2 arrives here, since the range check above turned other values away.
    default: SetDisplayGroupOn(view, false); break;
  }
  Refresh();
}

}  // namespace frame
