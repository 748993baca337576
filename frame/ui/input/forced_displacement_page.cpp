/*
 * Builds the page for forced node displacements, six text boxes over a grid, and leaves the
 * editing to a GridRowEditor. Set_Txt_Kyousei is the one gate to that editor: leaving the page and
 * the apply-to-all command both call it with 0, so pending text is committed first.
 */
#include "frame/ui/input/forced_displacement_page.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "frame/document/frame_doc.h"
#include "frame/input/support_commands.h"
#include "frame/ui/input/model_rewrite.h"
#include "platform/qt/flex_grid.h"

namespace frame {

ForcedDisplacementPage::ForcedDisplacementPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, InputHost& host)
    : InputPage(page, kit, doc, host), kyouseiRows_(doc) {
  MakeCopyButtons(page, 11, {4200, 480, 1095, 360});
  // Its left edge at 120 is the offset that the unit labels and the boxes below add to their grid
  // positions.
  GridKyousei = kit_.Make<platform::FlexGrid>(page, "GridKyousei", {120, 1560, 5175, 6975}, doc_.Grids.GridKyousei);
  // Over the three displacement columns (700 twips each) and the three
  // rotation columns (610 each), after the 450 of the node number.
  const platform::TwipsRect unitPlaces[] = {{570, 1260, 2100, 270}, {2670, 1260, 1830, 270}};
  const char* designUnits[] = {"(mm)", "(rad)"};
  for (int i = 0; i < 2; ++i) {
    LblKyouseiTan[static_cast<std::size_t>(i)] =
        kit_.Make<QLabel>(page, platform::IndexedName("LblKyouseiTan", i), unitPlaces[i], designUnits[i]);
    LblKyouseiTan[static_cast<std::size_t>(i)]->setAlignment(Qt::AlignCenter);
  }
  // The displacement boxes lie 705 twips apart from 480, the rotation boxes
  // 608 apart from 785 + 3 × 608.
  std::vector<GridRowEditor::Control> controls;
  for (int i = 0; i < 6; ++i) {
    // Position within the grid: box 2 starts at 480 + 1410 = 1890 and box 3 at 785 + 1824 = 2609.
    // The widget itself stands 120 further right.
    const double left = i < 3 ? 480.0 + 705 * i : 785.0 + 608 * i;
    TxtKyousei[static_cast<std::size_t>(i)] =
        kit_.Make<QLineEdit>(page, platform::IndexedName("TxtKyousei", i), {120 + left, 1860, 600, 300});
    TxtKyousei[static_cast<std::size_t>(i)]->hide();
    controls.push_back({TxtKyousei[static_cast<std::size_t>(i)], left});
  }
  // With wireGrid left at its default of true, the editor connects the grid's signals itself and
  // the page needs no handlers for them.
  kyousei_ = std::make_unique<GridRowEditor>(kit_, doc_, host_, GridKyousei, kyouseiRows_, std::move(controls), this);
  kyousei_->RowEditorHook = [this](int Mode) { Set_Txt_Kyousei(Mode); };
  BtnApplyFirst = kit_.Make<QPushButton>(page, platform::IndexedName("BtnSubeteDef", 4), {120, 480, 2880, 360},
                                         "先頭の値を全てに適用");
  connect(BtnApplyFirst, &QPushButton::clicked, this, [this] { BtnSubeteDef_Click(4); });
}

// The first shown entry's six texts go to every other shown entry.
void ForcedDisplacementPage::BtnSubeteDef_Click(int) {
  RunTableCommand(doc_, host_, "強制変位", [&] {
    // Without this commit, an edit still open in the first entry would be missing from the copied
    // values.
    Set_Txt_Kyousei(0);
    CopyFirstKyouseiToAll(doc_.Model.Kyousei, doc_.Settings.View);
  });
}

ForcedDisplacementPage::~ForcedDisplacementPage() = default;

void ForcedDisplacementPage::Leave() { Set_Txt_Kyousei(0); }

bool ForcedDisplacementPage::RowEditorOpen() const { return kyousei_->IsOpen(); }

void ForcedDisplacementPage::Set_Txt_Kyousei(int Mode) { kyousei_->Set(Mode); }

}  // namespace frame
