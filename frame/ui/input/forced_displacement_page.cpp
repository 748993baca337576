#include "frame/ui/input/forced_displacement_page.h"

#include <QLineEdit>

#include "frame/document/frame_doc.h"
#include "platform/qt/flex_grid.h"

namespace frame {

ForcedDisplacementPage::ForcedDisplacementPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, InputHost& host)
    : InputPage(page, kit, doc, host) {
  MakeCopyExcel(page, 11, {4200, 480, 1095, 360});
  GridKyousei = kit_.Make<platform::FlexGrid>(page, "GridKyousei", {120, 1560, 5175, 6975}, doc_.Grids.GridKyousei);
  for (int i = 0; i < 6; ++i) {
    TxtKyousei[i] =
        kit_.Make<QLineEdit>(page, platform::IndexedName("TxtKyousei", i), {570.0 + i * 660, 1860, 660, 300});
    TxtKyousei[i]->hide();
  }
}

void ForcedDisplacementPage::Leave() { Set_Txt_Kyousei(0); }

void ForcedDisplacementPage::Set_Txt_Kyousei(int) {}  // input tables

}  // namespace frame
