/*
 * Builds the load page and carries its commands: choosing, naming, copying and combining load
 * patterns, and editing the four load grids row by row. The current pattern number in the model
 * counts from 1 and is the state most handlers share; the pattern list mirrors it at index number
 * minus one. Commands that switch or rewrite patterns first commit the open row editors, then
 * change the model, and then refill the fields and redraw grids and picture through host_. Texts
 * and list entries written by the program go in with signals blocked, so that the change handlers
 * do not take them for the user's typing.
 */
#include "frame/ui/input/load_page.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QTabWidget>
#include <QTimer>
#include <algorithm>
#include <exception>
#include <optional>

#include "common/basic/number_text.h"
#include "common/format/number_format.h"
#include "common/ui/file_text_boxes.h"
#include "common/ui/load_patterns/pattern_combine_dialog.h"
#include "common/ui/number_boxes.h"
#include "frame/document/frame_doc.h"
#include "frame/files/data_file_reader.h"
#include "frame/files/model_files.h"
#include "frame/files/undo_kinds.h"
#include "frame/input/pattern_fields.h"
#include "frame/ui/input/bulk_edit_entry.h"
#include "frame/ui/input/model_rewrite.h"
#include "frame/input/pattern_templates.h"
#include "frame/ui/input/node_lists.h"
#include "frame/ui/serial_copy_dialog.h"
#include "platform/core/message_box.h"
#include "platform/core/message_text.h"
#include "platform/core/system_error_text.h"
#include "platform/qt/eliding_combo.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_values.h"
#include "platform/qt/key_codes.h"

namespace frame {

using platform::IndexedName;

namespace {

// The one code below 32 that TxtG_KeyPress still sends through the number check; the others go
// straight to the box.
constexpr int kBackspace = 8;

// Runs a handler step that records undo; a history that cannot take the
// entry is reported (the change itself is in the model).
template <class Step>
void Guarded(Step step) {
  // Only exceptions derived from std::exception are turned into a message; anything else passes on
  // to the caller.
  try {
    // The steps hand their result back through a variable captured by reference. When a step
    // throws, that variable keeps its initial value, so the caller goes on as if nothing had been
    // stored.
    step();
  } catch (const std::exception& e) {
    platform::MsgBox(
        platform::MakeMsg(platform::MsgIcon::Error, platform::MsgButtons::Ok, "UNDO/REDO", platform::ErrorText(e)));
  }
}

// Writes a box without running its change handler, which would store the text again. The blocker
// puts the box's earlier signal state back when it goes out of scope.
void SetTextQuietly(QLineEdit* box, const std::string& text) {
  const QSignalBlocker block(box);
  box->setText(QString::fromStdString(text));
}

// The boxes of a load grid's row editor, hidden until it opens.
template <std::size_t N>
void MakeBoxes(platform::FormKit& kit, QWidget* parent, const char* name, std::array<QLineEdit*, N>& boxes) {
  // The array index also becomes the number in the control's name, so lookups by name and by
  // position agree.
  for (std::size_t i = 0; i < N; ++i) {
    boxes[i] = kit.Make<QLineEdit>(parent, IndexedName(name, static_cast<int>(i)), {0, 0, 900, 300});
    boxes[i]->hide();
  }
}

}  // namespace

// The row sources are bound to the model before the body runs. In the body the tabs and grids must
// be made before the three Make calls at the end, which place controls on those tabs and hand the
// grid pointers to the row editors.
LoadPage::LoadPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, InputHost& host)
    : InputPage(page, kit, doc, host),
      pointRows_(doc.Model, NodeLoadRows::Kind::PointLoads),
      distRows_(doc.Model),
      momentRows_(doc.Model, NodeLoadRows::Kind::Moments),
      trapRows_(doc.Model) {
  // A pattern's name is longer than the box: it shows cut at a whole
  // character, the whole name in the list and the tool tip.
  ComboPLoadScroll = kit_.Make<platform::ElidingComboBox>(page, "ComboPLoadScroll", {120, 480, 900, 330});
  platform::OnChoose(this, ComboPLoadScroll, [this] { ComboPLoadScroll_Click(); });
  MakeCopyButtons(page, 13, {4200, 480, 1095, 360});
  MakeCopyExcel(page, 9, {3060, 480, 1095, 360});
  MakePatternFields(page);
  // The basis options leave the rest of their row to the navigation buttons.
  QWidget* basis = kit_.OptionGroup(page, {120, 1650, 2400, 330});
  const char* basisCaptions[] = {"基準軸投影長", "実長"};
  const double basisLeft[] = {0, 1500}, basisWidth[] = {1440, 900};
  for (int i = 0; i < 2; ++i) {
    OptDistLoadMode[i] = kit_.Make<QRadioButton>(basis, IndexedName("OptDistLoadMode", i),
                                                 {basisLeft[i], 0, basisWidth[i], 330}, basisCaptions[i]);
  }
  platform::OnSelect(this, OptDistLoadMode, [this](int i) { OptDistLoadMode_Click(i); });

  // The rows above the load tabs are packed so that the tabs, at the
  // height the window's size gives them, end inside their page.
  TabLoad = kit_.Make<QTabWidget>(page, "TabLoad", {120, 3420, 5175, 4935});
  // One row of the table that builds a load tab: its caption, the page's grid pointer to fill in,
  // the view model behind the grid, and the tab's own copy-button number and grid position.
  struct LoadGrid {
    const char* caption;
    const char* grid;
    // Address of the page's own pointer, so that the loop can fill in a different member on each
    // pass.
    platform::FlexGrid** member;
    platform::FlexGridModel* model;
    int copyIndex;
    double gridTop, gridHeight;
  };
  // The order fixes the tab numbers: 0 point, 1 distributed, 2 moment, 3 trapezoid. RowEditorOpen,
  // BtnLoadClr_Click and the tabPages indexes below rely on it. The trapezoid grid starts at 1560
  // instead of 1320 because LblTDType above it reaches from 1080 to 1380.
  const LoadGrid loadGrids[] = {
      {" 集中荷重 ", "GridLoadF", &GridLoadF, &doc_.View.Grids.GridLoadF, 2, 1320, 3815},
      {" 分布荷重 ", "GridLoadD", &GridLoadD, &doc_.View.Grids.GridLoadD, 3, 1320, 3815},
      {" ﾓｰﾒﾝﾄ荷重 ", "GridLoadM", &GridLoadM, &doc_.View.Grids.GridLoadM, 4, 1320, 3815},
      {" 台形分布荷重", "GridLoadTD", &GridLoadTD, &doc_.View.Grids.GridLoadTD, 17, 1560, 3495},
  };
  std::array<QWidget*, 4> tabPages{};
  for (std::size_t i = 0; i < std::size(loadGrids); ++i) {
    const LoadGrid& lg = loadGrids[i];
    QWidget* loadPage = kit_.AddPage(TabLoad, lg.caption);
    tabPages[i] = loadPage;
    MakeCopyButtons(loadPage, lg.copyIndex, {3960, 480, 1095, 360});
    *lg.member = kit_.Make<platform::FlexGrid>(loadPage, lg.grid, {120, lg.gridTop, 4935, lg.gridHeight}, *lg.model);
  }
  // Needs the grid pointers set in the loop above. It runs before MakeUnitLabels, so its bulk-edit
  // handlers look the unit labels up only when they are used.
  MakeLoadEditors(tabPages);
  MakeUnitLabels(tabPages);
  MakePatternCommands(page, tabPages);
}

