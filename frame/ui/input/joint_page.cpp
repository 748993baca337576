#include "frame/ui/input/joint_page.h"

#include <QComboBox>
#include <QPushButton>

#include "frame/document/frame_doc.h"
#include "frame/input/grid_layouts.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_values.h"

namespace frame {

JointPage::JointPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, InputHost& host)
    : InputPage(page, kit, doc, host), setugouRows_(doc) {
  MakeCopyExcel(page, 12, {4200, 480, 1095, 360});
  BtnDeleteCurrentJoint = kit_.Make<QPushButton>(page, platform::IndexedName("BtnSubeteDef", 3),
                                                 {120, 1440, 2700, 360}, "カレントの接合設定を削除");
  BtnDeleteCurrentJoint->setEnabled(false);
  connect(BtnDeleteCurrentJoint, &QPushButton::clicked, this, [this] { BtnSubeteDef_Click(3); });
  GridSetugou = kit_.Make<platform::FlexGrid>(page, "GridSetugou", {120, 1920, 5175, 6615}, doc_.Grids.GridSetugou);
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
  setugou_->RowEditorHook = [this](int Mode) { Set_Txt_Setugou(Mode); };
  setugou_->EnabledWhileOpen = {BtnDeleteCurrentJoint};
}

JointPage::~JointPage() = default;

void JointPage::Leave() { Set_Txt_Setugou(0); }

bool JointPage::RowEditorOpen() const { return setugou_->IsOpen(); }

void JointPage::Set_Txt_Setugou(int Mode) { setugou_->Set(Mode); }

void JointPage::BtnSubeteDef_Click(int) {}  // the joint commands

}  // namespace frame
