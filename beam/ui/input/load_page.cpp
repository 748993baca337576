/*
 * Builds the load pattern page from a control table, fills it from the model and turns edits of
 * its controls into model changes. The header boxes write to the current pattern as their text
 * changes, while the two grids are edited through row editors that lie over them. Commands that
 * touch the loads follow one order: close the row editors, take an undo snapshot, change the model
 * with recording off, then refresh what is shown. The flag showing_ separates a fill by the
 * program from an edit by the user, since both raise the same change signals. The shared state is
 * the document: its model holds the patterns and the working loads, its session the undo log and
 * the changed marks.
 */
#include "beam/ui/input/load_page.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <algorithm>
#include <exception>

#include "beam/document/beam_doc.h"
#include "beam/document/beam_model_ops.h"
#include "beam/input/clip_texts.h"
#include "beam/input/input_grids.h"
#include "beam/input/pattern_commands.h"
#include "beam/input/trap_loads.h"
#include "beam/ui/dialogs/pattern_copy_dialogs.h"
#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "common/clip_paste/clip_rows.h"
#include "common/load_patterns/pattern_combine_choice.h"
#include "common/ui/load_patterns/pattern_combine_dialog.h"
#include "common/ui/number_box_keys.h"
#include "common/ui/templates/template_chooser.h"
#include "common/undo/undo_log.h"
#include "platform/core/message_box.h"
#include "platform/core/system_error_text.h"
#include "platform/qt/clipboard.h"
#include "platform/qt/desktop.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/form_values.h"
#include "platform/qt/key_codes.h"