void LoadPage::MakePatternCommands(QWidget* page, const std::array<QWidget*, 4>& tabPages) {
  LblPLoadNo = kit_.Make<QLabel>(page, "LblPLoadNo", {4560, 1680, 735, 270}, "1/50");
  struct Nav {
    const char* caption;
    const char* tip;
  };
  const Nav nav[] = {
      {"|<", "先頭の荷重パターン番号に戻します"},
      {"<<", "１つ前の荷重パターン名称のある荷重パターン番号に戻します"},
      {"<", "１つ前の荷重パターン番号に戻します"},
      {">", "１つ先の荷重パターン番号に進めます"},
      {">>", "１つ先の荷重パターン名称のある荷重パターン番号に進めます"},
      {">|", "最後の荷重パターン番号に進めます"},
  };
  // Steps of 330 with buttons 320 wide leave a gap of 10. The last one starts at 2580 + 5 * 330 =
  // 4230 and ends at 4550, just before LblPLoadNo at 4560.
  for (int i = 0; i < 6; ++i) {
    QPushButton* b = kit_.Make<QPushButton>(page, IndexedName("BtnScrollPLoad", i), {2580.0 + i * 330, 1650, 320, 330},
                                            nav[i].caption);
    b->setToolTip(nav[i].tip);
    BtnScrollPLoad[static_cast<std::size_t>(i)] = b;
  }
  platform::OnClick(this, BtnScrollPLoad, [this](int i) { BtnScrollPLoad_Click(i); });
  const Nav copies[] = {
      {"荷重ﾊﾟﾀｰﾝ ｺﾋﾟｰ・合成", "他の荷重パターンをコピーします"},
      {"連続", "連続した荷重パターンをコピーして別の荷重パターン番号に貼り付けします．"
               "貼り付け時に荷重を増減することもできます．"},
  };
  // To the right of the name box, whose name they write.
  const platform::TwipsRect copyRects[] = {{3015, 900, 1740, 330}, {4815, 900, 480, 330}};
  for (int i = 0; i < 2; ++i) {
    QPushButton* b = kit_.Make<QPushButton>(page, IndexedName("BtnPLoadCopy", i), copyRects[i], copies[i].caption);
    b->setToolTip(copies[i].tip);
    BtnPLoadCopy[static_cast<std::size_t>(i)] = b;
  }
  platform::OnClick(this, BtnPLoadCopy, [this](int i) { BtnPLoadCopy_Click(i); });
  BtnTplRead1 = kit_.Make<QPushButton>(page, IndexedName("BtnTplRead", 1), {1080, 480, 1260, 360}, " ﾃﾝﾌﾟﾚｰﾄ 読込");
  platform::OnClick(this, BtnTplRead1, [this] { BtnTplRead_Click(1); });
  // Button i sits on tab i and stands for the LoadTable value i, so the enumeration and the tabs
  // must keep the same order.
  for (std::size_t i = 0; i < BtnLoadClr.size(); ++i) {
    BtnLoadClr[i] = kit_.Make<QPushButton>(tabPages[i], IndexedName("BtnLoadClr", static_cast<int>(i)),
                                           {1740, 480, 1035, 360}, "全消去");
    BtnLoadClr[i]->setToolTip(LoadClearQuestion(static_cast<LoadTable>(i)).Title);
  }
  platform::OnClick(this, BtnLoadClr, [this](int i) { BtnLoadClr_Click(i); });
  BtnLoadMassEtc0 = kit_.Make<QPushButton>(tabPages[1], "BtnLoadMassEtc(0)", {120, 480, 900, 360}, "要素");
  BtnLoadMassEtc0->setToolTip("要素Noと材料Noの表示を切り換えます");
  platform::OnClick(this, BtnLoadMassEtc0, [this] { BtnLoadMassEtc0_Click(); });
  // Made without a text; ShowBasisLabel writes it once the basis of the pattern is known.
  LblTDType = kit_.Make<QLabel>(tabPages[3], "LblTDType", {120, 1080, 4935, 300});
  ChkPloadSafeRateID = kit_.Make<QCheckBox>(page, "ChkPloadSafeRateID", {120, 3120, 5175, 300},
                                            "許容応力度を短期(長期の1.5倍)として安全率を算出");
  platform::OnCheck(this, ChkPloadSafeRateID, [this] { ChkPloadSafeRateID_Click(); });
}

