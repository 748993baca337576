#include "frame/ui/input/joint_page.h"

#include <QComboBox>

#include "frame/document/frame_doc.h"
#include "platform/qt/flex_grid.h"

namespace frame {

JointPage::JointPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, InputHost& host)
    : InputPage(page, kit, doc, host) {
  MakeCopyExcel(page, 12, {4200, 480, 1095, 360});
  GridSetugou = kit_.Make<platform::FlexGrid>(page, "GridSetugou", {120, 1920, 5175, 6615}, doc_.Grids.GridSetugou);
  for (int i = 0; i < 3; ++i) {
    ComboSetugou[i] =
        kit_.Make<QComboBox>(page, platform::IndexedName("ComboSetugou", i), {1020.0 + i * 1100, 2220, 1100, 300});
    ComboSetugou[i]->hide();
  }
}

void JointPage::Leave() { Set_Txt_Setugou(0); }

void JointPage::Set_Txt_Setugou(int) {}  // input tables

}  // namespace frame
