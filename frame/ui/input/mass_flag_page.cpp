#include "frame/ui/input/mass_flag_page.h"

#include <QComboBox>
#include <QLineEdit>
#include <QRegularExpressionValidator>

#include "frame/document/frame_doc.h"
#include "frame/ui/input/bulk_edit_entry.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_values.h"

namespace frame {

MassFlagPage::MassFlagPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, InputHost& host)
    : InputPage(page, kit, doc, host), massFlagRows_(doc) {
  MakeCopyExcel(page, 18, {4200, 480, 1095, 360});
  GridMassFlag = kit_.Make<platform::FlexGrid>(page, "GridMassFlag", {120, 1560, 5175, 6975}, doc_.Grids.GridMassFlag);
  TxtMass = kit_.Make<QLineEdit>(page, "TxtMass", {2970, 1860, 850, 300});
  ComboFlag = kit_.Make<QComboBox>(page, "ComboFlag", {3820, 1860, 700, 300});
  ComboFlag->setEditable(true);
  ComboFlag->setInsertPolicy(QComboBox::NoInsert);
  ComboFlag->setCompleter(nullptr);
  ComboFlag->setValidator(new QRegularExpressionValidator(QRegularExpression("[A-Za-z]*"), ComboFlag));
  TxtMass->hide();
  ComboFlag->hide();

  // The box lies over column 4, the list over column 5, each over its whole
  // cell: a box placed a little inside its cell leaves the first characters
  // of the cell's own text showing beside the typed ones.
  massFlag_ = std::make_unique<GridRowEditor>(
      kit_, doc_, host_, GridMassFlag, massFlagRows_,
      std::vector<GridRowEditor::Control>{{TxtMass, 3000}, {ComboFlag, 3850}}, this);
  massFlag_->RowEditorHook = [this](int Mode) { Set_Txt_MassFlag(Mode); };
  massFlag_->RightClick = [this](int prefillRow) { BulkEditMassFlags(doc_, host_, prefillRow); };
  massFlag_->PressDropsCentreOfGravity = true;
  GridMassFlag->setToolTip(kBulkEditTip);
}

MassFlagPage::~MassFlagPage() = default;

void MassFlagPage::Leave() { Set_Txt_MassFlag(0); }

bool MassFlagPage::RowEditorOpen() const { return massFlag_->IsOpen(); }

void MassFlagPage::Set_Txt_MassFlag(int Mode) { massFlag_->Set(Mode); }

void MassFlagPage::ShowFlagList(const std::vector<std::string>& items, int index) {
  platform::SetComboItems(ComboFlag, items);
  ComboFlag->setCurrentIndex(index);
}

}  // namespace frame