// Clears one load table after asking. The row editor of that table is closed before the question,
// so a typed row is already committed even if the user then declines.
void LoadPage::BtnLoadClr_Click(int Index) {
  // Indexed by LoadTable value, in the order of the tabs.
  const std::array<GridRowEditor*, 4> editors = {loadF_.get(), loadD_.get(), loadM_.get(), loadTD_.get()};
  if (Index < 0 || Index > 3) return;
  editors[static_cast<std::size_t>(Index)]->Set(0);
  const auto table = static_cast<LoadTable>(Index);
  // Ends here when nothing was cleared, and also for the other three tables: only the trapezoid
  // editor has node lists whose selection has to be reset.
  if (!AskAndClearLoadTable(doc_, host_, table) || table != LoadTable::Trapezoids) return;
  for (QComboBox* list : {ComboTDStNo, ComboTDEndNo}) {
    const QSignalBlocker quiet(list);
    list->setCurrentIndex(-1);
  }
}

// Switches the distributed loads between element numbers and material numbers. The button's
// caption holds the state: while it reads 要素 a click turns it to 材料 and sets ByMaterial, and the
// next click turns both back.
void LoadPage::BtnLoadMassEtc0_Click() {
  // Committed before ByMaterial flips, so the open row is written under the numbering it was typed
  // in.
  Set_Txt_LoadD(0);
  const bool byMaterial = BtnLoadMassEtc0->text().contains("要素");
  BtnLoadMassEtc0->setText(byMaterial ? "材料" : "要素");
  distRows_.ByMaterial = byMaterial;
  host_.Dsp_Grid_All();
}

void LoadPage::ChkPloadSafeRateID_Click() {
  bool changed = false;
  Guarded([&] { changed = SetSafetyClass(doc_.Model, doc_.Session, ChkPloadSafeRateID->isChecked()); });
  // Also taken when the step threw, since the flag then stays false.
  if (!changed) return;
  const int p = doc_.Model.Model.Patterns.Current;
  const std::string& name = doc_.Model.Model.Patterns.Rec[p].Name;
  // Setting the class can leave the pattern with another name; the box and the list entry then
  // follow it. Pattern 3, for example, is entry 2 of the list.
  if (TxtPLoadName->text().toStdString() != name) {
    SetTextQuietly(TxtPLoadName, name);
    const QSignalBlocker quiet(ComboPLoadScroll);
    ComboPLoadScroll->setItemText(p - 1, QString::fromStdString(NumberedItemText(p, name)));
  }
  host_.Dsp_Pic();
}

// The target is worked out from the pattern table and the button number; a result below 1 means
// there is nowhere to go.
void LoadPage::BtnScrollPLoad_Click(int Index) {
  const int target = PatternNavigationTarget(doc_.Model.Model.Patterns, Index);
  if (target < 1) return;
  // Moving the list is all that is needed: its handler, ComboPLoadScroll_Click, commits the
  // editors and switches the pattern. Blocking signals here would leave the model on the old
  // pattern.
  ComboPLoadScroll->setCurrentIndex(target - 1);
}

// Takes the words from the caption of the option button, so the two cannot differ. Any stored
// basis other than 1 counts as 0.
void LoadPage::ShowBasisLabel() {
  const int basis = doc_.Model.Model.PLoadWork.InclinedBasis == 1 ? 1 : 0;
  LblTDType->setText("傾斜要素対象長さ=" + OptDistLoadMode[static_cast<std::size_t>(basis)]->text());
}

// Brings the whole page in line after patterns were combined, copied or renamed from a template.
// The list is refilled first, because the names may have changed, and the current entry is then
// selected again without setting off a pattern switch.
void LoadPage::ShowRewrittenPatterns() {
  {
    const QSignalBlocker quiet(ComboPLoadScroll);
    platform::SetComboItems(ComboPLoadScroll, PatternListTexts(doc_.Model.Model.Patterns));
  }
  ShowCurrentPattern();
  ShowPatternFields();
  host_.Dsp_Grid_All();
  host_.Dsp_Pic();
  doc_.Session.DataChanged = true;
  // The three commands that end here leave the cursor in the name box, as a cancelled copy dialog
  // does.
  TxtPLoadName->setFocus();
}

// Replaces the current pattern with the combination of the sources and reports how it went. The
// page is redrawn only on Done; other outcomes leave the display as it stands.
CombineOutcome LoadPage::CombineIntoCurrent(const std::vector<PatternSource>& sources, const std::string& name) {
  // The current pattern may be edited at this moment; its typed values must be in the model before
  // anything is combined.
  Leave();
  // Also the result the caller gets when the step throws before it can assign one.
  CombineOutcome outcome = CombineOutcome::BadSources;
  Guarded([&] { outcome = CombinePatterns(doc_.Model, doc_.Session, sources, name); });
  if (outcome == CombineOutcome::TooManyTrapezoids) {
    platform::MsgBox("合成すると台形分布荷重数が999を超えるため、合成できません", platform::MsgButtons::Ok,
                     platform::MsgIcon::Warning, "荷重パターン合成");
  }
  if (outcome == CombineOutcome::Done) ShowRewrittenPatterns();
  return outcome;
}

// 0 the combination into the current pattern, 1 the serial copy.
void LoadPage::BtnPLoadCopy_Click(int Index) {
  if (Index == 1) {
    ShowSerialCopy();
    return;
  }
  if (Index != 0) return;
  Leave();
  const int current = doc_.Model.Model.Patterns.Current;
  // Without a current pattern there is no destination, and current - 1 would index before the
  // start of the list.
  if (current < 1) return;
  load_patterns::CombineDialogInputs inputs;
  const std::vector<std::string> list = PatternListTexts(doc_.Model.Model.Patterns);
  inputs.SourceItems = load_patterns::CombineSourceItems(list, current);
  // The first three characters of the list entry serve as the destination's number. The list
  // counts from 0 and the patterns from 1, so pattern 12 is read from entry 11.
  inputs.DestinationNumber = list[static_cast<std::size_t>(current - 1)].substr(0, 3);
  inputs.DestinationName = doc_.Model.Model.Patterns.Rec[current].Name;
  // A reference into the session settings: assigning to it below keeps the choice for the next
  // opening of the dialog.
  std::int16_t& remembered = doc_.Session.Settings.MainPage.PLoadCopyNo;
  inputs.AppendNumbers = remembered != 0;
  const std::optional<load_patterns::CombineChoice> choice = load_patterns::ShowPLoadCopy(inputs, page_);
  // No value means the dialog was cancelled; the remembered setting and the patterns then stay
  // unchanged.
  if (!choice) {
    TxtPLoadName->setFocus();
    return;
  }
  remembered = choice->AppendNumbers ? 1 : 0;
  CombineIntoCurrent(choice->Sources, choice->Name);
}

