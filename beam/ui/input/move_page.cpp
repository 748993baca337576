/*
 * Runs the input page for the moving conditions: base points, step amounts and a grid whose open
 * row is edited through controls laid over it. Input goes from a box or button into the shared
 * document, then on to the grid, the picture and the window through the host. Commands that touch
 * the table first close the row editor with Set(0), which commits the row, then take an undo
 * snapshot, then change the model with undo recording switched off. Boxes and grid rows count from
 * 0, while the model's base points and conditions count from 1. The showing_ flag tells a refill
 * of the boxes from typing.
 */
#include "beam/ui/input/move_page.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <exception>
#include <utility>

#include "beam/analysis/calc_run.h"
#include "beam/document/beam_doc.h"
#include "beam/document/beam_model_ops.h"
#include "beam/input/input_grids.h"
#include "beam/input/move_node_commands.h"
#include "common/basic/number_text.h"
#include "common/commands/command_ids.h"
#include "common/undo/undo_log.h"
#include "platform/core/message_box.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/form_values.h"
#include "platform/qt/qt_color.h"

namespace beam {

using platform::ControlKind;
using platform::ControlRow;
using platform::IndexedName;

namespace {

// Twips. The labels and edit controls repeat these widths as running sums, so a changed width
// moves every column after it. Column 2 starts at 450 + 600 = 1050 in the grid, and at 120 + 1050
// = 1170 on the page, as the grid stands at 120.
constexpr int kMoveColWidths[kMoveGridCols] = {450, 600, 1320, 1320, 1320, 1320, 1320, 1320, 1320};
constexpr double kBaseLeft = 1320;
// Boxes are 1140 wide, which leaves a gap of 60. Box 3 (i = 2) starts at 1320 + 2 * 1200 = 3720.
constexpr double kBaseStep = 1200;

// The number at the end of a row is the control's index under a shared name. The clipboard buttons
// and unit labels use 1 here because the node page has the same names with 0. The option buttons
// name their frame as parent, so their positions count from its corner.
constexpr ControlRow kMoveControls[] = {
    {"", ControlKind::Label, "", {120, 510, 1200, 270}, "基準点"},
    {"", ControlKind::Label, "", {120, 870, 1200, 270}, "基準点Ｘ座標"},
    {"", ControlKind::Label, "", {120, 1230, 1200, 270}, "ｽﾃｯﾌﾟ　移動量"},
    {"BtnMvNodeCmd", ControlKind::CommandButton, "", {120, 1620, 750, 360}, "追加", 0},
    {"BtnMvNodeCmd", ControlKind::CommandButton, "", {900, 1620, 750, 360}, "挿入", 1},
    {"BtnMvNodeCmd", ControlKind::CommandButton, "", {1680, 1620, 750, 360}, "削除", 2},
    {"BtnMvNodeCmd", ControlKind::CommandButton, "", {2460, 1620, 750, 360}, "更新", 3},
    {"BtnMvNodeClr", ControlKind::CommandButton, "", {3240, 1620, 1200, 360}, "全削除"},
    {"BtnClipCopy", ControlKind::CommandButton, "", {4680, 1620, 1200, 360}, "コピー", 1},
    {"BtnClipPaste", ControlKind::CommandButton, "", {5910, 1620, 1200, 360}, "貼り付け", 1},
    {"", ControlKind::Label, "", {7320, 1665, 1320, 270}, "イメージで処理"},
    {"FrmMvNodeImg", ControlKind::OptionGroup, "", {8640, 1620, 2400, 360}},
    {"OptMvNodeImg", ControlKind::OptionButton, "FrmMvNodeImg", {0, 30, 840, 300}, "解除", 0},
    {"OptMvNodeImg", ControlKind::OptionButton, "FrmMvNodeImg", {900, 30, 1440, 300}, "基準点移動", 1},
    {"", ControlKind::Label, "", {120, 2100, 450, 270}, "No"},
    {"", ControlKind::Label, "", {2490, 2100, 1320, 270}, "Ｘ座標"},
    {"", ControlKind::Label, "", {3810, 2100, 1320, 270}, "支持の種類"},
    {"", ControlKind::Label, "", {5130, 2100, 1320, 270}, "ばね定数"},
    {"LblBaneKTan", ControlKind::Label, "", {5130, 2340, 1320, 270}, "", 1},
    {"", ControlKind::Label, "", {6450, 2100, 1320, 270}, "集中荷重"},
    {"LblLoadTan", ControlKind::Label, "", {6450, 2340, 1320, 270}, "", 1},
    {"", ControlKind::Label, "", {7770, 2100, 1320, 270}, "ﾓｰﾒﾝﾄ荷重"},
    {"LblMomentTan", ControlKind::Label, "", {7770, 2340, 1320, 270}, "", 1},
    {"", ControlKind::Label, "", {9090, 2100, 1320, 270}, "質量"},
    {"BtnMvMassTan", ControlKind::CommandButton, "", {9090, 2310, 900, 300}, "(kg)"},
};

}  // namespace

MovePage::MovePage(QWidget* page, platform::FormKit& kit, BeamDoc& doc, InputHost& host)
    : InputPage(page, kit, doc, host), rows_(doc, doc, doc) {
  // Builds the named controls first, because the Array and Get calls below look them up by name.
  kit_.Build(kMoveControls, page);
  // The captions of the grid's first two columns are wider than the
  // columns: on two lines, the second level with the other captions.
  const std::pair<const char*, platform::TwipsRect> wrapped[] = {{"基準点No", {570, 1980, 600, 390}},
                                                                 {"基準点からの距離", {1170, 1980, 1320, 390}}};
  for (const auto& [caption, rect] : wrapped) {
    QLabel* label = kit_.MakeLabel(page, caption, rect);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  }
  // The handlers capture i by value, so each box keeps its own index after the loop has ended.
  for (int i = 0; i < kBasePoints; ++i) {
    const double left = kBaseLeft + i * kBaseStep;
    kit_.MakeLabel(page, QString::number(i + 1), {left, 510, 1140, 270})->setAlignment(Qt::AlignCenter);
    TxtMvBaseX[static_cast<std::size_t>(i)] = kit_.Make<QLineEdit>(page, IndexedName("TxtMvBaseX", i), {left, 840, 1140, 300});
    TxtMvStep[static_cast<std::size_t>(i)] = kit_.Make<QLineEdit>(page, IndexedName("TxtMvStep", i), {left, 1200, 1140, 300});
    platform::OnChange(this, TxtMvBaseX[static_cast<std::size_t>(i)], [this, i] { TxtMvBaseX_Change(i); });
    platform::OnChange(this, TxtMvStep[static_cast<std::size_t>(i)], [this, i] { TxtMvStep_Change(i); });
  }
  BtnMvNodeCmd = kit_.Array<QPushButton, 4>("BtnMvNodeCmd");
  BtnMvMassTan = kit_.Get<QPushButton>("BtnMvMassTan");
  BtnMvNodeClr = kit_.Get<QPushButton>("BtnMvNodeClr");
  OptMvNodeImg = kit_.Array<QRadioButton, 2>("OptMvNodeImg");
  OptMvNodeImg[0]->setToolTip("イメージでの処理を解除します");
  OptMvNodeImg[1]->setToolTip("可動節点をドラッグして基準点を移動します");
  // Checked before the handler is connected: OptMvNodeImg_Click uses the row editor, which does
  // not exist until further down.
  OptMvNodeImg[0]->setChecked(true);
  platform::OnSelect(this, OptMvNodeImg, [this](int i) { OptMvNodeImg_Click(i); });

  // There are no fixed rows, as the captions are labels above the grid. Grid row r therefore shows
  // condition r + 1.
  GridModel.SetFixedRows(0);
  GridModel.SetFixedCols(0);
  GridModel.SetCols(kMoveGridCols);
  GridModel.SetRows(0);
  for (int c = 0; c < kMoveGridCols; ++c) GridModel.SetColWidth(c, kMoveColWidths[c]);
  GridMvNode = kit_.Make<platform::FlexGrid>(page, "GridMvNode", {120, 2640, 10620, 2520}, GridModel);

  ComboMvBaseNo = kit_.Make<QComboBox>(page, "ComboMvBaseNo", {570, 2640, 600, 300});
  platform::SetComboItems(ComboMvBaseNo, BaseNoItems());
  TxtMvNodePos = kit_.Make<QLineEdit>(page, "TxtMvNodePos", {1170, 2640, 1320, 300});
  ComboMvSup = kit_.Make<QComboBox>(page, "ComboMvSup", {3810, 2640, 1320, 300});
  platform::SetComboItems(ComboMvSup, SupportKindItems());
  TxtMvBaneK = kit_.Make<QLineEdit>(page, "TxtMvBaneK", {5130, 2640, 1320, 300});
  TxtMvLoadF = kit_.Make<QLineEdit>(page, "TxtMvLoadF", {6450, 2640, 1320, 300});
  TxtMvLoadM = kit_.Make<QLineEdit>(page, "TxtMvLoadM", {7770, 2640, 1320, 300});
  TxtMvMass = kit_.Make<QLineEdit>(page, "TxtMvMass", {9090, 2640, 1320, 300});
  // The second value is the left edge of the control's column inside the grid. Column 3, from 2370
  // to 3690, has no control because its X is worked out from the base point and the distance.
  const std::vector<grid_edit::GridRowEditor::Control> controls = {
      {ComboMvBaseNo, 450}, {TxtMvNodePos, 1050}, {ComboMvSup, 3690}, {TxtMvBaneK, 5010},
      {TxtMvLoadF, 6330},   {TxtMvLoadM, 7650},   {TxtMvMass, 8970}};
  for (const auto& c : controls) c.Widget->hide();
  editor_ = std::make_unique<grid_edit::GridRowEditor>(kit_, target_, GridMvNode, rows_, controls, this);
  editor_->Redraw = [this] {
    // The X column follows the base point and the distance.
    if (editor_->IsOpen()) {
      // The key is the condition's number counted from 1, so key 3 rewrites grid row 2.
      const int key = editor_->Editor().EditKey();
      WriteMoveRow(doc_, key, RefillSettingsOf(doc_, doc_), false, GridModel, key - 1);
    }
    host_.DspPicBolk();
  };
  editor_->Append = [this] { BtnMvNodeCmd_Click(0); };
  ShowBasePoints();
}

// The grids show models the page owns: they go first.
MovePage::~MovePage() {
  // Deleting the widget also takes it off its Qt parent, so the page does not delete it a second
  // time.
  delete GridMvNode;
}

void MovePage::ShowBasePoints() {
  // setText raises the change handlers of the boxes. While this flag is set they return at once,
  // so a refill records no undo entry and does not mark the data as changed. The old value comes
  // back on every way out.
  const QScopedValueRollback<bool> filling(showing_, true);
  BtnMvMassTan->setText(doc_.Nodes.Mass == MassUnit::N ? "(N)" : "(kg)");
  for (std::size_t i = 0; i < TxtMvBaseX.size(); ++i) {
    const std::string x = basic::CStr(doc_.MoveNodes.BaseX[i + 1]);
    // A box that already shows the right text is left alone, since setText would move the cursor
    // to the end.
    if (TxtMvBaseX[i]->text().toStdString() != x) TxtMvBaseX[i]->setText(QString::fromStdString(x));
    const std::string& step = doc_.MoveNodes.StepText[i + 1];
    if (TxtMvStep[i]->text().toStdString() != step) TxtMvStep[i]->setText(QString::fromStdString(step));
  }
}

// Runs at every change of the text, so a base point takes effect while it is being typed.
void MovePage::TxtMvBaseX_Change(int Index) {
  if (showing_) return;
  const std::size_t b = static_cast<std::size_t>(Index) + 1;
  const std::string text = TxtMvBaseX[static_cast<std::size_t>(Index)]->text().toStdString();
  // Text that gives no number, such as an emptied box, counts as 0.
  const double x = grid_edit::NumberReading(text).value_or(0);
  // Compares numbers, not texts: another spelling of the same value makes no undo entry and no
  // redraw.
  if (x == doc_.MoveNodes.BaseX[b]) return;
  try {
    // Must come before the assignment below, as the old value is still read from the model here.
    AddBeamUndo(doc_, doc_, 10, static_cast<std::int16_t>(b), basic::CStr(doc_.MoveNodes.BaseX[b]), text);
  } catch (const std::exception&) {
    // A full undo log loses the entry, not the change.
  }
  doc_.MoveNodes.BaseX[b] = x;
  MarkModelChanged(doc_, doc_, 0);
  // The row editor is closed before the grid under it is refilled.
  editor_->Set(0);
  InputGridModels grids{nullptr, nullptr, nullptr, nullptr, &GridModel, nullptr};
  DspGridNode(doc_, RefillSettingsOf(doc_, doc_), grids);
  host_.DspPicBolk();
}

void MovePage::BtnClipCopy_Click() {
  // Commits the open row first, so that the copied table holds what was just typed.
  editor_->Set(0);
  CopyTable(ClipLayout::MoveNodes);
}

void MovePage::BtnClipPaste_Click() {
  editor_->Set(0);
  PasteTable(ClipLayout::MoveNodes);
}

// The step amount is kept as the text typed, without reading it as a number here. The change makes
// no undo entry, but it can switch the step buttons on the result page on or off.
void MovePage::TxtMvStep_Change(int Index) {
  if (showing_) return;
  std::string& stored = doc_.MoveNodes.StepText[static_cast<std::size_t>(Index) + 1];
  const std::string text = TxtMvStep[static_cast<std::size_t>(Index)]->text().toStdString();
  if (stored == text) return;
  stored = text;
  doc_.DataChanged = true;
  host_.EnableStepButtons(StepButtonsEnabled(doc_.MoveNodes));
}

void MovePage::BtnMvMassTan_Click() {
  editor_->Set(0);
  const std::string before = BtnMvMassTan->text().toStdString();
  SwitchMassUnit(doc_, doc_.Nodes.Mass == MassUnit::N ? MassUnit::Kg : MassUnit::N);
  // Renews the button's caption from the model. The undo entry below reads it as the new text, so
  // this must come before it: "(kg)" before and "(N)" after, for instance.
  ShowBasePoints();
  try {
    AddBeamUndo(doc_, doc_, 35, 0, before, BtnMvMassTan->text().toStdString());
  } catch (const std::exception&) {
    // The switch is in place; a full undo log only loses the entry.
  }
  Changed(-1);
}

// The merge: the calculation rows of the last calculation become the
// nodes, the conditions go, and the beam is calculated again.
void MovePage::BtnMarge_Click() {
  editor_->Set(0);
  if (!Snapshot("可動節点条件統合", kUndoMergeSnapshot)) return;
  {
    // The snapshot already covers the whole merge, so the steps inside must not record entries of
    // their own. Recording is on again before the calculation starts.
    const undo::CommandRecordingOff quiet(doc_.Undo);
    if (!MergeMoveNodes(doc_)) {
      platform::MsgBox("計算結果がないので統合できません．計算を実行してください．", platform::MsgButtons::Ok,
                       platform::MsgIcon::Warning, "可動節点条件統合");
      return;
    }
    Changed(-1);
  }
  host_.RunCommand(commands::id::CalcRun);
  // Set after the calculation, so that the merged beam counts as changed whatever the run does to
  // this flag.
  doc_.DataChanged = true;
}

void MovePage::BtnMvNodeCmd_Click(int Index) {
  static const char* const kTitles[] = {"可動支持条件追加", "可動支持条件挿入", "可動支持条件削除", "可動支持条件更新"};
  const bool open = editor_->IsOpen();
  // Read before Set(0) closes the editor, after which the row could no longer be told. 0 stands
  // for no open row.
  const int current = open ? editor_->Editor().EditKey() : 0;
  // The edits of the row and the command are one undo step.
  const auto snapshot = [this, current](const char* title) {
    return RowCommandSnapshot(title, current,
                              [this](BeamModel& m) { return std::make_unique<MoveNodeRows>(m, doc_, doc_); });
  };
  // Update needs no open row and edits nothing itself: the commit is the change, and the grids and
  // the picture are then shown anew.
  if (Index == 3) {
    editor_->Set(0);
    if (!snapshot(kTitles[Index])) return;
    host_.DspGridNode();
    host_.DspPicBolk();
    return;
  }
  // The pattern for an added condition: the open row's record, or else the last one. With four
  // conditions and no open row that is Rec[4]; with an empty table the defaults stay.
  MoveValues values;
  if (current > 0) {
    values = MoveValuesOf(doc_.MoveNodes.Rec[current]);
  } else if (doc_.MoveNodes.Count > 0) {
    values = MoveValuesOf(doc_.MoveNodes.Rec[doc_.MoveNodes.Count]);
  }
  editor_->Set(0);
  // Insert and delete need a row to work on. Without one they end here, before a snapshot is
  // taken.
  if (Index != 0 && current == 0) return;
  if (!snapshot(kTitles[Index])) return;
  int row = -1;
  {
    const undo::CommandRecordingOff quiet(doc_.Undo);
    std::optional<platform::MsgShown> refused;
    switch (Index) {
      case 0:
        refused = AddMoveNode(doc_, values);
        row = doc_.MoveNodes.Count - 1;
        break;
      case 1:
        refused = InsertMoveNode(doc_, current);
        row = current - 1;
        break;
      default:
        DeleteMoveNode(doc_, current);
        // The editor moves to the condition that took the deleted one's place, or to the new last
        // one. Deleting 2 of 5 gives min(2, 4) - 1 = row 1, and deleting 5 of 5 gives row 3.
        // Deleting the only one gives -1, and no row is opened.
        row = std::min<int>(current, doc_.MoveNodes.Count) - 1;
        break;
    }
    if (refused) {
      platform::MsgBox(*refused);
      return;
    }
    Changed(0);
    host_.EnableStepButtons(StepButtonsEnabled(doc_.MoveNodes));
  }
  if (row >= 0 && row < GridModel.Rows()) {
    // Column 2 is the distance from the base point. Set(-1) opens the editor on the current cell's
    // row, so the cell has to be set first.
    GridModel.SetCurrentCell(row, 2);
    editor_->Set(-1);
  }
}

void MovePage::BtnMvNodeClr_Click() {
  if (platform::MsgBox("可動節点条件を全て消去してもよろしいですか？", platform::MsgButtons::OkCancel,
                       platform::MsgIcon::Warning, "可動節点条件全消去") != platform::MsgAnswer::Ok) {
    return;
  }
  // Comes after the question, so that Cancel leaves an open row as it is.
  editor_->Set(0);
  if (!Snapshot("可動節点条件全消去")) return;
  const undo::CommandRecordingOff quiet(doc_.Undo);
  ClearMoveNodes(doc_);
  ShowBasePoints();
  Changed(0);
  host_.EnableStepButtons(false);
}

void MovePage::ShowBasePointBoxes(const std::array<BasePointBox, kBasePoints>& boxes) {
  for (std::size_t i = 0; i < TxtMvBaseX.size(); ++i) {
    QLineEdit* box = TxtMvBaseX[i];
    box->setEnabled(boxes[i].Enabled);
    // Works on a copy of the box's palette and replaces the background only, which keeps its other
    // colours.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, platform::ToQColor(boxes[i].Back));
    box->setPalette(palette);
  }
}

// Esc and leaving the page also end the dragging through here, as Bolk::EndBaseMove checks option
// 0. Ending it opens all the base-point boxes again and refills the grids from the model.
void MovePage::OptMvNodeImg_Click(int Index) {
  Editor().Set(0);
  host_.SetBaseMove(Index == 1);
  if (Index == 0) {
    for (QLineEdit* box : TxtMvBaseX) box->setEnabled(true);
    host_.DspGridNode();
  }
}

}  // namespace beam