namespace beam {

using platform::ControlKind;
using platform::ControlRow;

namespace {

// The undo kinds of the pattern header and the pattern switch.

constexpr int kLoadColWidths[kLoadGridCols] = {450, 1320, 1320};
// The running sums of these widths are the offsets of the row editor's controls: 450, then 450 +
// 900 = 1350, 1350 + 900 = 2250 and 2250 + 1320 = 3570. A changed width has to be carried over to
// those offsets and to the column labels in the control table.
constexpr int kTrapColWidths[kTrapGridCols] = {450, 900, 900, 1320, 1320};
// Left edge of the distributed-load half. Its labels, buttons, grid and edit controls are placed
// relative to it, so the half moves as one when it changes.
constexpr double kTrapLeft = 4320;

// Rows that share a name form a control array, with the last number as the index. The constructor
// fetches these arrays with fixed sizes, so removing a row means changing the size there as well.
// Labels with an empty name are plain captions that the page does not fetch.
constexpr ControlRow kLoadControls[] = {
    {"", ControlKind::Label, "", {120, 510, 1200, 270}, "荷重パターン"},
    {"ComboPLoad", ControlKind::ComboBox, "", {1320, 480, 2400, 300}},
    // The current pattern's number of the 50.
    {"LblPLoadNo", ControlKind::Label, "", {3780, 510, 600, 270}},
    {"BtnScrollPLoad", ControlKind::CommandButton, "", {4440, 450, 450, 360}, "|<", 0},
    {"BtnScrollPLoad", ControlKind::CommandButton, "", {4920, 450, 450, 360}, "<<", 1},
    {"BtnScrollPLoad", ControlKind::CommandButton, "", {5400, 450, 450, 360}, "<", 2},
    {"BtnScrollPLoad", ControlKind::CommandButton, "", {5880, 450, 450, 360}, ">", 3},
    {"BtnScrollPLoad", ControlKind::CommandButton, "", {6360, 450, 450, 360}, ">>", 4},
    {"BtnScrollPLoad", ControlKind::CommandButton, "", {6840, 450, 450, 360}, ">|", 5},
    {"BtnTplRead", ControlKind::CommandButton, "", {7560, 450, 1800, 360}, " ﾃﾝﾌﾟﾚｰﾄ 読込", 1},
    {"BtnClipCopy", ControlKind::CommandButton, "", {9480, 450, 1200, 360}, "コピー", 4},
    {"BtnClipPaste", ControlKind::CommandButton, "", {10710, 450, 1200, 360}, "貼り付け", 4},
    {"", ControlKind::Label, "", {120, 930, 1200, 270}, "パターン名称"},
    // The name, the gravity factor and the safety class on one row; the
    // comments and the copy buttons below them.
    {"TxtPLoadName", ControlKind::TextBox, "", {1320, 900, 2280, 300}},
    {"", ControlKind::Label, "", {3720, 930, 2040, 270}, "重力加速度(単位はG)"},
    {"TxtGV", ControlKind::TextBox, "", {5820, 900, 660, 300}},
    {"ChkPloadSafeRateID", ControlKind::CheckBox, "", {6600, 900, 5940, 300}, "許容応力度を短期(長期の1.5倍)として安全率を算出"},
    {"", ControlKind::Label, "", {120, 1350, 1200, 270}, "コメント"},
    {"TxtPLoadCom", ControlKind::TextBox, "", {1320, 1320, 2760, 300}, "", 0},
    {"TxtPLoadCom", ControlKind::TextBox, "", {4140, 1320, 2760, 300}, "", 1},
    {"TxtPLoadCom", ControlKind::TextBox, "", {6960, 1320, 2760, 300}, "", 2},
    {"BtnPLoadCopy", ControlKind::CommandButton, "", {9900, 1290, 1950, 360}, "荷重ﾊﾟﾀｰﾝ ｺﾋﾟｰ・合成", 0},
    {"BtnPLoadCopy", ControlKind::CommandButton, "", {11880, 1290, 660, 360}, "連続", 1},
    // The point loads on the left, the distributed loads on the right.
    {"", ControlKind::Label, "", {120, 1800, 1500, 270}, "節点荷重"},
    {"BtnLoadClr", ControlKind::CommandButton, "", {2880, 1740, 1200, 360}, "全クリア", 0},
    {"", ControlKind::Label, "", {120, 2220, 450, 270}, "No"},
    {"", ControlKind::Label, "", {570, 2160, 1320, 270}, "集中荷重"},
    {"LblLoadTan", ControlKind::Label, "", {570, 2400, 1320, 270}, "", 0},
    {"", ControlKind::Label, "", {1890, 2160, 1320, 270}, "ﾓｰﾒﾝﾄ荷重"},
    {"LblMomentTan", ControlKind::Label, "", {1890, 2400, 1320, 270}, "", 0},
    {"", ControlKind::Label, "", {kTrapLeft, 1800, 1500, 270}, "分布荷重"},
    {"BtnLoadTDCmd", ControlKind::CommandButton, "", {kTrapLeft + 1560, 1740, 750, 360}, "追加", 0},
    {"BtnLoadTDCmd", ControlKind::CommandButton, "", {kTrapLeft + 2340, 1740, 750, 360}, "挿入", 1},
    {"BtnLoadTDCmd", ControlKind::CommandButton, "", {kTrapLeft + 3120, 1740, 750, 360}, "削除", 2},
    {"BtnLoadClr", ControlKind::CommandButton, "", {kTrapLeft + 3900, 1740, 1200, 360}, "全クリア", 1},
    {"", ControlKind::Label, "", {kTrapLeft, 2220, 450, 270}, "No"},
    {"", ControlKind::Label, "", {kTrapLeft + 450, 2160, 900, 270}, "始点節点"},
    {"", ControlKind::Label, "", {kTrapLeft + 1350, 2160, 900, 270}, "終点節点"},
    {"", ControlKind::Label, "", {kTrapLeft + 2250, 2160, 1320, 270}, "始点荷重値"},
    {"LblDistTan", ControlKind::Label, "", {kTrapLeft + 2250, 2400, 1320, 270}, "", 0},
    {"", ControlKind::Label, "", {kTrapLeft + 3570, 2160, 1320, 270}, "終点荷重値"},
    {"LblDistTan", ControlKind::Label, "", {kTrapLeft + 3570, 2400, 1320, 270}, "", 1},
};

// Writes only a differing text: QLineEdit::setText moves the cursor to the end and drops the
// selection, which would disturb a user in a box whose text is already right.
void SetBoxText(QLineEdit* box, const std::string& text) {
  if (box->text().toStdString() != text) box->setText(QString::fromStdString(text));
}

// A gravity factor as its undo entry keeps it: the number with a sign
// blank, without the blank.
std::string GravityText(double gv) { return basic::LTrim(basic::Str(gv)); }

}  // namespace

// The row adapters are built in the initializer list because the row editors made in the body
// refer to them. They work on the same model, session and view as the page.
LoadPage::LoadPage(QWidget* page, platform::FormKit& kit, BeamDoc& doc, InputHost& host)
    : InputPage(page, kit, doc, host), pointRows_(doc.Model, doc.Session, doc.View), trapRows_(doc.Model, doc.Session, doc.View) {
  // The controls must exist before the lookups by name that follow.
  kit_.Build(kLoadControls, page);
  ComboPLoad = kit_.Get<QComboBox>("ComboPLoad");
  LblPLoadNo = kit_.Get<QLabel>("LblPLoadNo");
  BtnScrollPLoad = kit_.Array<QPushButton, 6>("BtnScrollPLoad");
  TxtPLoadName = kit_.Get<QLineEdit>("TxtPLoadName");
  TxtPLoadCom = kit_.Array<QLineEdit, 3>("TxtPLoadCom");
  TxtGV = kit_.Get<QLineEdit>("TxtGV");
  ChkPloadSafeRateID = kit_.Get<QCheckBox>("ChkPloadSafeRateID");
  BtnLoadTDCmd = kit_.Array<QPushButton, 3>("BtnLoadTDCmd");
  BtnLoadClr = kit_.Array<QPushButton, 2>("BtnLoadClr");
  BtnPLoadCopy = kit_.Array<QPushButton, 2>("BtnPLoadCopy");
  ComboPLoad->setToolTip("荷重パターン番号と荷重パターン名称をリスト表示し選択します");
  // In the order of the button indexes: the outer buttons go to the first and last pattern, the
  // double arrows to the nearest pattern that has a name, the single arrows one number back or
  // forward.
  static constexpr const char* kScrollTips[6] = {
      "先頭の荷重パターン番号に戻します",       "１つ前の荷重パターン名称のある荷重パターン番号に戻します",
      "１つ前の荷重パターン番号に戻します",     "１つ先の荷重パターン番号に進めます",
      "１つ先の荷重パターン名称のある荷重パターン番号に進めます", "最後の荷重パターン番号に進めます"};
  for (std::size_t i = 0; i < BtnScrollPLoad.size(); ++i) BtnScrollPLoad[i]->setToolTip(kScrollTips[i]);
  BtnPLoadCopy[0]->setToolTip("他の荷重パターンをコピーします");
  BtnPLoadCopy[1]->setToolTip(
      "連続した荷重パターンをコピーして別の荷重パターン番号に貼り付けします．貼り付け時に荷重を増減することもできます．");
  // From here on a change of these controls reaches the handlers, even when the program makes it.
  // Code that fills them must therefore set showing_ or block their signals.
  platform::OnChoose(this, ComboPLoad, [this] { ComboPLoad_Click(); });
  platform::OnChange(this, TxtPLoadName, [this] { TxtPLoadName_Change(); });
  for (int i = 0; i < 3; ++i) {
    platform::OnChange(this, TxtPLoadCom[static_cast<std::size_t>(i)], [this, i] { TxtPLoadCom_Change(i); });
  }
  platform::OnChange(this, TxtGV, [this] { TxtGV_Change(); });
  // The factor takes a number's keys and selects its text with the focus;
  // the name refuses the characters a file name or a field cannot hold.
  (new ui::NumberBoxKeys(3, this))->Watch(TxtGV);
  // The keys of the name box pass through eventFilter before the box sees them.
  TxtPLoadName->installEventFilter(this);
  platform::OnCheck(this, ChkPloadSafeRateID, [this] { ChkPloadSafeRateID_Click(); });

  // The grid has no fixed heading row, as the headings are labels above it. Grid row 0 is thus
  // load 1, and a load number is turned into a row by subtracting 1.
  LoadModel.SetFixedRows(0);
  LoadModel.SetFixedCols(0);
  LoadModel.SetCols(kLoadGridCols);
  LoadModel.SetRows(0);
  for (int c = 0; c < kLoadGridCols; ++c) LoadModel.SetColWidth(c, kLoadColWidths[c]);
  GridLoad = kit_.Make<platform::FlexGrid>(page, "GridLoad", {120, 2700, 3720, 2460}, LoadModel);
  TrapModel.SetFixedRows(0);
  TrapModel.SetFixedCols(0);
  TrapModel.SetCols(kTrapGridCols);
  TrapModel.SetRows(0);
  for (int c = 0; c < kTrapGridCols; ++c) TrapModel.SetColWidth(c, kTrapColWidths[c]);
  GridLoadTD = kit_.Make<platform::FlexGrid>(page, "GridLoadTD", {kTrapLeft, 2700, 5520, 2460}, TrapModel);

  // Each edit control starts at the grid's left edge plus its column offset: 120 + 450 = 570 for
  // the force and 120 + 1770 = 1890 for the moment. The top, 2700, is that of the grid's first
  // row.
  TxtLoadF = kit_.Make<QLineEdit>(page, "TxtLoadF", {570, 2700, 1320, 300});
  TxtLoadM = kit_.Make<QLineEdit>(page, "TxtLoadM", {1890, 2700, 1320, 300});
  ComboTDStNo = kit_.Make<QComboBox>(page, "ComboTDStNo", {kTrapLeft + 450, 2700, 900, 300});
  ComboTDEndNo = kit_.Make<QComboBox>(page, "ComboTDEndNo", {kTrapLeft + 1350, 2700, 900, 300});
  TxtLoadTDSt = kit_.Make<QLineEdit>(page, "TxtLoadTDSt", {kTrapLeft + 2250, 2700, 1320, 300});
  TxtLoadTDEnd = kit_.Make<QLineEdit>(page, "TxtLoadTDEnd", {kTrapLeft + 3570, 2700, 1320, 300});
  // Hidden at the start, as no row is being edited yet and the controls would cover the first row
  // of the grids.
  for (QWidget* w : std::initializer_list<QWidget*>{TxtLoadF, TxtLoadM, ComboTDStNo, ComboTDEndNo, TxtLoadTDSt,
                                                    TxtLoadTDEnd}) {
    w->hide();
  }
  // The number beside each control is its column's offset within the grid: 450 is the width of the
  // number column, 1770 that plus the 1320 of the force column. The order of the controls is the
  // order of the editable columns.
  pointEditor_ = std::make_unique<grid_edit::GridRowEditor>(
      kit_, target_, GridLoad, pointRows_,
      std::vector<grid_edit::GridRowEditor::Control>{{TxtLoadF, 450}, {TxtLoadM, 1770}}, this);
  pointEditor_->Redraw = [this] { host_.DspPicBolk(); };
  trapEditor_ = std::make_unique<grid_edit::GridRowEditor>(
      kit_, target_, GridLoadTD, trapRows_,
      std::vector<grid_edit::GridRowEditor::Control>{
          {ComboTDStNo, 450}, {ComboTDEndNo, 1350}, {TxtLoadTDSt, 2250}, {TxtLoadTDEnd, 3570}},
      this);
  trapEditor_->Redraw = [this] { host_.DspPicBolk(); };
  // A new start node changes the end nodes the list offers.
  connect(ComboTDStNo, &QComboBox::currentTextChanged, this,
          [this] { if (trapEditor_->IsOpen()) trapEditor_->ReloadList(TrapLoadRows::kEndNode); });
  // Comes last because it writes to the controls fetched above. The change handlers are already
  // connected at this point, and showing_ keeps them from taking the first fill for an edit.
  ShowPatternHeader();
}

// The grids show models the page owns: they go first.
LoadPage::~LoadPage() {
  delete GridLoad;
  delete GridLoadTD;
}

// To be called before the working loads are read, replaced or snapshotted: until the editor
// commits, the text of an open row is only in its controls. Both editors must exist, so it cannot
// be used before the constructor has made them.
void LoadPage::CloseEditors() {
  pointEditor_->Set(0);
  trapEditor_->Set(0);
}

void LoadPage::ShowPatternHeader() {
  // The rollback puts back the former value on every way out, an exception included, so a nested
  // fill does not clear the flag for the outer one.
  const QScopedValueRollback<bool> filling(showing_, true);
  {
    // Refilling the list and choosing an entry would otherwise emit signals of the combo box. The
    // block ends with the braces, before the text boxes are filled.
    const QSignalBlocker block(ComboPLoad);
    platform::SetComboItems(ComboPLoad, PatternListItems(doc_.Model));
    // Patterns count from 1 and list entries from 0, so pattern 7 is entry 6. The clamp keeps a
    // stored number outside the range from selecting nothing: 0 shows pattern 1.
    ComboPLoad->setCurrentIndex(std::clamp<int>(doc_.Model.Patterns.Current, 1, kMaxLoadPatterns) - 1);
  }
  const int current = std::clamp<int>(doc_.Model.Patterns.Current, 1, kMaxLoadPatterns);
  platform::ShowCounter(LblPLoadNo, current, kMaxLoadPatterns);
  // The clamped number is used here as well, so that the list, the counter and the boxes agree on
  // one pattern.
  const BeamLoadPattern& p = doc_.Model.Patterns.Rec[current];
  SetBoxText(TxtPLoadName, p.Name);
  for (std::size_t i = 0; i < 3; ++i) SetBoxText(TxtPLoadCom[i], p.Comments[i]);
  SetBoxText(TxtGV, basic::CStr(p.GV));
  ChkPloadSafeRateID->setChecked(p.SafetyClass != 0);
}

// The common way for the list and the scroll buttons to change the pattern. The old pattern's
// edits are committed, the model switched, the result state set, and then the header, grids and
// picture are redrawn from the new pattern.
void LoadPage::GoToPattern(int pattern) {
  // Showing the header again also puts the list back on the current pattern after a choice that
  // led nowhere.
  if (pattern < 1 || pattern > kMaxLoadPatterns || pattern == doc_.Model.Patterns.Current) {
    ShowPatternHeader();
    return;
  }
  // Kept now for the undo entry, because the switch below replaces the current number.
  const int before = doc_.Model.Patterns.Current;
  // Must come before the switch: a row committed afterwards would land among the loads of the new
  // pattern.
  CloseEditors();
  SwitchPattern(doc_.Model, pattern);
  // A calculated pattern shows its results, any other none (the redraw
  // sets the result page and the outputs by it); the switch to a pattern
  // without results changes the data shown and can be undone.
  doc_.Session.ResultShown = doc_.Model.Patterns.Rec[pattern].ClcFlag > 0;
  // The entry carries the new pattern as its index and both numbers as text: a switch from 3 to 7
  // is recorded with index 7, before "3" and after "7".
  if (!doc_.Session.ResultShown) {
    doc_.Session.DataChanged = true;
    Record(UndoKind::PatternSwitch, pattern, std::to_string(before), std::to_string(pattern));
  }
  ShowPatternHeader();
  FocusPatternName();
  host_.DspGridNode();
  host_.DspPicBolk();
}

// The name box takes the focus after a pattern switch and after a copy,
// kept or cancelled, so that the next keys name the pattern; a page that
// is not shown takes none, which is ignored.
void LoadPage::FocusPatternName() { TxtPLoadName->setFocus(); }

// With no entry chosen Qt gives the index -1, which becomes pattern 0 here and is turned away by
// the range check of GoToPattern.
void LoadPage::ComboPLoad_Click() { GoToPattern(ComboPLoad->currentIndex() + 1); }

// A target equal to the current pattern ends in the early return of GoToPattern, so it makes no
// undo entry.
void LoadPage::BtnScrollPLoad_Click(int Index) { GoToPattern(ScrollPatternTarget(doc_.Model, Index)); }

// The caller passes the text the model held before the attempt. Signals are blocked while it is
// put back, so the restored text does not enter the change handler as a new edit.
void LoadPage::Refuse(QLineEdit* box, const std::string& stored, const std::string& what) {
  platform::MsgBox(what + "にカンマ・タブ・改行や保存できない文字は使えません.", platform::MsgButtons::Ok,
                   platform::MsgIcon::Warning, "荷重パターン");
  const QSignalBlocker block(box);
  box->setText(QString::fromStdString(stored));
}

// Runs on each change of the text, so every keystroke that alters the name is checked and stored
// at once. The old name is copied first because SetPatternName overwrites it and both the refusal
// and the undo entry need it.
void LoadPage::TxtPLoadName_Change() {
  if (showing_) return;
  const int current = doc_.Model.Patterns.Current;
  const std::string before = doc_.Model.Patterns.Rec[current].Name;
  switch (SetPatternName(doc_.Model, TxtPLoadName->text().toStdString())) {
    case HeaderEdit::Refused: Refuse(TxtPLoadName, before, "パターン名称"); return;
    case HeaderEdit::Unchanged: return;
    case HeaderEdit::Changed: break;
  }
  doc_.Session.DataChanged = true;
  {
    // Only the one list entry is rewritten, at index current - 1; the signal block keeps this from
    // being taken for a choice in the list.
    const QSignalBlocker block(ComboPLoad);
    ComboPLoad->setItemText(current - 1,
                            QString::fromStdString(PatternListItem(current, doc_.Model.Patterns.Rec[current].Name)));
  }
  // The new name is taken from the model, not the box, so the undo entry holds what was really
  // stored.
  Record(UndoKind::PatternName, current, before, doc_.Model.Patterns.Rec[current].Name);
}

// Stops a refused character as it is typed. Pasted text does not come this way; it is checked by
// SetPatternName in the change handler. A code of 0 or below stands for no character and is left
// to the box.
bool LoadPage::TxtPLoadName_KeyPress(int KeyAscii) {
  if (KeyAscii <= 0 || !load_patterns::PatternNameKeyRefused(static_cast<char32_t>(KeyAscii))) return false;
  QApplication::beep();
  return true;
}

// Returning true swallows the key, returning false lets the box handle it. The type test comes
// before the cast to QKeyEvent, which is valid only for key events.
bool LoadPage::eventFilter(QObject* watched, QEvent* event) {
  if (watched != TxtPLoadName || event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // The clipboard keys and the other control keys are the box's own.
  if (key->modifiers().testFlag(Qt::ControlModifier)) return false;
  return TxtPLoadName_KeyPress(platform::VbKeyAscii(*key));
}

// The index is narrowed to 16 bits, which is ample for the pattern numbers passed here. Callers
// record after the model has changed, so a failure here leaves the edit in place.
void LoadPage::Record(UndoKind kind, int index, const std::string& before, const std::string& after) {
  try {
    AddBeamUndo(doc_.Model, doc_.Session, kind, static_cast<std::int16_t>(index), before, after);
  } catch (const std::exception&) {
    // A full undo log loses the entry, not the change.
  }
}

// Index is the comment box, 0 to 2, and also the place in the pattern's Comments. An accepted
// comment marks the data as changed but makes no undo entry, unlike the name.
void LoadPage::TxtPLoadCom_Change(int Index) {
  if (showing_) return;
  const std::string before = doc_.Model.Patterns.Rec[doc_.Model.Patterns.Current].Comments[static_cast<std::size_t>(Index)];
  QLineEdit* box = TxtPLoadCom[static_cast<std::size_t>(Index)];
  switch (SetPatternComment(doc_.Model, Index, box->text().toStdString())) {
    case HeaderEdit::Refused: Refuse(box, before, "コメント"); return;
    case HeaderEdit::Unchanged: return;
    case HeaderEdit::Changed: doc_.Session.DataChanged = true; return;
  }
}

// The old factor is turned into text before the model is changed, so the undo entry can hold both
// values. When SetPatternGV returns false, nothing is marked, redrawn or recorded.
void LoadPage::TxtGV_Change() {
  if (showing_) return;
  const int current = doc_.Model.Patterns.Current;
  const std::string before = GravityText(doc_.Model.Patterns.Rec[current].GV);
  if (!SetPatternGV(doc_.Model, TxtGV->text().toStdString())) return;
  // The masses weigh anew: the picture shows them.
  doc_.Session.Settings.ImgSet.ChkMass = 1;
  MarkModelChanged(doc_.Model, doc_.Session, -1);
  host_.DspPicBolk();
  Record(UndoKind::Gravity, current, before, GravityText(doc_.Model.Patterns.Rec[current].GV));
}

void LoadPage::ChkPloadSafeRateID_Click() {
  if (showing_) return;
  const bool shortTerm = ChkPloadSafeRateID->isChecked();
  // False ends the handler here, with no mark and no undo entry.
  if (!SetSafetyClass(doc_.Model, shortTerm)) return;
  MarkModelChanged(doc_.Model, doc_.Session, -1);
  // The name shown can change with the class, so the header is filled again. As showing_ is set
  // during the fill, the name handler does not record a second entry.
  ShowPatternHeader();
  host_.DspPicBolk();
  // The name's "(短期)" goes with the class: the entry is the class's alone.
  Record(UndoKind::SafetyClass, doc_.Model.Patterns.Current, shortTerm ? "0" : "1", shortTerm ? "1" : "0");
}

// Add, insert and delete share one frame: close the open row, take the snapshot, change the loads,
// refill the grid and open the row the user will most likely go on with.
void LoadPage::BtnLoadTDCmd_Click(int Index) {
  static const char* const kTitles[] = {"分布荷重追加", "分布荷重挿入", "分布荷重削除"};
  const bool open = trapEditor_->IsOpen();
  // The load number has to be read while the editor is open, since closing it on the next line
  // ends the edit. 0 means that no row was open.
  const int current = open ? trapEditor_->Editor().EditKey() : 0;
  trapEditor_->Set(0);
  // Insert and delete need an open row to act on; add works without one.
  if (Index != 0 && current == 0) return;
  if (!Snapshot(kTitles[Index])) return;
  int row = -1;
  {
    // The snapshot already covers the whole command, so single entries are kept out of the log.
    // The scope ends before the row is opened again, so that later edits in it are recorded as
    // usual.
    const undo::CommandRecordingOff quiet(doc_.Session.Undo);
    std::optional<platform::MsgShown> refused;
    switch (Index) {
      case 0: {
        // The new load continues the one last edited, or the last one.
        const int from = current > 0 ? current : doc_.Model.LoadWork.TrapCount;
        // Loads count from 1. With an empty table this refers to element 0, whose values are not
        // used, because the next line then takes node 1 and value 0.
        const BeamTrapLoad& t = doc_.Model.LoadWork.Trap[std::max(from, 0)];
        // If the load continued from ends at node 4 with the value 10, the new one starts at node
        // 4 with 10.
        refused = AddTrapLoad(doc_.Model, from > 0 ? t.EndNode : 1, from > 0 ? t.EndValue : 0);
        row = doc_.Model.LoadWork.TrapCount - 1;
        break;
      }
      case 1:
        refused = InsertTrapLoad(doc_.Model, current);
        row = current - 1;
        break;
      default:
        DeleteTrapLoad(doc_.Model, current);
        // The row of the load that moved up, or the new last one. Deleting load 3 of 5 leaves 4,
        // so min(3, 4) - 1 = row 2; deleting load 5 of 5 gives min(5, 4) - 1 = row 3. Deleting the
        // sole load gives -1, and no row is opened.
        row = std::min<int>(current, doc_.Model.LoadWork.TrapCount) - 1;
        break;
    }
    if (refused) {
      platform::MsgBox(*refused);
      return;
    }
    MarkModelChanged(doc_.Model, doc_.Session, doc_.Model.Patterns.Current);
    // Only the distributed-load model is handed to the refill, as the command changes no other
    // table.
    InputGridModels grids{nullptr, nullptr, &TrapModel, nullptr, nullptr, nullptr};
    DspGridNode(doc_.Model, RefillSettingsOf(doc_.Model, doc_.Session), grids);
    host_.DspPicBolk();
  }
  // Checked after the refill, when the grid has its new number of rows. Column 1 is the start
  // node, the first column that can be edited.
  if (row >= 0 && row < TrapModel.Rows()) {
    TrapModel.SetCurrentCell(row, 1);
    trapEditor_->Set(-1);
  }
}

// The question comes before anything is touched, so cancelling leaves even an open row editor as
// it was.
void LoadPage::BtnLoadClr_Click(int Index) {
  const char* title = Index == 0 ? "節点荷重全消去" : "分布荷重全消去";
  if (platform::MsgBox(Index == 0 ? "節点荷重を全て消去してもよろしいですか？" : "分布荷重を全て消去してもよろしいですか？",
                       platform::MsgButtons::OkCancel, platform::MsgIcon::Warning, title) != platform::MsgAnswer::Ok) {
    return;
  }
  CloseEditors();
  // Taken after the editors are closed, so that the snapshot includes the last row edited and an
  // undo brings it back too.
  if (!Snapshot(title)) return;
  const undo::CommandRecordingOff quiet(doc_.Session.Undo);
  if (Index == 0) {
    ClearPointLoads(doc_.Model);
  } else {
    ClearTrapLoads(doc_.Model);
  }
  Changed(doc_.Model.Patterns.Current);
}

// The order matters: the open row is committed to the working loads, these are stored, and only
// then is the table copied. Otherwise the copy could lack the latest edits of the current pattern.
void LoadPage::BtnClipCopy_Click() {
  CloseEditors();
  StoreLoadWork(doc_.Model);
  CopyTable(ClipLayout::Patterns);
}

void LoadPage::BtnClipPaste_Click() {
  CloseEditors();
  // A paste can replace the name, comments and factor of the current pattern, so the header is
  // read again when the paste took place.
  if (PasteTable(ClipLayout::Patterns)) ShowPatternHeader();
}

void LoadPage::BtnTplRead_Click(int Index) {
  if (Index != 1) return;
  CloseEditors();
  const std::string folder = host_.TemplateFolder();
  const auto listed = ListBeamPatternTemplates(folder);
  templates::TemplateChooserRows rows;
  // The chooser has a fixed number of rows, and each takes the template at the same index of the
  // list. A row counts as filled when its title is not empty.
  for (std::size_t t = 0; t < rows.size(); ++t) rows[t] = {listed[t].Title, listed[t].Readable(), !listed[t].Title.empty()};
  const std::optional<templates::TemplateChoice> choice =
      templates::ShowTemplateChooser("荷重パターン名称テンプレート読込", rows, doc_.Session.TemplateReadOnly,
                                      page_->window());
  if (!choice) return;
  // The chosen slot counts from 1, so slot 1 is the first template listed.
  const std::string path = folder + "/" + listed[static_cast<std::size_t>(choice->Slot - 1)].FileName;
  // This choice opens the template file with the desktop's own program and leaves the model alone.
  if (choice->Open) {
    platform::OpenWithDesktop(path);
    return;
  }
  BeamPatternTemplate tpl;
  // The file is read in full before the snapshot is taken, so an unreadable template leaves
  // neither a change nor an undo step.
  try {
    tpl = ReadBeamPatternTemplate(path);
  } catch (const std::exception& e) {
    platform::MsgBox(platform::ErrorText(e), platform::MsgButtons::Ok, platform::MsgIcon::Warning,
                     "荷重パターン名称テンプレート読込");
    return;
  }
  if (!Snapshot("荷重パターン名称テンプレート読込")) return;
  const undo::CommandRecordingOff quiet(doc_.Session.Undo);
  ApplyBeamPatternTemplate(doc_.Model, tpl);
  // The header is not part of the grids, so it is filled separately after the names and factors
  // have changed.
  ShowPatternHeader();
  Changed(0);
}

// Both commands are tried on a copy of the model first. The real model is snapshotted and changed
// only when the trial succeeds.
void LoadPage::BtnPLoadCopy_Click(int Index) {
  CloseEditors();
  const int current = doc_.Model.Patterns.Current;
  if (current < 1 || current > kMaxLoadPatterns) return;
  if (Index == 0) {
    const std::optional<load_patterns::CombineChoice> answer =
        load_patterns::ShowPLoadCopy(CombineDialogInputsOf(doc_.Model, doc_.Session.CombineAppendNumbers), page_->window());
    if (!answer) {
      FocusPatternName();
      return;
    }
    // The number-append box is kept for the next time, whatever becomes of
    // the combination.
    doc_.Session.CombineAppendNumbers = answer->AppendNumbers;
    // Refused before the snapshot, so that a refusal leaves no undo step.
    BeamModel trial = doc_.Model;
    if (std::optional<platform::MsgShown> refused = CombinePatterns(trial, answer->Sources, answer->Name)) {
      platform::MsgBox(*refused);
      return;
    }
    if (!Snapshot("荷重パターンのコピー・合成")) return;
    const undo::CommandRecordingOff quiet(doc_.Session.Undo);
    // The same call with the same input has just succeeded on the trial copy, so its result is not
    // examined again.
    CombinePatterns(doc_.Model, answer->Sources, answer->Name);
  } else {
    const std::optional<SerialCopyChoice> answer = ShowPLoadCopy2(PatternListItems(doc_.Model), page_->window());
    if (!answer) {
      FocusPatternName();
      return;
    }
    BeamModel trial = doc_.Model;
    // A count of 0 means that the chosen range yields nothing to copy; the user is told and the
    // document stays as it was.
    if (SerialCopyPatterns(trial, *answer) == 0) {
      platform::MsgBox("コピーする荷重パターンがありません.", platform::MsgButtons::Ok, platform::MsgIcon::Warning,
                       "荷重パターンの連続コピー・貼り付け");
      return;
    }
    if (!Snapshot("荷重パターンの連続コピー・貼り付け")) return;
    const undo::CommandRecordingOff quiet(doc_.Session.Undo);
    SerialCopyPatterns(doc_.Model, *answer);
  }
  // The current pattern may be among those overwritten, so its name, comments and factor are read
  // again from the model.
  ShowPatternHeader();
  // Only the overwritten patterns lost their results; the copy cleared them.
  Changed(-1);
  FocusPatternName();
}

}  // namespace beam