// Returns false both when the copy was not done and when it threw, and redraws only after a
// finished copy.
bool LoadPage::CopySerially(const SerialCopy& copy) {
  Leave();
  bool done = false;
  Guarded([&] { done = SerialCopyPatterns(doc_.Model, doc_.Session, copy); });
  if (done) ShowRewrittenPatterns();
  return done;
}

void LoadPage::ShowSerialCopy() {
  Leave();
  std::vector<std::string> entries;
  // The dialog offers the texts exactly as the pattern list shows them, in the same order.
  for (int i = 0; i < ComboPLoadScroll->count(); ++i) entries.push_back(ComboPLoadScroll->itemText(i).toStdString());
  const std::optional<SerialCopy> copy = ShowSerialCopyDialog(std::move(entries), page_);
  if (copy) {
    CopySerially(*copy);
  } else {
    TxtPLoadName->setFocus();
  }
}

// Reading comes before the editors are committed and the template is applied, so a file that
// cannot be read leaves the model and the open editor untouched. Errors from reading and from
// applying end in the same message and return false.
bool LoadPage::ReadPatternTemplateFile(const std::string& path) {
  const char* title = "荷重パターン名称テンプレート読込";
  PatternTemplate tpl;
  try {
    tpl = ReadPatternTemplate(path);
    Leave();
    ApplyPatternTemplate(doc_.Model, doc_.Session, tpl);
  } catch (const std::exception& e) {
    platform::MsgBox(platform::MessageText(e), platform::MsgButtons::Ok, platform::MsgIcon::Warning, title);
    return false;
  }
  ShowRewrittenPatterns();
  return true;
}

LoadPage::~LoadPage() = default;

// The name above the accelerations, the three comment lines between the
// length basis and the load grids.
void LoadPage::MakePatternFields(QWidget* page) {
  TxtPLoadName = kit_.Make<QLineEdit>(page, "TxtPLoadName", {120, 900, 2835, 330});
  TxtPLoadName->setToolTip("荷重パターン名称の表示と入力をします");
  ui::KeepFileText(TxtPLoadName);
  // Runs on program writes too unless they are made through SetTextQuietly.
  platform::OnChange(this, TxtPLoadName, [this] { TxtPLoadName_Change(); });
  // Brings the box's key presses to eventFilter, which can refuse characters before they reach the
  // text.
  TxtPLoadName->installEventFilter(this);
  for (int i = 0; i < 3; ++i) {
    TxtPloadComment[static_cast<std::size_t>(i)] =
        kit_.Make<QLineEdit>(page, IndexedName("TxtPloadComment", i), {120, 2040.0 + i * 360, 5175, 330});
    ui::KeepFileText(TxtPloadComment[static_cast<std::size_t>(i)]);
    // The index is captured by value, because the loop variable is gone when the handler runs.
    platform::OnChange(this, TxtPloadComment[static_cast<std::size_t>(i)], [this, i] { TxtPloadComment_Change(i); });
  }
  const char* accelerations[] = {"GX", "GY", "GZ"};
  // Addresses of the three box members, in the order X, Y, Z that TxtG_Change and GBoxes use for
  // their index.
  QLineEdit** boxes[] = {&TxtGX, &TxtGY, &TxtGZ};
  for (int i = 0; i < 3; ++i) {
    kit_.MakeLabel(page, accelerations[i], {120.0 + i * 1680, 1260, 420, 330});
    QLineEdit* box =
        kit_.Make<QLineEdit>(page, std::string("Txt") + accelerations[i], {540.0 + i * 1680, 1260, 1140, 330});
    *boxes[i] = box;
    box->setToolTip("加速度をＧの単位で入力します");
    platform::OnChange(this, box, [this, i] { TxtG_Change(i); });
    // Both the focus and the keys of these boxes are handled in eventFilter.
    box->installEventFilter(this);
  }
}

