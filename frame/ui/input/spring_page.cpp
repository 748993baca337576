#include "frame/ui/input/spring_page.h"

#include <QGroupBox>

#include "frame/document/frame_doc.h"
#include "platform/qt/flex_grid.h"

namespace frame {

SpringPage::SpringPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, InputHost& host)
    : InputPage(page, kit, doc, host) {
  const char* captions[] = {"バネ支持", "柱脚"};
  const double tops[] = {840, 4800};
  const int copyIndex[] = {10, 16};
  for (int i = 0; i < 2; ++i) {
    FrmSpring[i] =
        kit_.Make<QGroupBox>(page, platform::IndexedName("FrmSpring", i), {120, tops[i], 5175, 3855}, captions[i]);
    MakeCopyExcel(FrmSpring[i], copyIndex[i], {3960, 300, 1095, 360});
  }
  GridSpring =
      kit_.Make<platform::FlexGrid>(FrmSpring[0], "GridSpring", {120, 1200, 4935, 2415}, doc_.Grids.GridSpring);
  GridRotSpring =
      kit_.Make<platform::FlexGrid>(FrmSpring[1], "GridRotSpring", {120, 1200, 4935, 2415}, doc_.Grids.GridRotSpring);
}

void SpringPage::Leave() {
  Set_Txt_Spring(0);
  Set_Txt_RotSpring(0);
}

void SpringPage::Set_Txt_Spring(int) {}     // input tables
void SpringPage::Set_Txt_RotSpring(int) {}  // input tables

}  // namespace frame
