/*
 * Builds the grid of node masses and flag letters, with a text box and a letter list that a
 * GridRowEditor lays over the row being edited. Typed values reach the model through that editor:
 * Set_Txt_MassFlag(0) commits and hides it, another mode opens it. Leave and both commands call it
 * with 0 first, so an open row is written back before the table is cleared, converted or left.
 */
#include "frame/ui/input/mass_flag_page.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>

#include "frame/document/frame_doc.h"
#include "frame/ui/input/bulk_edit_entry.h"
#include "frame/ui/input/model_rewrite.h"
#include "frame/files/model_files.h"
#include "frame/input/grid_layouts.h"
#include "frame/input/pattern_commands.h"
#include "platform/core/message_box.h"
#include "platform/core/system_error_text.h"
#include "platform/qt/form_events.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_values.h"

namespace frame {

MassFlagPage::MassFlagPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, InputHost& host)
    : InputPage(page, kit, doc, host), massFlagRows_(doc.Model) {
  MakeCopyButtons(page, 18, {4200, 480, 1095, 360});
  GridMassFlag = kit_.Make<platform::FlexGrid>(page, "GridMassFlag", {120, 1560, 5175, 6975}, doc_.View.Grids.GridMassFlag);
  TxtMass = kit_.Make<QLineEdit>(page, "TxtMass", {2970, 1860, 850, 300});
  ComboFlag = kit_.Make<QComboBox>(page, "ComboFlag", {3820, 1860, 700, 300});
  ComboFlag->setEditable(true);
  // With an editable list, Enter would otherwise add the typed text as a new entry, and the
  // default completer would fill in text nobody typed.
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
  // Going through the virtual Set_Txt_MassFlag rather than calling the editor directly lets an
  // override in a derived class see the editor's own requests too.
  massFlag_->RowEditorHook = [this](int Mode) { Set_Txt_MassFlag(Mode); };
  massFlag_->RightClick = [this](int prefillRow) { BulkEditMassFlags(doc_, host_, prefillRow); };
  massFlag_->PressDropsCentreOfGravity = true;
  GridMassFlag->setToolTip(kBulkEditTip);

  BtnLoadClr4 = kit_.Make<QPushButton>(page, "BtnLoadClr(4)", {120, 480, 1035, 360}, "全消去");
  BtnLoadClr4->setToolTip(LoadClearQuestion(LoadTable::MassFlags).Title);
  platform::OnClick(this, BtnLoadClr4, [this] { BtnLoadClr_Click(); });
  BtnLoadMassUnit = kit_.Make<QPushButton>(page, "BtnLoadMassEtc(1)", {1215, 480, 1095, 360}, "単位変更");
  platform::OnClick(this, BtnLoadMassUnit, [this] { BtnLoadMassUnit_Click(); });
}

void MassFlagPage::BtnLoadClr_Click() {
  Set_Txt_MassFlag(0);
  AskAndClearLoadTable(doc_, host_, LoadTable::MassFlags);
}

void MassFlagPage::BtnLoadMassUnit_Click() {
  Set_Txt_MassFlag(0);
  try {
    ToggleMassUnit(doc_.Model, doc_.Session);
  } catch (const std::exception& e) {
    // The masses are converted; only the history could not take the step.
    platform::MsgBox(platform::ErrorText(e), platform::MsgButtons::Ok, platform::MsgIcon::Warning, "UNDO/REDO");
  }
  // The caption is read from the model after the switch and is also set when the exception was
  // caught, so that the heading agrees with the converted masses.
  GridMassFlag->Model().SetTextMatrix(0, mass_col::kMass, MassCaption(doc_.Model.Model));
  host_.Dsp_Grid_All();
  host_.Dsp_Pic();
  doc_.Session.DataChanged = true;
}

MassFlagPage::~MassFlagPage() = default;

void MassFlagPage::Leave() { Set_Txt_MassFlag(0); }

bool MassFlagPage::RowEditorOpen() const { return massFlag_->IsOpen(); }

void MassFlagPage::Set_Txt_MassFlag(int Mode) { massFlag_->Set(Mode); }

// The items go in before the index, because an index is only valid against the list it belongs to;
// -1 leaves no entry selected.
void MassFlagPage::ShowFlagList(const std::vector<std::string>& items, int index) {
  platform::SetComboItems(ComboFlag, items);
  ComboFlag->setCurrentIndex(index);
}

}  // namespace frame
