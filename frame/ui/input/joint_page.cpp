/*
 * Lays out the joint settings page and runs its commands: three presets and the removal of the
 * joint being edited. The grid's rows are edited through three drop-down lists that one row editor
 * places over the current row, and opening, writing back and closing all pass through
 * Set_Txt_Setugou. Each command writes the open row back before it changes the joints.
 */
#include "frame/ui/input/joint_page.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include "frame/document/frame_doc.h"
#include "frame/input/grid_layouts.h"
#include "frame/input/support_commands.h"
#include "frame/ui/input/model_rewrite.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_values.h"

namespace frame {

JointPage::JointPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, InputHost& host)
    : InputPage(page, kit, doc, host), setugouRows_(doc.Model) {
  MakeCopyButtons(page, 12, {4200, 480, 1095, 360});
  const char* presets[] = {"全てピン接合", "全て剛接合", "全て無効"};
  for (int i = 0; i < 3; ++i) {
    // The buttons start at 120, 1500 and 2880 twips and are 1320 wide, which leaves gaps of 60.
    BtnSubeteDef[static_cast<std::size_t>(i)] = kit_.Make<QPushButton>(
        page, platform::IndexedName("BtnSubeteDef", i), {120.0 + i * 1380, 960, 1320, 360}, presets[i]);
    connect(BtnSubeteDef[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
            [this, i] { BtnSubeteDef_Click(i); });
  }
  // By name this is element 3 of BtnSubeteDef, and it calls the same handler with index 3, but it
  // has its own pointer. It starts disabled and is tied to the row editor at the end of the
  // constructor.
  BtnDeleteCurrentJoint = kit_.Make<QPushButton>(page, platform::IndexedName("BtnSubeteDef", 3),
                                                 {120, 1440, 2700, 360}, "カレントの接合設定を削除");
  BtnDeleteCurrentJoint->setEnabled(false);
  connect(BtnDeleteCurrentJoint, &QPushButton::clicked, this, [this] { BtnSubeteDef_Click(3); });
  QWidget* jointModes = kit_.OptionGroup(page, {120, 480, 3900, 360});
  const char* modeCaptions[] = {"解除", "イメージ上で追加"};
  const char* modeTips[] = {"イメージ上で処理を解除します", "イメージ上で節点を追加します"};
  for (std::size_t i = 0; i < 2; ++i) {
    // The control names carry the numbers 10 and 11, while the array is indexed 0 and 1.
    OptNodeImgJoint[i] = kit_.Make<QRadioButton>(jointModes, platform::IndexedName("OptNodeImg", 10 + static_cast<int>(i)),
                                                 {i * 1200.0, 0, i == 0 ? 1140.0 : 2400.0, 360}, modeCaptions[i]);
    OptNodeImgJoint[i]->setToolTip(modeTips[i]);
  }
  OptNodeImgJoint[0]->setChecked(true);
  GridSetugou = kit_.Make<platform::FlexGrid>(page, "GridSetugou", {120, 1920, 5175, 6615}, doc_.View.Grids.GridSetugou);
  // The lists lie over the cells of columns 2 to 4.
  const double lefts[] = {900, 2000, 3100};
  std::vector<GridRowEditor::Control> controls;
  for (int i = 0; i < 3; ++i) {
    ComboSetugou[static_cast<std::size_t>(i)] = kit_.Make<QComboBox>(
        page, platform::IndexedName("ComboSetugou", i), {120 + lefts[i], 2220, 1100, 300});
    ComboSetugou[static_cast<std::size_t>(i)]->hide();
    controls.push_back({ComboSetugou[static_cast<std::size_t>(i)], lefts[i]});
  }
  platform::SetComboItems(ComboSetugou[0], std::vector<std::string>(PositionConstraints().begin(),
                                                                    PositionConstraints().end()));
  platform::SetComboItems(ComboSetugou[1], std::vector<std::string>(RotationConstraints().begin(),
                                                                    RotationConstraints().end()));
  ComboSetugou[1]->setCurrentIndex(kFirstRotationConstraintItem);
  setugou_ = std::make_unique<GridRowEditor>(kit_, doc_, host_, GridSetugou, setugouRows_, std::move(controls), this);
  // The editor's own requests take the same entry as Leave and the commands, so a mode is applied
  // in one place.
  setugou_->RowEditorHook = [this](int Mode) { Set_Txt_Setugou(Mode); };
  setugou_->EnabledWhileOpen = {BtnDeleteCurrentJoint};
}

JointPage::~JointPage() = default;

void JointPage::Leave() { Set_Txt_Setugou(0); }

bool JointPage::RowEditorOpen() const { return setugou_->IsOpen(); }

void JointPage::Set_Txt_Setugou(int Mode) { setugou_->Set(Mode); }

void JointPage::BtnSubeteDef_Click(int Index) {
  if (Index < 0 || Index > 3) return;
  if (Index == 3) {
    // Dissolving needs the joint being edited; without one nothing happens.
    const int joint = setugou_->Editor().EditKey();
    if (joint < 1 || joint > doc_.Model.Model.Joints.Count) return;
    RunTableCommand(doc_, host_, "接合設定削除", [&] {
      Set_Txt_Setugou(0);
      MergeJointNodes(doc_.Model.Model, doc_.Session.Settings.View, joint);
    });
    return;
  }
  // The order must match the button captions made in the constructor, because Index picks from
  // both: 0 is pinned, 1 rigid, 2 ineffective.
  const JointPreset presets[] = {JointPreset::Pin, JointPreset::Rigid, JointPreset::Ineffective};
  RunTableCommand(doc_, host_, "接合設定", [&] {
    Set_Txt_Setugou(0);
    SetShownJoints(doc_.Model.Model, doc_.Session.Settings.View, presets[Index]);
  });
}

}  // namespace frame