// Each editor's controls lie over its grid's value columns, from the left
// edges given (twips from the grid's left edge) to the cells' right edges.
// The trapezoid editor's start controls lie over a load's start line, its
// end controls over the end line below.
void LoadPage::MakeLoadEditors(const std::array<QWidget*, 4>& tabPages) {
  MakeBoxes(kit_, tabPages[0], "TxtLoadF", TxtLoadF);
  MakeBoxes(kit_, tabPages[1], "TxtLoadD", TxtLoadD);
  MakeBoxes(kit_, tabPages[2], "TxtLoadM", TxtLoadM);
  MakeBoxes(kit_, tabPages[3], "TxtLoadTD", TxtLoadTD);
  ComboTDStNo = kit_.Make<QComboBox>(tabPages[3], "ComboTDStNo", {0, 0, 900, 300});
  ComboTDEndNo = kit_.Make<QComboBox>(tabPages[3], "ComboTDEndNo", {0, 0, 900, 300});
  ComboTDStNo->hide();
  ComboTDEndNo->hide();
  // The trapezoid rows' commands before the page's 全消去, clear of it.
  const char* trapCaptions[] = {"追加", "挿入", "削除"};
  for (int i = 0; i < 3; ++i) {
    BtnLoadTDCmd[static_cast<std::size_t>(i)] = kit_.Make<QPushButton>(
        tabPages[3], platform::IndexedName("BtnLoadTDCmd", i), {120.0 + i * 540, 480, 510, 360}, trapCaptions[i]);
  }
  platform::OnClick(this, BtnLoadTDCmd, [this](int i) { BtnLoadTDCmd_Click(i); });

  using Controls = std::vector<GridRowEditor::Control>;
  // Shared by the point-load and moment editors, whose grids have the same columns: the three
  // boxes start at 590, 1890 and 3190.
  const auto nodeLoadBoxes = [](const std::array<QLineEdit*, 3>& boxes) {
    Controls controls;
    for (std::size_t i = 0; i < 3; ++i) controls.push_back({boxes[i], 590.0 + 1300 * i});
    return controls;
  };
  loadF_ = std::make_unique<GridRowEditor>(kit_, doc_, host_, GridLoadF, pointRows_, nodeLoadBoxes(TxtLoadF), this);
  loadM_ = std::make_unique<GridRowEditor>(kit_, doc_, host_, GridLoadM, momentRows_, nodeLoadBoxes(TxtLoadM), this);
  Controls dist;
  for (std::size_t i = 0; i < 3; ++i) dist.push_back({TxtLoadD[i], 1580.0 + 1000 * i});
  loadD_ = std::make_unique<GridRowEditor>(kit_, doc_, host_, GridLoadD, distRows_, dist, this);
  // The third value is the line within the load's row pair: left out for the start node, 1 for the
  // end node.
  Controls trap = {{ComboTDStNo, 590}, {ComboTDEndNo, 590, 1}};
  // Boxes 0 to 2 lie on the start line and 3 to 5 on the end line, in the same three columns. Box
  // 4, for example, starts at 1790 + 900 * (4 % 3) = 2690 on the end line.
  for (std::size_t i = 0; i < 6; ++i) trap.push_back({TxtLoadTD[i], 1790.0 + 900 * (i % 3), i < 3 ? 0 : 1});
  loadTD_ = std::make_unique<GridRowEditor>(kit_, doc_, host_, GridLoadTD, trapRows_, trap, this);

  // An editor that opens or closes itself does so through the page's Set_Txt methods, the same way
  // the page's own commands do.
  loadF_->RowEditorHook = [this](int Mode) { Set_Txt_LoadF(Mode); };
  loadD_->RowEditorHook = [this](int Mode) { Set_Txt_LoadD(Mode); };
  loadM_->RowEditorHook = [this](int Mode) { Set_Txt_LoadM(Mode); };
  loadTD_->RowEditorHook = [this](int Mode) { Set_Txt_LoadTD(Mode); };
  // A right press on a load grid edits the loads of every row it shows.
  const auto bulk = [this](BulkLoad kind, const char* unitLabel) {
    // Kind and label name are copied into the handler, as the parameters of the outer lambda end
    // with its call.
    return [this, kind, unitLabel](int prefillRow) {
      // Looked up at each press: the labels do not exist yet while the editors are made, and the
      // unit caption can change later. If the label is not found, an empty unit is passed.
      const QLabel* unit = kit_.Get<QLabel>(IndexedName(unitLabel, 0));
      BulkEditLoads(doc_, host_, kind, prefillRow, unit ? unit->text().toStdString() : "");
    };
  };
  loadF_->RightClick = bulk(BulkLoad::Point, "LblLoadFTan");
  loadD_->RightClick = bulk(BulkLoad::Distributed, "LblLoadDTan");
  loadM_->RightClick = bulk(BulkLoad::Moment, "LblLoadMTan");
  // The trapezoid grid is left out, as it has no right-press handler.
  for (platform::FlexGrid* grid : {GridLoadF, GridLoadD, GridLoadM}) grid->setToolTip(kBulkEditTip);
}

// Each value column of the point-load, distributed-load and moment grids
// has its unit above it; the unit change writes the captions.
void LoadPage::MakeUnitLabels(const std::array<QWidget*, 4>& tabPages) {
  struct Units {
    const char* name;
    const char* designed;
    double firstLeft, width;
  };
  // Row g belongs to tab g, so the order must be that of the first three load tabs. The trapezoid
  // tab gets no unit labels here.
  const Units units[] = {
      {"LblLoadFTan", "(N)", 570, 1310}, {"LblLoadDTan", "(N/mm)", 1570, 1000}, {"LblLoadMTan", "(N･mm)", 570, 1310}};
  for (std::size_t g = 0; g < std::size(units); ++g) {
    for (int i = 0; i < 3; ++i) {
      // The label of column i starts at firstLeft + i * width: the third distributed-load label at
      // 1570 + 2 * 1000 = 3570.
      auto* label =
          kit_.Make<QLabel>(tabPages[g], IndexedName(units[g].name, i),
                            {units[g].firstLeft + i * units[g].width, 1020, units[g].width, 270}, units[g].designed);
      label->setAlignment(Qt::AlignCenter);
    }
  }
}

// Commits and hides all four editors, not just the one on the visible tab. Commands that read or
// rewrite whole patterns call it first, so that typed values are not lost or left out.
void LoadPage::Leave() {
  Set_Txt_LoadF(0);
  Set_Txt_LoadD(0);
  Set_Txt_LoadM(0);
  Set_Txt_LoadTD(0);
}

// Refills the two node lists of the trapezoid editor from the nodes visible now. No entry is left
// selected; AddTrapezoidRow copes with that by taking the first node.
void LoadPage::Show() {
  const std::vector<std::string> nodes = VisibleNodes(doc_);
  for (QComboBox* list : {ComboTDStNo, ComboTDEndNo}) {
    const QSignalBlocker quiet(list);
    platform::SetComboItems(list, nodes);
    list->setCurrentIndex(-1);
  }
}

// Asks only the editor on the visible load tab; with no tab selected the answer is false.
bool LoadPage::RowEditorOpen() const {
  switch (TabLoad->currentIndex()) {
    case 0: return loadF_->IsOpen();
    case 1: return loadD_->IsOpen();
    case 2: return loadM_->IsOpen();
    case 3: return loadTD_->IsOpen();
    default: return false;
  }
}

void LoadPage::Set_Txt_LoadF(int Mode) { loadF_->Set(Mode); }
void LoadPage::Set_Txt_LoadD(int Mode) { loadD_->Set(Mode); }
void LoadPage::Set_Txt_LoadM(int Mode) { loadM_->Set(Mode); }
void LoadPage::Set_Txt_LoadTD(int Mode) { loadTD_->Set(Mode); }

