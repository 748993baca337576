/*
 * Builds the shape page from a control table and turns its options, boxes and buttons into changes
 * of the edit state doc_.View.Edit. Choosing an option first has the host end the other groups'
 * modes, then runs that option's Select function, and Show puts the outcome into labels, boxes and
 * focus. Creating, rotating and clearing dimensions each go through a SessionEditRecorder and
 * finish with the host's AfterEdit when something was done. The flag filling_ keeps the snap
 * handlers quiet while ShowSnap writes their controls.
 */
#include "section/ui/panels/editor_panel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/format/number_format.h"
#include "platform/core/message_box.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/picture_box.h"
#include "common/ui/number_box_keys.h"
#include "common/undo/undo_log.h"
#include "section/editor/shape_rotation.h"
#include "section/files/section_undo_files.h"
#include "section/ui/panels/page_rows.h"

namespace section {

namespace {

using platform::ControlKind;
using platform::ControlRow;

// Rows of one name with different last numbers form a control array, and that number is the index
// its handler receives, so the gaps (3, 5, 7 for OptElemMod, 2 to 5 for OptDim) must stay in step
// with the loops in the constructor. FrmSnapSet has no parent row and so stands outside the tabs,
// 60 units below TabElem: the tabs end at kTabTop + 60 + kEditTabsHeight and the frame starts at
// kTabTop + kEditTabsHeight + 120.
constexpr ControlRow kShapePageControls[] = {
    {"TabElem", ControlKind::TabControl, "", {60, kTabTop + 60, 4320, kEditTabsHeight}},
    {"TabElem0", ControlKind::TabPage, "TabElem", {}, "形状作成"},
    {"TabElem1", ControlKind::TabPage, "TabElem", {}, "形状編集"},
    {"FraElemGen", ControlKind::OptionGroup, "TabElem0", {120, kTabTop + 120, 4020, 360}},
    {"OptElemGen", ControlKind::OptionButton, "FraElemGen", {0, 30, 960, 300}, "矩形", 0},
    {"OptElemGen", ControlKind::OptionButton, "FraElemGen", {960, 30, 1000, 300}, "連続線", 1},
    {"OptElemGen", ControlKind::OptionButton, "FraElemGen", {1960, 30, 760, 300}, "円", 2},
    {"OptElemGen", ControlKind::OptionButton, "FraElemGen", {2720, 30, 1300, 300}, "個別削除", 3},
    {"frmElemGenZahyo", ControlKind::Frame, "TabElem0", {120, kTabTop + 600, 4020, 1680}, "座標入力（スナップ基点が原点）"},
    {"", ControlKind::Label, "frmElemGenZahyo", {1080, 300, 1300, 255}, "Ｘ"},
    {"", ControlKind::Label, "frmElemGenZahyo", {2460, 300, 1300, 255}, "Ｙ"},
    {"LblElemGenZahyo", ControlKind::Label, "frmElemGenZahyo", {120, 630, 900, 255}, "始点", 0},
    {"TxtElemGenZahyoX", ControlKind::TextBox, "frmElemGenZahyo", {1080, 585, 1300, 330}, "0", 0},
    {"TxtElemGenZahyoY", ControlKind::TextBox, "frmElemGenZahyo", {2460, 585, 1300, 330}, "0", 0},
    {"LblElemGenZahyo", ControlKind::Label, "frmElemGenZahyo", {120, 1050, 900, 255}, "終点", 1},
    {"TxtElemGenZahyoX", ControlKind::TextBox, "frmElemGenZahyo", {1080, 1005, 1300, 330}, "0", 1},
    {"TxtElemGenZahyoY", ControlKind::TextBox, "frmElemGenZahyo", {2460, 1005, 1300, 330}, "0", 1},
    {"BtnElemGen", ControlKind::CommandButton, "frmElemGenZahyo", {2460, 1380, 1300, 270}, "作成"},
    {"FraElemMod", ControlKind::OptionGroup, "TabElem1", {120, kTabTop + 120, 4020, 360}},
    {"OptElemMod", ControlKind::OptionButton, "FraElemMod", {0, 30, 1300, 300}, "径変更", 3},
    {"OptElemMod", ControlKind::OptionButton, "FraElemMod", {1340, 30, 1300, 300}, "ｽﾄﾚｯﾁ", 5},
    {"OptElemMod", ControlKind::OptionButton, "FraElemMod", {2680, 30, 1300, 300}, "トリム", 7},
    {"ChkStretch", ControlKind::CheckBox, "TabElem1", {120, kTabTop + 540, 4020, 300}, "ｽﾄﾚｯﾁ方向を水平・垂直とする"},
    {"FrmDim", ControlKind::Frame, "TabElem1", {120, kTabTop + 900, 4020, 1560}, "寸法線"},
    {"FraDim", ControlKind::OptionGroup, "FrmDim", {120, 300, 3800, 720}},
    {"OptDim", ControlKind::OptionButton, "FraDim", {0, 0, 1850, 300}, "長さ寸法", 2},
    {"OptDim", ControlKind::OptionButton, "FraDim", {1900, 0, 1850, 300}, "平行寸法", 3},
    {"OptDim", ControlKind::OptionButton, "FraDim", {0, 380, 1850, 300}, "角度寸法", 4},
    {"OptDim", ControlKind::OptionButton, "FraDim", {1900, 380, 1850, 300}, "個別削除", 5},
    {"BtnDimClr", ControlKind::CommandButton, "FrmDim", {120, 1080, 1200, 360}, "全消去"},
    {"", ControlKind::Label, "TabElem1", {120, kTabTop + 2655, 1200, 255}, "回転角(度)"},
    {"TxtRotate", ControlKind::TextBox, "TabElem1", {1380, kTabTop + 2610, 1200, 330}},
    {"BtnRotate", ControlKind::CommandButton, "TabElem1", {2700, kTabTop + 2580, 1200, 390}, "回転"},
    {"FrmSnapSet", ControlKind::Frame, "", {60, kTabTop + kEditTabsHeight + 120, 4320, 1260}, "ｽﾅｯﾌﾟ設定"},
    {"", ControlKind::Label, "FrmSnapSet", {120, 345, 600, 255}, "基点Ｘ"},
    {"TxtSnapSet", ControlKind::TextBox, "FrmSnapSet", {720, 300, 900, 330}, "0", 0},
    {"", ControlKind::Label, "FrmSnapSet", {1680, 345, 600, 255}, "基点Ｙ"},
    {"TxtSnapSet", ControlKind::TextBox, "FrmSnapSet", {2280, 300, 900, 330}, "0", 1},
    {"BtnGetPbase", ControlKind::CommandButton, "FrmSnapSet", {3240, 270, 960, 390}, "基点指示"},
    {"", ControlKind::Label, "FrmSnapSet", {120, 795, 600, 255}, "ﾋﾟｯﾁ"},
    {"TxtSnapSet", ControlKind::TextBox, "FrmSnapSet", {720, 750, 900, 330}, "2", 2},
    {"FraSnapDsp", ControlKind::OptionGroup, "FrmSnapSet", {1860, 750, 2340, 330}},
    {"OptSnapDsp", ControlKind::OptionButton, "FraSnapDsp", {0, 15, 1140, 300}, "点表示", 0},
    {"OptSnapDsp", ControlKind::OptionButton, "FraSnapDsp", {1170, 15, 1140, 300}, "非表示", 1},
};

// The tooltips of the editor's options and of the create button.
struct Tip {
  // A member of a control array is written with its index in parentheses, as in OptDim(4); a
  // single control has its plain name.
  const char* Control;
  const char* Text;
};
constexpr Tip kTips[] = {
    {"OptElemGen(0)", "対角を指示して矩形を作成します"},
    {"OptElemGen(1)", "始点と終点を指示して線分を作成、続けて終点を指示して連続線を作成します"},
    {"OptElemGen(2)", "中心と半径を指示して円を作成します"},
    {"OptElemGen(3)", "指示した図形を削除します"},
    {"OptElemMod(3)", "指示した円弧の半径を変更、エッジを指示してフィレットも可能です"},
    {"OptElemMod(5)", "図形を対角で指示し基点・移動点を指示してストレッチします"},
    {"OptElemMod(7)", "指示した図形を他の図形との交点でトリムします"},
    {"OptDim(2)", "水平・垂直寸法を記入します。"},
    {"OptDim(3)", "平行寸法を記入します。"},
    {"OptDim(4)", "角度寸法を記入します。"},
    {"OptDim(5)", "指示した寸法を削除します"},
    {"OptSnapDsp(0)", "スナップ位置に点を表示します"},
    {"OptSnapDsp(1)", "スナップ位置の点を非表示にします"},
    {"BtnElemGen", "座標入力で図形を作成します"},
};

std::string BoxText(const QLineEdit* box) { return box->text().toStdString(); }

}  // namespace

// The order matters: controls are built, fetched into the members, given their starting state, and
// only then connected, so the starting state runs no handler of a panel that is half set up.
EditorPanel::EditorPanel(QWidget* page, platform::FormKit& kit, SectionDoc& doc, const EditorSteps& steps,
                         EditorPanelHost& host)
    : doc_(doc), steps_(steps), host_(host) {
  kit.Build(kShapePageControls, page);
  TabElem = kit.Get<QTabWidget>("TabElem");
  // The array sizes are the highest index in the table plus one, not the number of buttons:
  // OptElemMod has 8 places for 3 buttons.
  OptElemGen = kit.Array<QRadioButton, 4>("OptElemGen");
  OptElemMod = kit.Array<QRadioButton, 8>("OptElemMod");
  OptDim = kit.Array<QRadioButton, 6>("OptDim");
  frmElemGenZahyo = kit.Get<QGroupBox>("frmElemGenZahyo");
  LblElemGenZahyo = kit.Array<QLabel, 2>("LblElemGenZahyo");
  TxtElemGenZahyoX = kit.Array<QLineEdit, 2>("TxtElemGenZahyoX");
  TxtElemGenZahyoY = kit.Array<QLineEdit, 2>("TxtElemGenZahyoY");
  BtnElemGen = kit.Get<QPushButton>("BtnElemGen");
  TxtSnapSet = kit.Array<QLineEdit, 3>("TxtSnapSet");
  BtnGetPbase = kit.Get<QPushButton>("BtnGetPbase");
  BtnGetPbase->setToolTip("スナップの基点をイメージ上で指示できます");
  OptSnapDsp = kit.Array<QRadioButton, 2>("OptSnapDsp");
  ChkStretch = kit.Get<QCheckBox>("ChkStretch");
  TxtRotate = kit.Get<QLineEdit>("TxtRotate");
  BtnRotate = kit.Get<QPushButton>("BtnRotate");
  BtnDimClr = kit.Get<QPushButton>("BtnDimClr");
  // Checked before OptSnapDsp_Click is connected, so this default does not overwrite the stored
  // setting; ShowSnap later chooses the button from the settings.
  OptSnapDsp[0]->setChecked(true);
  frmElemGenZahyo->setVisible(false);
  // The control found is used at once, so each name in kTips needs its row in kShapePageControls.
  for (const Tip& tip : kTips) kit.Control(tip.Control)->setToolTip(QString::fromUtf8(tip.Text));

  // The handlers below capture this, and root is the context of the direct Qt connections, which
  // end when root is destroyed. The panel has to exist for as long as these controls can send
  // signals.
  QWidget* root = kit.Form();
  // The coordinate and snap boxes take digits, one point and a leading
  // minus (typed over a selected one as well).
  auto* keys = new ui::NumberBoxKeys(3, root);
  for (QLineEdit* box : TxtElemGenZahyoX) keys->Watch(box);
  for (QLineEdit* box : TxtElemGenZahyoY) keys->Watch(box);
  for (QLineEdit* box : TxtSnapSet) keys->Watch(box);
  for (int i = 0; i < 4; ++i) platform::OnSelect(root, OptElemGen[static_cast<std::size_t>(i)], [this, i] { OptElemGen_Click(i); });
  // Only the indices that have a button in the table are connected.
  for (int i : {3, 5, 7}) platform::OnSelect(root, OptElemMod[static_cast<std::size_t>(i)], [this, i] { OptElemMod_Click(i); });
  for (int i = 2; i <= 5; ++i) platform::OnSelect(root, OptDim[static_cast<std::size_t>(i)], [this, i] { OptDim_Click(i); });
  platform::OnClick(root, BtnDimClr, [this] { BtnDimClr_Click(); });
  for (QLineEdit* box : TxtSnapSet) platform::OnChange(root, box, [this] { TxtSnapSet_Change(); });
  for (int i = 0; i < 2; ++i)
    platform::OnSelect(root, OptSnapDsp[static_cast<std::size_t>(i)], [this, i] { OptSnapDsp_Click(i); });
  for (int row = 0; row < 2; ++row) {
    const auto r = static_cast<std::size_t>(row);
    // Enter is the only event of the coordinate boxes handled here; their text is read when the
    // element is created, through Boxes.
    QObject::connect(TxtElemGenZahyoX[r], &QLineEdit::returnPressed, root, [this, row] { TxtElemGenZahyo_KeyDown(true, row); });
    QObject::connect(TxtElemGenZahyoY[r], &QLineEdit::returnPressed, root, [this, row] { TxtElemGenZahyo_KeyDown(false, row); });
  }
  platform::OnCheck(root, ChkStretch, [this] { doc_.View.ViewState.StretchOrtho = ChkStretch->isChecked(); });
  // Leaving a tab of TabElem ends the modes of the other one.
  platform::OnTabClick(root, TabElem, [this](int previous) { TabElem_Click(previous); });
}

void EditorPanel::TabElem_Click(int previous) {
  SectionDoc& doc = doc_;
  // Read before the guard below exists, so whether a step is recorded depends on the switch as it
  // stood at the click.
  const bool recording = doc.Session.Undo.UndoSwitches[1];
  {
    // Lives only to the end of this block: the mode changes inside it leave no steps of their own,
    // and the single page step is recorded after the guard is gone.
    const undo::CommandRecordingOff quiet(doc.Session.Undo);
    // The modes of the tab left end with their options: none stays chosen
    // without its mode.
    SetEditMode(doc.View.Edit, previous == 0 ? "ElemGen" : "ElemMod");
    host_.ShowEditMode("ALL");
    host_.CalcSnapPos(true);
    host_.ReDraw();
  }
  if (recording) {
    // The step holds the tab indices before and after as text: going from creation to editing
    // gives "0" and "1".
    RecordSectionChange(doc.Model, doc.Session, UndoKind::EditorPage, std::to_string(previous), std::to_string(TabElem->currentIndex()));
    host_.ShowUndoRedo();
  }
}

TypedCoordinates EditorPanel::Boxes() const {
  return {BoxText(TxtElemGenZahyoX[0]), BoxText(TxtElemGenZahyoY[0]), BoxText(TxtElemGenZahyoX[1]),
          BoxText(TxtElemGenZahyoY[1])};
}

// Needs no filling_ guard as ShowSnap does, since no change handler of this panel is connected to
// these boxes.
void EditorPanel::SetBoxes(const TypedCoordinates& boxes) {
  TxtElemGenZahyoX[0]->setText(QString::fromStdString(boxes.X0));
  TxtElemGenZahyoY[0]->setText(QString::fromStdString(boxes.Y0));
  TxtElemGenZahyoX[1]->setText(QString::fromStdString(boxes.X1));
  TxtElemGenZahyoY[1]->setText(QString::fromStdString(boxes.Y1));
}

void EditorPanel::EnableStartBoxes(bool enabled) {
  TxtElemGenZahyoX[0]->setEnabled(enabled);
  TxtElemGenZahyoY[0]->setEnabled(enabled);
}

// Without filling_, the first setText could run TxtSnapSet_Change, which reads all three boxes.
// With 10, 20 and 5 in the state and 0, 0 and 2 still in the boxes, writing the 10 would put 0 and
// 2 over the 20 and the 5 before they were shown.
void EditorPanel::ShowSnap() {
  filling_ = true;
  const ShapeEditState& e = doc_.View.Edit;
  TxtSnapSet[0]->setText(QString::fromStdString(basic::Trim(format::FormatAutoTrim(e.OriginX))));
  TxtSnapSet[1]->setText(QString::fromStdString(basic::Trim(format::FormatAutoTrim(e.OriginY))));
  TxtSnapSet[2]->setText(QString::fromStdString(basic::Trim(format::FormatAutoTrim(e.SnapPitch))));
  // A stored 1 chooses the hidden display; every other value counts as dots shown.
  OptSnapDsp[doc_.Session.Settings.OptSnapDsp == 1 ? 1 : 0]->setChecked(true);
  filling_ = false;
}

void EditorPanel::OptSnapDsp_Click(int index) {
  // ShowSnap checks the button from the setting; writing it back and redrawing then would be
  // wasted work.
  if (filling_) return;
  doc_.Session.Settings.OptSnapDsp = static_cast<std::int16_t>(index);
  host_.ReDraw();
}

// For a rectangle, Enter goes X0, Y0, X1, Y1 and then creates. For a circle the second Y is
// hidden, so X1, the radius, is the last box and Enter there creates. The test is isHidden, which
// looks at the box's own state and not at whether its frame or tab is on screen.
void EditorPanel::TxtElemGenZahyo_KeyDown(bool x, int row) {
  QLineEdit* secondY = TxtElemGenZahyoY[1];
  if (x && row == 0) {
    TxtElemGenZahyoY[0]->setFocus();
  } else if (!x && row == 0) {
    if (!TxtElemGenZahyoX[1]->isHidden()) TxtElemGenZahyoX[1]->setFocus();
  } else if (x && row == 1 && !secondY->isHidden()) {
    secondY->setFocus();
  } else {
    // The last box shown (the radius of a circle, or the second Y).
    platform::Press(BtnElemGen);
  }
}

// A change in one box takes all three over again, so the state always matches what the boxes show.
void EditorPanel::TxtSnapSet_Change() {
  if (filling_) return;
  ShapeEditState& e = doc_.View.Edit;
  // A pasted number no double holds counts as no number: 0.
  e.OriginX = basic::ValOrZero(BoxText(TxtSnapSet[0]));
  e.OriginY = basic::ValOrZero(BoxText(TxtSnapSet[1]));
  e.SnapPitch = basic::ValOrZero(BoxText(TxtSnapSet[2]));
  host_.CalcSnapPos(true);
  host_.ReDraw();
}

bool EditorPanel::SnapDotsShown() const { return OptSnapDsp[0]->isChecked(); }

// "ALL" equals none of the group names, so each group is cleared and the coordinate frame is
// hidden.
void EditorPanel::ClearOptions() { ClearOptionsExcept("ALL"); }

void EditorPanel::ClearOptionsExcept(std::string_view kept) {
  // Places of the arrays without a button are skipped, as are options already off.
  const auto clear = [](QRadioButton* option) {
    if (option == nullptr || !option->isChecked()) return;
    // Blocked signals keep the option's handler from running, which would start or end a mode
    // while the options are only being brought into line.
    option->blockSignals(true);
    // Qt does not let the checked button of an exclusive set be unchecked, so exclusiveness is
    // lifted for the moment of the change and then restored for the next choice.
    option->setAutoExclusive(false);
    option->setChecked(false);
    option->setAutoExclusive(true);
    option->blockSignals(false);
  };
  if (kept != "ElemGen") {
    for (QRadioButton* o : OptElemGen) clear(o);
    frmElemGenZahyo->setVisible(false);
    // A polyline may have left the first point's boxes off; they come back on with the end of its
    // mode.
    EnableStartBoxes(true);
  }
  if (kept != "ElemMod")
    for (QRadioButton* o : OptElemMod) clear(o);
  if (kept != "Dim")
    for (QRadioButton* o : OptDim) clear(o);
}

// A refusal is told and turns off all options, the one just clicked included, so that no button
// stays chosen without a mode; the rest of the outcome and focus are then ignored.
void EditorPanel::Show(const OptionOutcome& outcome, QWidget* focus) {
  if (!outcome.Refusal.empty()) {
    platform::MsgBox(outcome.Refusal, platform::MsgButtons::Ok, platform::MsgIcon::Warning, outcome.RefusalTitle);
    ClearOptions();
    return;
  }
  frmElemGenZahyo->setVisible(outcome.ShowGenPanel);
  TxtElemGenZahyoY[1]->setVisible(outcome.ShowSecondY);
  // An empty label text means no change: the label keeps its last wording.
  for (std::size_t i = 0; i < 2; ++i)
    if (!outcome.Labels[i].empty()) LblElemGenZahyo[i]->setText(QString::fromStdString(outcome.Labels[i]));
  if (outcome.BoxesSet) SetBoxes(outcome.Boxes);
  EnableStartBoxes(true);
  // No warning about the pitch here, because choosing an option does not change it;
  // TxtSnapSet_Change asks for the warning.
  host_.CalcSnapPos(false);
  host_.ReDraw();
  // Comes last, after the frame is shown and because ShowEditMode has already sent the keyboard to
  // the picture.
  if (focus != nullptr) focus->setFocus();
  else host_.FocusPicture();
}

// Each option ends every other mode, and the other options show it.
void EditorPanel::OptElemGen_Click(int index) {
  // Has to come before SelectGeneration, so that the other modes are ended first and the new one
  // is set up on a cleared state.
  host_.ShowEditMode("ElemGen");
  // Elements are about to change: the results on show are not those of
  // the section that will be registered.
  host_.WithdrawRegistration();
  // A rectangle, polyline or circle is typed from the first box on.
  Show(SelectGeneration(doc_.View.Edit, index), index <= 2 ? TxtElemGenZahyoX[0] : nullptr);
}
// Passes no focus box, so the keyboard goes to the picture, where the shapes are pointed at.
void EditorPanel::OptElemMod_Click(int index) {
  host_.ShowEditMode("ElemMod");
  Show(SelectModification(doc_.View.Edit, doc_.View.SnapGrid, index));
}
void EditorPanel::OptDim_Click(int index) {
  host_.ShowEditMode("Dim");
  // Taken before SelectDimension, which is handed the same view state; the host is told to show
  // the dimensions only when they were off before the click.
  const bool shown = doc_.View.ViewState.DspDim;
  const OptionOutcome outcome = SelectDimension(doc_.View.Edit, doc_.View.ViewState, index);
  if (!shown) host_.ShowDimensions();
  Show(outcome);
}
// Shows its outcome like an option but does not call ShowEditMode, so the option groups are not
// switched off beforehand.
void EditorPanel::BtnGetPbase_Click() { Show(SelectBasePoint(doc_.View.Edit)); }

void EditorPanel::BtnElemGen_Click() {
  SessionEditRecorder record(doc_.Model, doc_.Session);
  // The section:: prefix is needed: inside the class, BtnElemGen alone means the button member and
  // not the function that creates the element.
  const GenerationOutcome outcome = section::BtnElemGen(doc_.Model, doc_.View.Edit, record, Boxes(), steps_);
  if (!outcome.Refusal.empty()) {
    platform::MsgBox(outcome.Refusal, platform::MsgButtons::Ok, platform::MsgIcon::Warning, "要素作成");
    return;
  }
  // Neither refused nor made: nothing changed, so the boxes stay as typed and no edit is
  // announced.
  if (!outcome.Made) return;
  // The outcome supplies the boxes for the next input. After a polyline segment the start boxes
  // hold its end and are off, so only the next end is typed.
  SetBoxes(outcome.Boxes);
  EnableStartBoxes(outcome.StartBoxesEnabled);
  ShowSnap();
  host_.AfterEdit();
  // The next input: a polyline's next end, else a new first point.
  (doc_.View.Edit.GenKind == "L" ? TxtElemGenZahyoX[1] : TxtElemGenZahyoX[0])->setFocus();
}

void EditorPanel::BtnDimClr_Click() {
  if (platform::MsgBox("寸法データをすべて消去してもよろしいですか？", platform::MsgButtons::YesNo,
                       platform::MsgIcon::Warning, "全消去") != platform::MsgAnswer::Yes)
    return;
  SectionDoc& doc = doc_;
  // The step is recorded while the dimensions still exist; after ClrModeFlags there would be
  // nothing left for undo to bring back.
  SessionEditRecorder(doc.Model, doc.Session).RecordDimStep();
  ClrModeFlags(doc.Model.Dims, doc.View.Edit);
  host_.AfterEdit();
}

void EditorPanel::BtnRotate_Click() {
  SessionEditRecorder record(doc_.Model, doc_.Session);
  // The angle is handed on as typed, and the window is updated only when RotateShape reports that
  // it turned the shape.
  if (RotateShape(doc_.Model, doc_.View.Edit, record, BoxText(TxtRotate), steps_)) host_.AfterEdit();
}

}  // namespace section
