/*
 * Builds the row of command buttons, the vibration panel and the width-share box from two control
 * tables, and keeps pointers to the widgets for the window. After construction the class mostly
 * receives states: a redraw hands in a CommandState, the history its undo flags, a calculation its
 * running flag. Two actions start here, the toggling of the vibration panel and the choice of a
 * width share, which is stored in the session settings and passed on through CommandBarHost.
 * Buttons that share a name form an array, and their index in the table is the one used by the
 * code below.
 */
#include "frame/ui/bar/command_bar.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "common/ui/commands/command_actions.h"
#include "frame/document/frame_doc.h"
#include "frame/drawing/model_view_pass.h"
#include "frame/files/undo_files.h"
#include "frame/ui/picture/button_pictures.h"
#include "platform/qt/form_events.h"

namespace frame {

using platform::ControlKind;
using platform::ControlRow;

namespace {

// Rows give left, top, width and height: BtnNew ends at 60 + 600 = 660 and BtnRead begins at 690.
// The number after a caption is the element of a control array. The nine BtnOutPut rows must keep
// 0 to 8, since ApplyCommandState pairs them by index with OutPutEnabled and ShowExcelButton
// addresses element 8.
constexpr ControlRow kCommandButtons[] = {
    {"BtnNew", ControlKind::CommandButton, "", {60, 60, 600, 390}, "新規"},
    {"BtnRead", ControlKind::CommandButton, "", {690, 60, 600, 390}, "開く"},
    {"BtnSave", ControlKind::CommandButton, "", {1320, 60, 600, 390}, "保存"},
    {"BtnDXFIN", ControlKind::CommandButton, "", {1950, 60, 600, 390}, "取込"},
    {"BtnElemAdd", ControlKind::CommandButton, "", {2610, 60, 1020, 390}, "構造追加"},
    {"BtnUndoRedo", ControlKind::CommandButton, "", {3720, 60, 660, 390}, "UNDO", 0},
    {"BtnUndoRedo", ControlKind::CommandButton, "", {4410, 60, 660, 390}, "REDO", 1},
    {"BtnClc", ControlKind::CommandButton, "", {5160, 60, 1260, 390}, commands::kCalcButtonCaption},
    {"BtnPrintConfig", ControlKind::CommandButton, "", {6480, 60, 660, 390}, "設定&C"},
    // Its picture stands before the caption.
    {"BtnPreView", ControlKind::CommandButton, "", {7170, 60, 960, 390}, "ﾌﾟﾚﾋﾞｭｰ"},
    {"BtnOutPut", ControlKind::CommandButton, "", {8190, 60, 660, 390}, "印刷&P", 0},
    {"BtnOutPut", ControlKind::CommandButton, "", {8880, 60, 660, 390}, "PD&F", 1},
    {"BtnOutPut", ControlKind::CommandButton, "", {9570, 60, 660, 390}, "&BMP", 2},
    {"BtnOutPut", ControlKind::CommandButton, "", {10260, 60, 660, 390}, "CS&V", 3},
    {"BtnOutPut", ControlKind::CommandButton, "", {10950, 60, 660, 390}, "&HTML", 4},
    {"BtnOutPut", ControlKind::CommandButton, "", {11640, 60, 660, 390}, "&DXF", 5},
    {"BtnOutPut", ControlKind::CommandButton, "", {12330, 60, 660, 390}, "C&AD", 6},
    {"BtnOutPut", ControlKind::CommandButton, "", {13020, 60, 660, 390}, "&COPY", 7},
    {"BtnOutPut", ControlKind::CommandButton, "", {13710, 60, 660, 390}, "E&XL", 8},
    {"BtnDynaMain", ControlKind::CommandButton, "", {14400, 60, 765, 390}, "動解析"},
};

// The vibration panel's commands, then the width-share frame.
constexpr ControlRow kPanelAndWidthShare[] = {
    {"BtnDynaCmd", ControlKind::CommandButton, "PicDynaBtn", {60, 60, 2445, 360}, "振動モード解析実行", 0},
    {"BtnDynaCmd", ControlKind::CommandButton, "PicDynaBtn", {60, 450, 2445, 360}, "既存振動モードデータを開く", 1},
    {"BtnDynaCmd", ControlKind::CommandButton, "PicDynaBtn", {60, 840, 2445, 360}, "振動応答解析実行", 2},
    {"BtnDynaCmd", ControlKind::CommandButton, "PicDynaBtn", {60, 1230, 2445, 360}, "既存振動応答データを開く", 3},
    {"FrameDialogWide", ControlKind::Frame, "", {15315, 0, 3900, 870}},
    {"ComboDialogWide", ControlKind::ComboBox, "FrameDialogWide", {120, 360, 3660, 330}},
};

}  // namespace

CommandBar::CommandBar(QWidget* client, platform::FormKit& kit, FrameDoc& doc, CommandBarHost& host)
    : doc_(doc), host_(host) {
  kit.Build(kCommandButtons, client);
  BtnNew = kit.Get<QPushButton>("BtnNew");
  BtnRead = kit.Get<QPushButton>("BtnRead");
  BtnSave = kit.Get<QPushButton>("BtnSave");
  BtnDXFIN = kit.Get<QPushButton>("BtnDXFIN");
  BtnElemAdd = kit.Get<QPushButton>("BtnElemAdd");
  BtnUndoRedo = kit.Array<QPushButton, 2>("BtnUndoRedo");
  BtnClc = kit.Get<QPushButton>("BtnClc");
  BtnPrintConfig = kit.Get<QPushButton>("BtnPrintConfig");
  BtnPreView = kit.Get<QPushButton>("BtnPreView");
  BtnOutPut = kit.Array<QPushButton, 9>("BtnOutPut");
  BtnDynaMain = kit.Get<QPushButton>("BtnDynaMain");

  // Made before the second table is built, because the BtnDynaCmd rows name this panel as their
  // parent. Its right edge, 12600 + 2565 = 15165, meets that of BtnDynaMain, 14400 + 765, and its
  // top lies 30 below the button row.
  PicDynaBtn = kit.Make<QWidget>(client, "PicDynaBtn", {12600, 480, 2565, 1680});
  // A plain child widget does not paint a background by itself; without this, what lies behind the
  // panel would show between its buttons.
  PicDynaBtn->setAutoFillBackground(true);
  kit.Build(kPanelAndWidthShare, client);
  BtnDynaCmd = kit.Array<QPushButton, 4>("BtnDynaCmd");
  // The analyses need results: the redraw enables them with results.
  BtnDynaCmd[0]->setEnabled(false);
  // Elements 1 and 3 open existing data and stay enabled; ApplyCommandState leaves them alone too.
  BtnDynaCmd[2]->setEnabled(false);
  PicDynaBtn->hide();
  FrameDialogWide = kit.Get<QGroupBox>("FrameDialogWide");
  FrameDialogWide->setToolTip(
      "計算結果タブを開いたときに計算結果表示欄とイメージ表示枠の幅をどのように拡げるかの処理を選択してください");
  ComboDialogWide = kit.Get<QComboBox>("ComboDialogWide");
  for (const char* entry : {"イメージ表示枠を最優先して拡げる", "イメージ表示枠をやや優先して拡げる",
                            "イメージ表示枠と計算結果表示欄を同等", "計算結果表示欄をやや優先して拡げる",
                            "計算結果表示欄を最優先して拡げる"}) {
    ComboDialogWide->addItem(entry);
  }
  ComboDialogWide->setCurrentIndex(-1);  // no entry until the settings give one
  FrameDialogWide->hide();

  // Connected last, so that filling the list and setting index -1 above cannot reach
  // ComboDialogWide_Click, which would write -1 into the settings and ask the host for a layout
  // during construction.
  platform::OnChoose(this, ComboDialogWide, [this] { ComboDialogWide_Click(); });
}

// isHidden() tells the panel's own state even while the window is not on the screen, where
// isVisible() would be false for an open panel as well.
void CommandBar::BtnDynaMain_Click() { PicDynaBtn->setVisible(PicDynaBtn->isHidden()); }

void CommandBar::ComboDialogWide_Click() {
  // Stored before the layout is asked for, so that the layout can work with the new share.
  doc_.Session.Settings.MainPage.ComboDialogWide = static_cast<std::int16_t>(ComboDialogWide->currentIndex());
  host_.ArrangeLayout();  // lays the window out and redraws
  host_.FocusPicture();
}

void CommandBar::ApplyCommandState(const CommandState& c, const QLabel* previewIcon) {
  for (std::size_t i = 0; i < BtnOutPut.size(); ++i) BtnOutPut[i]->setEnabled(c.OutPutEnabled[i]);
  // Without a value in VibrationRunEnabled the two run buttons keep the state they had; only a
  // value, true or false, changes them.
  if (c.VibrationRunEnabled) {
    for (int i : {0, 2}) BtnDynaCmd[static_cast<std::size_t>(i)]->setEnabled(*c.VibrationRunEnabled);
  }
  BtnPreView->setEnabled(c.PreviewEnabled);
  // The picture as drawn, also on the disabled button.
  SetButtonPicture(BtnPreView, previewIcon, true);
}

void CommandBar::ShowUndoRedo(const undo::UndoButtons& buttons) {
  BtnUndoRedo[0]->setEnabled(buttons.Undo);
  BtnUndoRedo[1]->setEnabled(buttons.Redo);
}

void CommandBar::ShowCalcRunning(bool running) {
  commands::ShowCalcRunning(BtnClc, running);
}

// Visibility is separate from the enabled state, so a later ApplyCommandState may enable element 8
// without bringing a hidden button back.
void CommandBar::ShowExcelButton(bool visible) { BtnOutPut[8]->setVisible(visible); }

void CommandBar::HidePlaneBuildCommands() {
  BtnElemAdd->hide();
  BtnDynaMain->hide();
}

}  // namespace frame