// Handles add, insert and delete of a trapezoid load. Insert and delete act on the load in the
// open editor and form one undo step: snapshot, commit of the typed row, change of the table,
// redraw, and the editor opened again.
void LoadPage::BtnLoadTDCmd_Click(int Index) {
  if (Index == 0) {
    AddTrapezoidRow();
    return;
  }
  if (Index != 1 && Index != 2) return;
  const char* title = Index == 1 ? "台形分布荷重挿入" : "台形分布荷重削除";
  try {
    // Taken before the typed row is committed, so one undo takes back both the typing and the
    // insertion or deletion. If it fails, nothing has been changed yet.
    AddUndoSnapshot(doc_.Model, doc_.Session);
  } catch (const std::exception& e) {
    platform::MsgBox(platform::ErrorText(e), platform::MsgButtons::Ok, platform::MsgIcon::Warning, title);
    return;
  }
  // Holds until the method returns, so that committing and reopening the editor adds no entries
  // beside the snapshot.
  const undo::CommandRecordingOff quiet(doc_.Session.Undo);
  ModelTables& m = doc_.Model.Model;
  // Read while the editor is still open; a key outside 1 to TrapCount means no existing load is
  // being edited.
  const int entry = loadTD_->Editor().EditKey();
  if (entry < 1 || entry > m.PLoadWork.Loads.TrapCount) return;
  if (Index == 1) {
    if (m.PLoadWork.Loads.TrapCount >= kMaxTrapezoids) {
      platform::MsgBox("これ以上、台形分布荷重数は増やせません", platform::MsgButtons::Ok, platform::MsgIcon::Warning,
                       title);
      return;
    }
    if (m.Nodes.Count < 1) {
      platform::MsgBox("節点を先に設定してください.", platform::MsgButtons::Ok, platform::MsgIcon::Warning,
                       "台形分布挿入");
      // Turns the input form to its first tab; nothing happens if the tab control is not found.
      if (auto* tabs = qobject_cast<QTabWidget*>(kit_.FindControl("TabPre"))) tabs->setCurrentIndex(0);
      return;
    }
  }
  // Kept before the editor closes, because the editor is to be opened again at the same place.
  const int row = loadTD_->Editor().EditRow();
  // The typed values go in while the entry number still means the same load; after the insertion
  // or deletion the entries behind it have shifted.
  Set_Txt_LoadTD(0);
  if (Index == 1) {
    InsertTrapezoid(m, entry);
  } else {
    DeleteTrapezoid(m, entry);
  }
  // The loads have changed, so the results of this pattern no longer hold.
  ClrCalcFlag(doc_.Model, m.Patterns.Current);
  doc_.Session.DataChanged = true;
  doc_.Session.ResultShown = false;
  host_.Dsp_Grid_All();
  // The editor stays on its row pair, the last one when that one is gone.
  platform::FlexGridModel& grid = GridLoadTD->Model();
  // A load takes two rows, so the last pair starts two rows before the end. With one fixed row and
  // three loads there are 7 rows and the last pair starts at 5; deleting that load leaves 5 rows,
  // and the editor moves to row 3.
  const int lastPair = grid.Rows() - 2;
  // False when no load is left; the editor then stays closed.
  if (lastPair >= grid.FixedRows()) {
    {
      // The row is moved silently, so that the grid's own handlers do not act before the editor is
      // opened below.
      const QSignalBlocker block(GridLoadTD);
      grid.SetRow(std::min(row, lastPair));
    }
    Set_Txt_LoadTD(-1);
  }
  host_.Dsp_Pic();
}

// Appends a load to the current pattern and opens the editor on it. The end nodes come from what
// the two node lists hold. Only the new pair of rows is written, without redrawing the whole grid.
void LoadPage::AddTrapezoidRow() {
  const char* title = "台形分布荷重追加";
  ModelTables& m = doc_.Model.Model;
  if (m.PLoadWork.Loads.TrapCount >= kMaxTrapezoids) {
    platform::MsgBox("これ以上、台形分布荷重数は増やせません", platform::MsgButtons::Ok, platform::MsgIcon::Warning,
                     title);
    return;
  }
  if (m.Nodes.Count < 1) {
    platform::MsgBox("節点を先に設定してください.", platform::MsgButtons::Ok, platform::MsgIcon::Warning, "台形分布荷重");
    if (auto* tabs = qobject_cast<QTabWidget*>(kit_.FindControl("TabPre"))) tabs->setCurrentIndex(0);
    return;
  }
  // Here the commit comes before the snapshot, unlike insert and delete, so undoing the addition
  // keeps the values typed into the earlier row.
  Set_Txt_LoadTD(0);
  std::array<std::int16_t, 2> nodes{};
  const std::array<QComboBox*, 2> lists = {ComboTDStNo, ComboTDEndNo};
  for (std::size_t i = 0; i < 2; ++i) {
    QString text = lists[i]->currentText();
    // With no node selected the first one of the list is taken; a text that gives no number
    // becomes node 0.
    if (text.isEmpty() && lists[i]->count() > 0) text = lists[i]->itemText(0);
    nodes[i] = static_cast<std::int16_t>(NumberReading(text.toStdString()).value_or(0));
  }
  try {
    AddUndoSnapshot(doc_.Model, doc_.Session);
  } catch (const std::exception& e) {
    platform::MsgBox(platform::ErrorText(e), platform::MsgButtons::Ok, platform::MsgIcon::Warning, title);
    return;
  }
  const int entry = *AppendTrapezoid(m, nodes);
  ClrCalcFlag(doc_.Model, m.Patterns.Current);
  doc_.Session.DataChanged = true;
  doc_.Session.ResultShown = false;

  platform::FlexGridModel& grid = GridLoadTD->Model();
  // The old row count is the index of the first new row: a grid of 7 rows grows to 9, and the load
  // takes rows 7 and 8.
  const int row = grid.Rows();
  {
    const QSignalBlocker block(GridLoadTD);
    grid.SetRows(row + 2);
    trapRows_.WriteRow(entry, grid, row);
    grid.SetRow(row);
    grid.ShowCell(row, grid.Col());
  }
  Set_Txt_LoadTD(1);
}

