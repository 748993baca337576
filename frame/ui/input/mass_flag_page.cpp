#include "frame/ui/input/mass_flag_page.h"

#include <QComboBox>
#include <QLineEdit>

#include "frame/document/frame_doc.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_values.h"

namespace frame {

MassFlagPage::MassFlagPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, InputHost& host)
    : InputPage(page, kit, doc, host) {
  MakeCopyExcel(page, 18, {4200, 480, 1095, 360});
  GridMassFlag = kit_.Make<platform::FlexGrid>(page, "GridMassFlag", {120, 1560, 5175, 6975}, doc_.Grids.GridMassFlag);
  TxtMass = kit_.Make<QLineEdit>(page, "TxtMass", {2970, 1860, 850, 300});
  ComboFlag = kit_.Make<QComboBox>(page, "ComboFlag", {3820, 1860, 700, 300});
  TxtMass->hide();
  ComboFlag->hide();
}

void MassFlagPage::Leave() { Set_Txt_MassFlag(0); }

void MassFlagPage::Set_Txt_MassFlag(int) {}  // input tables

void MassFlagPage::ShowFlagList(const std::vector<std::string>& items, int index) {
  platform::SetComboItems(ComboFlag, items);
  ComboFlag->setCurrentIndex(index);
}

}  // namespace frame
