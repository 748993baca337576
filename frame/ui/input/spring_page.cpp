/*
 * Builds two framed grids, one for spring supports and one for column bases, and lays a three-box
 * row editor over each. Both tables follow the same path: a GridRowEditor works on its SpringRows
 * table, and requests to open or commit a row go through Set_Txt_Spring or Set_Txt_RotSpring. Two
 * commands write constants in bulk: one copies the first shown entry to the others inside
 * RunTableCommand, the other puts a calculated constant into the open column-base row. Each takes
 * its undo snapshot before it writes anything.
 */
#include "frame/ui/input/spring_page.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <exception>
#include <optional>
#include <string>

#include "frame/document/frame_doc.h"
#include "frame/input/support_commands.h"
#include "frame/ui/input/model_rewrite.h"
#include "frame/files/model_files.h"
#include "frame/input/column_base_spring.h"
#include "frame/ui/tyuukyaku_dialog.h"
#include "platform/core/message_box.h"
#include "platform/core/message_text.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/frame_control.h"
#include "platform/qt/form_events.h"

namespace frame {

namespace {

// The boxes' left edges over the grids: 590 + 1300 × index.
std::vector<GridRowEditor::Control> Controls(const std::array<QLineEdit*, 3>& boxes) {
  // Offsets count from the grid's left edge, the boxes' own positions from the frame's: with the
  // grid at 120, box 1 is at 590 + 1300 = 1890 here and at 710 + 1300 = 2010 in the constructor.
  std::vector<GridRowEditor::Control> controls;
  for (int j = 0; j < 3; ++j) controls.push_back({boxes[static_cast<std::size_t>(j)], 590.0 + 1300 * j});
  return controls;
}

}  // namespace

SpringPage::SpringPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, InputHost& host)
    : InputPage(page, kit, doc, host),
      springRows_(doc, SpringRows::Table::Springs),
      rotSpringRows_(doc, SpringRows::Table::ColumnBases) {
  const char* captions[] = {"バネ支持", "柱脚"};
  // The first frame ends at 840 + 3855 = 4695, which leaves 105 twips before the second; a taller
  // frame has to move the second top as well.
  const double tops[] = {840, 4800};
  const int copyIndex[] = {10, 16};
  for (int i = 0; i < 2; ++i) {
    FrmSpring[i] =
        kit_.Make<platform::Frame>(page, platform::IndexedName("FrmSpring", i), {120, tops[i], 5175, 3855}, captions[i]);
    MakeCopyButtons(FrmSpring[i], copyIndex[i], {3960, 300, 1095, 360});
  }
  GridSpring =
      kit_.Make<platform::FlexGrid>(FrmSpring[0], "GridSpring", {120, 1200, 4935, 2415}, doc_.Grids.GridSpring);
  GridRotSpring =
      kit_.Make<platform::FlexGrid>(FrmSpring[1], "GridRotSpring", {120, 1200, 4935, 2415}, doc_.Grids.GridRotSpring);
  // 柱脚計算 stands in the row of the column-base frame's buttons, between
  // 先頭の値を全てに適用 and the paste and copy buttons, none over another.
  BtnColumnBaseCalc = kit_.Make<QPushButton>(FrmSpring[1], platform::IndexedName("BtnEtcCmd", 4),
                                             {2175, 300, 885, 360}, "柱脚計算");
  // No row is open yet; from here on the column-base editor switches the button through
  // EnabledWhileOpen.
  BtnColumnBaseCalc->setEnabled(false);
  connect(BtnColumnBaseCalc, &QPushButton::clicked, this, [this] { BtnEtcCmd_Click(4); });
  // The unit labels stand over the constants' columns (450 twips of the
  // node number, then 1310 per constant).
  for (int j = 0; j < 3; ++j) {
    LblSprTan[static_cast<std::size_t>(j)] = kit_.Make<QLabel>(
        FrmSpring[0], platform::IndexedName("LblSprTan", j), {570.0 + 1310 * j, 900, 1310, 270}, "(N/mm)");
    LblSprTan[static_cast<std::size_t>(j)]->setAlignment(Qt::AlignCenter);
  }
  LblRotSprTan = kit_.Make<QLabel>(FrmSpring[1], "LblRotSprTan", {570, 900, 3930, 270}, "(N･mm/rad)");
  LblRotSprTan->setAlignment(Qt::AlignCenter);
  for (int j = 0; j < 3; ++j) {
    const auto i = static_cast<std::size_t>(j);
    TxtSpK[i] =
        kit_.Make<QLineEdit>(FrmSpring[0], platform::IndexedName("TxtSpK", j), {710.0 + j * 1300, 1500, 1300, 300});
    TxtRotSpK[i] =
        kit_.Make<QLineEdit>(FrmSpring[1], platform::IndexedName("TxtRotSpK", j), {710.0 + j * 1300, 1500, 1300, 300});
    // The boxes stay hidden until a row editor opens over a grid row.
    TxtSpK[i]->hide();
    TxtRotSpK[i]->hide();
  }

  spring_ = std::make_unique<GridRowEditor>(kit_, doc_, host_, GridSpring, springRows_, Controls(TxtSpK), this);
  // The hook calls the virtual method, not the editor directly, so an override in a derived class
  // also takes effect here.
  spring_->RowEditorHook = [this](int Mode) { Set_Txt_Spring(Mode); };
  rotSpring_ =
      std::make_unique<GridRowEditor>(kit_, doc_, host_, GridRotSpring, rotSpringRows_, Controls(TxtRotSpK), this);
  rotSpring_->RowEditorHook = [this](int Mode) { Set_Txt_RotSpring(Mode); };
  for (int i = 0; i < 2; ++i) {
    // Button index 5 + i ties the frame to its table: 5 for springs, 6 for column bases. The
    // button ends at 120 + 2010 = 2130, just short of 柱脚計算 at 2175.
    BtnApplyFirst[static_cast<std::size_t>(i)] = kit_.Make<QPushButton>(
        FrmSpring[i], platform::IndexedName("BtnSubeteDef", 5 + i), {120, 300, 2010, 360}, "先頭の値を全てに適用");
    connect(BtnApplyFirst[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
            [this, i] { BtnSubeteDef_Click(5 + i); });
  }
  rotSpring_->EnabledWhileOpen = {BtnColumnBaseCalc};
}

SpringPage::~SpringPage() = default;

void SpringPage::Leave() {
  Set_Txt_Spring(0);
  Set_Txt_RotSpring(0);
}

bool SpringPage::RowEditorOpen() const { return spring_->IsOpen() || rotSpring_->IsOpen(); }

void SpringPage::Set_Txt_Spring(int Mode) { spring_->Set(Mode); }

// The first shown entry's constants go to every other shown entry: 5 the
// springs, 6 the column-base springs.
void SpringPage::BtnSubeteDef_Click(int Index) {
  if (Index != 5 && Index != 6) return;
  // If the snapshot fails, the lambda never runs and an open editor keeps its uncommitted text.
  RunTableCommand(doc_, host_, Index == 5 ? "バネ支持" : "柱脚", [&] {
    if (Index == 5) {
      // Committing comes first, so that a value still being typed into the first row is the one
      // copied; it also falls under the same undo step.
      Set_Txt_Spring(0);
      CopyFirstSpringToAll(doc_.Model.Springs, doc_.Settings.View);
    } else {
      Set_Txt_RotSpring(0);
      CopyFirstSpringToAll(doc_.Model.RotSprings, doc_.Settings.View);
    }
  });
}

void SpringPage::Set_Txt_RotSpring(int Mode) { rotSpring_->Set(Mode); }

// The calculator's constant goes into the boxes of the open column-base
// row, whose change handling stores it for the row's node; the writes are
// one undoable step.
void SpringPage::BtnEtcCmd_Click(int Index) {
  // Without an open row the boxes belong to no node, so there is nowhere to put the result.
  if (Index != 4 || !rotSpring_->IsOpen()) return;
  const std::optional<KbChoice> choice =
      ShowTyuuKyaku({doc_.Paths.WorkDir, doc_.Paths.DataFileName, doc_.Model.Title}, page_->window());
  if (!choice) return;
  // The constant is converted to the unit the label shows at this moment, because the boxes are
  // read in that unit.
  const std::optional<std::string> text =
      ColumnBaseSpringText(choice->Kb, LblRotSprTan->text().toStdString());
  if (!text) return;
  try {
    // The snapshot must precede the first setText, which already changes the model; if it fails,
    // the boxes stay untouched.
    AddUndoSnapshot(doc_, doc_);
  } catch (const std::exception& e) {
    platform::MsgBox(platform::MakeMsg(platform::MsgIcon::Error, platform::MsgButtons::Ok, "柱脚計算", platform::MessageText(e)));
    return;
  }
  {
    // Each setText would otherwise record a step of its own. The previous switch value returns at
    // the end of the block, even after an exception.
    const QScopedValueRollback<bool> noUndo(doc_.Undo.UndoSwitches[0], false);
    // The tests are negated so that a choice of both axes passes each of them: AboutX fills box 0
    // only, AboutY box 1 only. The box about Z is never written.
    if (choice->Axes != KbAxes::AboutY) TxtRotSpK[0]->setText(QString::fromStdString(*text));
    if (choice->Axes != KbAxes::AboutX) TxtRotSpK[1]->setText(QString::fromStdString(*text));
  }
}

}  // namespace frame