// Makes the chosen pattern the current one. The open editors are committed, the model is switched,
// and then fields, grids and picture are shown again from the new pattern.
void LoadPage::ComboPLoadScroll_Click() {
  ModelTables& m = doc_.Model.Model;
  // An empty selection has index -1 and gives 0, which the next check turns away. Choosing the
  // current pattern again ends there too, without an undo entry.
  const int next = ComboPLoadScroll->currentIndex() + 1;
  const int old = m.Patterns.Current;
  if (next < 1 || next > kMaxLoadPatterns || next == old) return;
  // The values typed into the old pattern go into it before it is left.
  Set_Txt_LoadF(0);
  Set_Txt_LoadM(0);
  Set_Txt_LoadD(0);
  Set_Txt_LoadTD(0);
  SwitchLoadPattern(m, next);
  ShowPatternFields();
  host_.Dsp_Grid_All();
  // A solved pattern shows its results; a switch to an unsolved one is a
  // change of the data, and a step of the history.
  doc_.Session.ResultShown = m.Patterns.Rec[next].Solved > 0;
  if (doc_.Session.ResultShown) {
    host_.DspResultGrid();
  } else {
    doc_.Session.DataChanged = true;
    // The step keeps both numbers as text: going from pattern 2 to 5 records "2" as the old and
    // "5" as the new value.
    Guarded([&] {
      AddUndoLog(doc_.Model, doc_.Session, UndoKind::PatternSwitch, static_cast<std::int16_t>(next), std::to_string(old),
                 std::to_string(next));
    });
  }
  host_.Dsp_Pic();
  TxtPLoadName->setFocus();
}

// Stores the name at each change of the box. A refused text is replaced by the stored name,
// written quietly so that this handler does not run again; a stored one is copied into the pattern
// list.
void LoadPage::TxtPLoadName_Change() {
  const std::string text = TxtPLoadName->text().toStdString();
  PatternTextOutcome outcome = PatternTextOutcome::Unchanged;
  Guarded([&] { outcome = StorePatternName(doc_.Model, doc_.Session, text); });
  if (outcome == PatternTextOutcome::Refused) {
    QApplication::beep();
    SetTextQuietly(TxtPLoadName, CurrentPatternName(doc_.Model));
  } else if (outcome == PatternTextOutcome::Stored) {
    // The entry of the pattern itself, wherever the list stands.
    const int p = doc_.Model.Model.Patterns.Current;
    const QSignalBlocker quiet(ComboPLoadScroll);
    // The list may hold fewer entries than the pattern number calls for; the name is then stored
    // but no entry is changed.
    if (p - 1 < ComboPLoadScroll->count()) {
      ComboPLoadScroll->setItemText(p - 1, QString::fromStdString(NumberedItemText(p, text)));
    }
  }
}

// Returns true to swallow the key. Keys without a character code, 0 or below, go on to the box.
bool LoadPage::TxtPLoadName_KeyPress(int KeyAscii) {
  if (KeyAscii <= 0 || !PatternNameKeyRefused(static_cast<char32_t>(KeyAscii))) return false;
  QApplication::beep();
  return true;
}

// A text that is stored or unchanged needs no further step, as the box already shows it; only a
// refusal puts the stored comment back.
void LoadPage::TxtPloadComment_Change(int Index) {
  QLineEdit* box = TxtPloadComment[static_cast<std::size_t>(Index)];
  if (StorePatternComment(doc_.Model, doc_.Session, Index, box->text().toStdString()) == PatternTextOutcome::Refused) {
    QApplication::beep();
    SetTextQuietly(box, CurrentPatternComment(doc_.Model, Index));
  }
}

void LoadPage::TxtG_Change(int Index) {
  const std::string text = GBoxes()[static_cast<std::size_t>(Index)]->text().toStdString();
  bool changed = false;
  Guarded([&] { changed = StoreAcceleration(doc_.Model, doc_.Session, Index, text); });
  // The picture is redrawn only when the stored acceleration really changed, not at each key.
  if (changed) host_.Dsp_Pic();
}

bool LoadPage::TxtG_KeyPress(int Index, int KeyAscii) {
  QLineEdit* box = GBoxes()[static_cast<std::size_t>(Index)];
  if (KeyAscii != kBackspace && KeyAscii < 32) return false;
  // Built from both the text and its selection, since a typed key replaces the selected part.
  const std::string filterText = KeyFilterText(box->text().toStdString(), box->selectedText().toStdString());
  const format::NumKeyCheck check = format::CheckNumKey(static_cast<std::int16_t>(KeyAscii), 3, filterText);
  // A key other than 0 means the character is accepted, and the box handles the original key press
  // itself. Otherwise the press is swallowed, with a beep if the check asks for one.
  if (check.Key != 0) return false;
  if (check.Beep) QApplication::beep();
  return true;
}

// The keys of the name and acceleration boxes, and the acceleration boxes'
// focus, which selects the whole text.
bool LoadPage::eventFilter(QObject* watched, QEvent* event) {
  const std::array<QLineEdit*, 3> g = GBoxes();
  // Gives 0 to 2 for an acceleration box and 3 for any other object, which is why the index is
  // compared with 3 before it is used.
  const auto gIndex = static_cast<int>(std::find(g.begin(), g.end(), watched) - g.begin());
  if (event->type() == QEvent::FocusIn && gIndex < 3) {
    QLineEdit* box = g[static_cast<std::size_t>(gIndex)];
    // Put off until the current event is done: a mouse press that gives the focus would otherwise
    // set the cursor afterwards and drop the selection. With the box as context the call lapses if
    // the box is destroyed first.
    QTimer::singleShot(0, box, [box] { box->selectAll(); });
    return false;
  }
  if (event->type() != QEvent::KeyPress) return false;
  const auto* key = static_cast<QKeyEvent*>(event);
  // The clipboard keys and the other control keys go to the box itself.
  if (key->modifiers().testFlag(Qt::ControlModifier)) return false;
  const int typed = platform::VbKeyAscii(*key);
  // The result goes back to Qt: true stops the key press here, false lets the box receive it.
  if (watched == TxtPLoadName) return TxtPLoadName_KeyPress(typed);
  if (gIndex < 3) return TxtG_KeyPress(gIndex, typed);
  return false;
}

// The basis belongs to the current pattern; the last-run setting keeps the
// latest choice for the patterns of a new model.
void LoadPage::OptDistLoadMode_Click(int Index) {
  ModelTables& m = doc_.Model.Model;
  const auto basis = static_cast<std::int16_t>(Index);
  // Set before the early return, so the last-run setting follows the option even when the pattern
  // already has this basis.
  doc_.Model.ClcSet.InclinedLengthOption = basis;
  // Selected to show what the model holds (a read, the start-up): nothing changes.
  if (m.PLoadWork.InclinedBasis == basis) return;
  // The basis is kept twice, in the working data the page reads and in the pattern's record below;
  // both must change together.
  m.PLoadWork.InclinedBasis = basis;
  ShowBasisLabel();
  if (m.Patterns.Current >= 1) {
    m.Patterns.Rec[m.Patterns.Current].InclinedBasis = basis;
    // The loads on inclined members change: the pattern's results no longer hold.
    ClrCalcFlag(doc_.Model, m.Patterns.Current);
  }
  doc_.Session.ResultShown = 0;
  host_.Dsp_Grid_All();
  host_.Dsp_Pic();
  doc_.Session.DataChanged = 1;
}

// The list is filled without switching the pattern: the model read is
// already on its current pattern.
void LoadPage::ShowPatterns() {
  ModelTables& m = doc_.Model.Model;
  const int p = m.Patterns.Current;
  {
    const QSignalBlocker quiet(ComboPLoadScroll);
    platform::SetComboItems(ComboPLoadScroll, PatternListTexts(m.Patterns));
    // Pattern p is entry p - 1; without a current pattern the first entry is shown.
    ComboPLoadScroll->setCurrentIndex(p >= 1 ? p - 1 : 0);
  }
  ShowPatternFields();
}

// Fills the name, comments, accelerations, basis, safety option and number from the current
// pattern. A number outside 1 to kMaxLoadPatterns leaves the fields as they are.
void LoadPage::ShowPatternFields() {
  ModelTables& m = doc_.Model.Model;
  const int p = m.Patterns.Current;
  if (p < 1 || p > kMaxLoadPatterns) return;
  const LoadPatternRecord& r = m.Patterns.Rec[p];
  SetTextQuietly(TxtPLoadName, r.Name);
  for (std::size_t i = 0; i < 3; ++i) SetTextQuietly(TxtPloadComment[i], r.Comments[i]);
  // The accelerations reach the boxes by way of the settings: they are stored there as text, and
  // ShowSelfWeight then copies the texts into the boxes.
  doc_.Model.ClcSet.SelfWeightFactors = {basic::PlainNumberText(r.GX), basic::PlainNumberText(r.GY),
                                   basic::PlainNumberText(r.GZ)};
  ShowSelfWeight();
  // Signals are not blocked here; for a stored basis of 0 or 1 the option's handler finds the same
  // value in the model and returns before changing anything.
  OptDistLoadMode[m.PLoadWork.InclinedBasis == 1 ? 1 : 0]->setChecked(true);
  doc_.Model.ClcSet.InclinedLengthOption = m.PLoadWork.InclinedBasis;
  {
    // Without the blocker, showing the stored class would run ChkPloadSafeRateID_Click and count
    // as a choice by the user.
    const QSignalBlocker quiet(ChkPloadSafeRateID);
    ChkPloadSafeRateID->setChecked(r.SafetyClass == 1);
  }
  LblPLoadNo->setText(QString::number(p) + "/50");
  ShowBasisLabel();
}

// Empties only the boxes; as the change handlers stay silent, the name and comments in the model
// are kept.
void LoadPage::ClearPatternFields() {
  SetTextQuietly(TxtPLoadName, "");
  for (QLineEdit* box : TxtPloadComment) SetTextQuietly(box, "");
}

void LoadPage::ShowCurrentPattern() {
  const QSignalBlocker quiet(ComboPLoadScroll);
  // Without a current pattern the index would be -1; the first entry is selected instead.
  ComboPLoadScroll->setCurrentIndex(std::max(0, doc_.Model.Model.Patterns.Current - 1));
}

// The boxes show the texts the settings keep, which the patterns of a new
// model were given: nothing is stored.
void LoadPage::ShowSelfWeight() {
  const ClcSettings& clc = doc_.Model.ClcSet;
  SetTextQuietly(TxtGX, clc.SelfWeightFactors[0]);
  SetTextQuietly(TxtGY, clc.SelfWeightFactors[1]);
  SetTextQuietly(TxtGZ, clc.SelfWeightFactors[2]);
}

// Shows the basis kept from the last run. A setting other than 0 or 1 leaves the option buttons as
// they are.
void LoadPage::ShowStoredBasis() {
  const int basis = doc_.Model.ClcSet.InclinedLengthOption;
  if (basis == 0 || basis == 1) OptDistLoadMode[basis]->setChecked(true);
}

// Fills the list from the texts given and switches no pattern; choosing the current entry is left
// to the caller, for which ShowCurrentPattern serves.
void LoadPage::ShowPatternList(const std::vector<std::string>& items) {
  const QSignalBlocker quiet(ComboPLoadScroll);
  platform::SetComboItems(ComboPLoadScroll, items);
}

// Reads the boxes as they stand, not the texts kept in the settings, in the order X, Y, Z.
std::array<double, 3> LoadPage::SelfWeightFactors() const {
  return {ui::NumberInBox(TxtGX), ui::NumberInBox(TxtGY), ui::NumberInBox(TxtGZ)};
}

}  // namespace frame
