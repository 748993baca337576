/*
 * Builds the tabbed input area of the window and carries out what affects more than one of its
 * pages. A tab change is the longest path: pending cell edits go into the model, the new page
 * fills its lists, an undo entry is logged, then grids and picture are drawn from the model.
 * Refill, unit change and reset share one order: the row editors commit first, the model is read
 * or changed next, and the controls are filled last with most signals blocked. The flags in the
 * document's view and undo state tell handlers that code, not the user, is at work, so each step
 * that raises one must lower it.
 */
#include "frame/ui/input/input_pages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QTabWidget>
#include <string>
#include <vector>

#include "frame/document/frame_doc.h"
#include "frame/document/model_reset.h"
#include "frame/document/unit_labels.h"
#include "frame/files/data_file_reader.h"
#include "frame/files/model_files.h"
#include "frame/files/undo_kinds.h"
#include "frame/input/grid_layouts.h"
#include "frame/input/grid_refill.h"
#include "frame/input/input_reset.h"
#include "frame/input/page_commit.h"
#include "frame/input/unit_change.h"
#include "frame/picking/multi_select.h"
#include "frame/results/result_grid_fill.h"
#include "frame/shell/grid_setup.h"
#include "frame/shell/view_state_reset.h"
#include "platform/core/message_box.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_events.h"
#include "platform/qt/form_values.h"
#include "platform/qt/tab_control.h"

namespace frame {

namespace {

// The height of one row of TabPre's tabs, in twips.
constexpr double kTabRowHeight = 225;

// Undo entry kinds that switch TabPre and TabLoad back on undo.

// The two recording switches of the undo log: the one the row editors and
// commands turn off while they fill controls, and the one a page change
// turns off.
constexpr std::size_t kEditorsSwitch = 0;
constexpr std::size_t kPageSwitch = 1;

// While the input page changes, undo recording is off and InUpdate is 1, so
// that the editors' write-backs and the list refills record nothing and the
// input controls' own handlers stay quiet. Ends at every exit, also when a
// step throws, so that neither stays off.
class InputPageChange {
 public:
  // The editors' switch is only remembered here, not lowered. It has to be read before any page's
  // Leave runs, because the row editors turn it on themselves when they return.
  explicit InputPageChange(FrameDoc& doc) : doc_(doc), editorsSwitch_(doc.Session.Undo.UndoSwitches[kEditorsSwitch]) {
    doc_.Session.Undo.UndoSwitches[kPageSwitch] = false;
    doc_.View.InUpdate = true;
  }
  // On the normal path both halves have already run and this does nothing. When a step throws, it
  // runs whichever half is still due, so undo recording and the input handlers work again
  // afterwards.
  ~InputPageChange() {
    if (!resumed_) ResumeUndo();
    if (!ended_) End();
  }
  // A copy would run the restoring steps a second time, at a moment when other code may have set
  // the switches anew.
  InputPageChange(const InputPageChange&) = delete;
  InputPageChange& operator=(const InputPageChange&) = delete;

  // The row editors switch their own recording on again when they return;
  // it goes back to what it was before the page change.
  void ResumeUndo() {
    // The page switch is simply turned on, while the editors' switch gets back its saved value. So
    // when the reset lowers switch 0 around a page change, false is saved and false is put back,
    // and the page change logs nothing.
    doc_.Session.Undo.UndoSwitches[kPageSwitch] = true;
    doc_.Session.Undo.UndoSwitches[kEditorsSwitch] = editorsSwitch_;
    resumed_ = true;
  }
  void End() {
    doc_.View.InUpdate = false;
    ended_ = true;
  }

 private:
  FrameDoc& doc_;
  // The value of switch 0 when the page change began.
  bool editorsSwitch_;
  bool resumed_ = false;
  bool ended_ = false;
};

// InUpdate for the commits of a command, off again at every exit.
class InUpdateScope {
 public:
  explicit InUpdateScope(FrameDoc& doc) : doc_(doc) { doc_.View.InUpdate = true; }
  // InUpdate is set to false, not to its earlier value, so this scope must not be placed inside
  // another stretch that still needs the flag raised.
  ~InUpdateScope() { doc_.View.InUpdate = false; }
  InUpdateScope(const InUpdateScope&) = delete;
  InUpdateScope& operator=(const InUpdateScope&) = delete;

 private:
  FrameDoc& doc_;
};

void ForgetPicks(PickState& pick) {
  pick.PickStep = 0;
  pick.DragState = 0;
}

// Patterns.Current must be a valid index into Rec, as it is not checked here.
bool CurrentPatternSolved(const FrameDoc& doc) {
  const LoadPatternTable& patterns = doc.Model.Model.Patterns;
  return patterns.Rec[patterns.Current].Solved > 0;
}

// The signals of a set of controls blocked while code fills them.
template <class Controls>
std::vector<QSignalBlocker> BlockSignals(const Controls& controls) {
  // The signals stay blocked for as long as the returned vector lives, so the caller has to keep
  // it in a named variable; a discarded result unblocks at once. The control pointers are copied
  // into the blockers, so a temporary array may be passed in.
  std::vector<QSignalBlocker> blockers;
  blockers.reserve(std::size(controls));
  for (QObject* control : controls) blockers.emplace_back(control);
  return blockers;
}

void SetTextQuietly(QLineEdit* box, const std::string& text) {
  const QSignalBlocker block(box);
  box->setText(QString::fromStdString(text));
}

void SetItemsQuietly(QComboBox* list, const std::vector<std::string>& items, int index) {
  // One blocker covers both the filling and the choice of the entry, since each of them can change
  // the current index and signal it.
  const QSignalBlocker block(list);
  platform::SetComboItems(list, items);
  list->setCurrentIndex(index);
}

template <std::size_t N>
std::vector<std::string> Texts(const std::array<const char*, N>& items) {
  return std::vector<std::string>(items.begin(), items.end());
}

}  // namespace

// The default PageMaker. Each page object is built on the widget whose index is its own page
// number, the same numbers PageAt switches on, so a new page needs an entry in both places and a
// caption in the constructor.
InputPages::PageSet InputPages::StandardPages(const std::array<QWidget*, kPageCount>& pages, platform::FormKit& kit,
                                              FrameDoc& doc, InputHost& host) {
  PageSet set;
  set.Node = std::make_unique<NodePage>(pages[kNodePage], kit, doc, host);
  set.Spring = std::make_unique<SpringPage>(pages[kSpringPage], kit, doc, host);
  set.ForcedDisplacement = std::make_unique<ForcedDisplacementPage>(pages[kKyouseiPage], kit, doc, host);
  set.Joint = std::make_unique<JointPage>(pages[kSetugouPage], kit, doc, host);
  set.Element = std::make_unique<ElementPage>(pages[kElemPage], kit, doc, host);
  set.Material = std::make_unique<MaterialPage>(pages[kMaterialPage], kit, doc, host);
  set.Load = std::make_unique<LoadPage>(pages[kLoadPage], kit, doc, host);
  set.MassFlag = std::make_unique<MassFlagPage>(pages[kMassPage], kit, doc, host);
  return set;
}

InputPages::InputPages(QWidget* inputPage, platform::FormKit& kit, FrameDoc& doc, InputHost& host,
                       const PageMaker& makePages)
    : kit_(kit), doc_(doc), host_(host) {
  // Eight pages in two rows of four tabs, low enough to leave the pages
  // the room they were laid out with.
  auto* tabs = kit_.Make<platform::TabControl>(inputPage, "TabPre", {120, 420, 5415, 8775});
  tabs->SetTabsPerRow(4);
  tabs->SetTabHeight(kTabRowHeight);
  TabPre = tabs;
  // The captions are in page-number order, because page i gets captions[i]; moving one without
  // changing the page numbers would put it over another page's controls.
  const char* captions[] = {"節点･支持", "バネ支持･柱脚", "強制変位",         "接合設定",
                            "構造要素",  "材料･断面性能", "荷重パターン条件", "質量･注目フラグ"};
  std::array<QWidget*, kPageCount> pages{};
  for (int i = 0; i < kPageCount; ++i) pages[i] = kit_.AddPage(TabPre, captions[i]);
  // The maker has to fill every member of the set: Node(), Load() and the other accessors
  // dereference their pointer without a test. The paste buttons and the TabLoad handler below need
  // the pages, so they come later.
  pages_ = makePages(pages, kit_, doc_, host_);
  MakeClipPasteButtons();

  // The tab handlers are connected last, so that adding the pages above cannot run TabPre_Click
  // while the page objects do not exist yet.
  platform::OnTabClick(this, TabPre, [this](int previous) { TabPre_Click(previous); });
  platform::OnTabClick(this, Load().TabLoad, [this](int previous) { TabLoad_Click(previous); });
}

InputPages::~InputPages() = default;

// The result stays owned by the page set. A number outside the pages, such as the -1 Qt gives for
// no current tab, yields nullptr, so callers test before use.
InputPage* InputPages::PageAt(int page) {
  switch (page) {
    case kNodePage: return pages_.Node.get();
    case kSpringPage: return pages_.Spring.get();
    case kKyouseiPage: return pages_.ForcedDisplacement.get();
    case kSetugouPage: return pages_.Joint.get();
    case kElemPage: return pages_.Element.get();
    case kMaterialPage: return pages_.Material.get();
    case kLoadPage: return pages_.Load.get();
    case kMassPage: return pages_.MassFlag.get();
    default: return nullptr;
  }
}

// By the time this runs the tab control already shows the new page, so the old one is known only
// from PreviousTab. Recording and handlers are off until the pages have been swapped; the log
// entry, the grids and the picture follow in that order.
void InputPages::TabPre_Click(int PreviousTab) {
  const int shown = TabPre->currentIndex();
  InputPageChange change(doc_);
  doc_.View.CurZaiNo = 0;
  // Picture modes and half-finished picks end with the page.
  host_.ClearPictureModes(3);
  ForgetPicks(doc_.View.Pick);
  EndLatticePick(doc_.Session.Generators);

  // Leaving comes before showing: the values written back by the old page must be in the model
  // when the new page fills its lists from it.
  if (InputPage* left = PageAt(PreviousTab)) left->Leave();
  if (InputPage* now = PageAt(shown)) now->Show();

  // The first call covered options 0 to 2; this one covers options 0 and 1 once more after Leave
  // and Show have run.
  host_.ClearPictureModes(2);
  change.ResumeUndo();
  // The entry can be logged only after ResumeUndo. It holds both page numbers as text, so a move
  // from page 0 to page 4 stores "0" and "4". No entry is made while results are shown.
  if (!doc_.Session.ResultShown) {
    AddUndoLog(doc_.Model, doc_.Session, UndoKind::InputPage, 0, std::to_string(PreviousTab), std::to_string(shown));
  }
  // InUpdate falls before the grids are refilled, so the refill and the redraw below run in the
  // ordinary state.
  change.End();

  // ResultShown is raised only after the test above. The page change that first brings up a solved
  // pattern's results is therefore still logged, and later ones are not while the flag stays up.
  if (CurrentPatternSolved(doc_)) {
    doc_.Session.ResultShown = true;
    host_.DspResultGrid();
  }
  // The picture comes after the refill for two reasons: the refill commits the editors first, and
  // the picture does not draw while the refill flag is raised.
  Dsp_Grid_All();
  host_.Dsp_Pic();
}

// All four load editors are committed, not just the one on the tab being left, so this does not
// depend on PreviousTab, which serves only the undo entry.
void InputPages::TabLoad_Click(int PreviousTab) {
  LoadPage& load = Load();
  doc_.View.InUpdate = true;
  load.Set_Txt_LoadF(0);
  load.Set_Txt_LoadM(0);
  load.Set_Txt_LoadD(0);
  load.Set_Txt_LoadTD(0);
  doc_.View.InUpdate = false;

  host_.Dsp_Pic();
  if (!doc_.Session.ResultShown) {
    AddUndoLog(doc_.Model, doc_.Session, UndoKind::LoadPage, 0, std::to_string(PreviousTab), std::to_string(load.TabLoad->currentIndex()));
  }
}

std::array<QWidget*, 12> InputPages::GridWidgets() {
  LoadPage& load = Load();
  return {Node().GridSetten,   Spring().GridSpring, Spring().GridRotSpring, ForcedDisplacement().GridKyousei,
          Joint().GridSetugou, Element().GridZenk,  Material().GridZairyo,  load.GridLoadF,
          load.GridLoadD,      load.GridLoadM,      load.GridLoadTD,        MassFlag().GridMassFlag};
}

void InputPages::Dsp_Grid_All() {
  // The grids' refill flag (the picture does not draw while it is raised)
  // keeps a refill from re-entering; it falls at every exit.
  bool& refilling = doc_.View.LoadingFlags[1];
  // A nested request returns here, before CommitEditors, so the outer refill goes on undisturbed.
  if (refilling) return;
  const QScopedValueRollback<bool> busy(refilling, true);
  // Values still in open editors must reach the model first, or the refill would overwrite the
  // grid with the old ones.
  CommitEditors();
  RefillTexts texts;
  {
    // The blockers end with this inner block, so the grids signal again before the labels and
    // boxes are set. The texts are declared outside because they are used after it.
    const std::vector<QSignalBlocker> quiet = BlockSignals(GridWidgets());
    RefillView view;
    view.DistLoadByMaterial = Load().DistLoadByMaterial();
    view.SelGridFilter = doc_.View.Select.SelGridFilter;
    view.NodeSelFlag = doc_.View.Select.NodeSelFlag;
    view.ElemSelFlag = doc_.View.Select.ElemSelFlag;
    texts = RefillInputGrids(doc_.Model, doc_.Session.Settings, doc_.View.Grids, doc_.View.MatRowCaptions, view);
  }
  Node().LblNodeCnt->setText(QString::fromStdString(texts.NodeCount));
  Element().LblElemCnt->setText(QString::fromStdString(texts.ElemCount));
  for (std::size_t i = 0; i < 3; ++i) {
    SetTextQuietly(Node().TxtRyoikiKijun[i], texts.RegionBase[i]);
    SetTextQuietly(Node().TxtRyoikiLen[i], texts.RegionSize[i]);
  }
  SetTextQuietly(Node().TxtSnapPit, texts.SnapPitch);
  // This box is looked up by name. If no such control exists, or it is not a line edit, the cast
  // gives nullptr and the step is skipped.
  if (auto* name = qobject_cast<QLineEdit*>(kit_.FindControl("TxtPLoadName"))) SetTextQuietly(name, texts.PatternName);
  // The list shows the current pattern, whose loads the load grids show.
  const QSignalBlocker block(Load().ComboPLoadScroll);
  Load().ShowCurrentPattern();
}

void InputPages::Change_Unit() {
  const UnitLabels u = MakeUnitLabels(doc_.Model.Model.Units, MassUnitLabel(doc_.Model.Model), doc_.Session.Settings.SectionUnitLabels);
  const GradeGroups& grades = doc_.Model.Grades;
  // The group index is checked at both ends: with three groups, 0 to 2 are accepted, while -1 and
  // 3 fall back to the default title.
  const bool hasGroup = grades.Current >= 0 && grades.Current < static_cast<int>(grades.Groups.size());
  const std::string strengthTitle =
      hasGroup ? grades.Groups[static_cast<std::size_t>(grades.Current)].StrengthTitle : "基準強さ";
  // Captions are matched to controls by name. A label takes the caption as its text and a group
  // box as its title; a name that finds neither is passed over.
  for (const ControlCaption& c : InputUnitCaptions(u, strengthTitle)) {
    QWidget* control = kit_.FindControl(c.Control);
    if (auto* label = qobject_cast<QLabel*>(control)) label->setText(QString::fromStdString(c.Text));
    if (auto* frame = qobject_cast<QGroupBox*>(control)) frame->setTitle(QString::fromStdString(c.Text));
  }
  WriteUnitCaptions(doc_.Model, doc_.Session.Settings, doc_.View);
}

bool InputPages::Change_Unit(const UnitCodes& to) {
  {
    // Typed values go back in the units they were typed in.
    const InUpdateScope update(doc_);
    CommitEditors();
    // The material page has no row editor, so CommitEditors does not reach its boxes; Leave writes
    // them back when that page is the one shown.
    if (TabPre->currentIndex() == kMaterialPage) Material().Leave();
  }
  const UnitChangeOutcome outcome = ChangeUnits(doc_.Model, to);
  // A refusal returns before any caption, box or grid is touched. The editors have been committed
  // and closed by then all the same.
  if (!outcome.Changed) {
    platform::MsgBox(platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, "単位変更", outcome.Failure));
    return false;
  }
  Material().RefreshBoxes();
  Change_Unit();
  // Results shown keep the units they were computed in; the page shows them
  // again with theirs.
  host_.DspResultGrid();
  doc_.Session.DataChanged = true;
  Dsp_Grid_All();
  return true;
}

void InputPages::Init_Input_Ctrl() {
  // An editor left open would later write its row of the old model into the emptied one.
  CommitEditors();
  ResetInputModel(doc_.Model, doc_.Session, KeepMatOnNew);
  frame::ResetDspGroup(doc_.Session.Settings.View);
  // A new model ends a multi-selection; the flags stay until one starts.
  doc_.View.Select.SelGridFilter = false;
  doc_.View.Select.NodeSelCount = doc_.View.Select.ElemSelCount = -1;
  {
    const std::vector<QSignalBlocker> quiet = BlockSignals(GridWidgets());
    ResetInputGrids(doc_.Model, doc_.Session.Settings, doc_.View.Grids, doc_.View.MatRowCaptions);
  }
  // The controls are reset after the model, since several of them, such as the acceleration boxes
  // and the pattern list, are filled from it.
  ResetControls();
  // Cleared after ResetControls, because handlers do run there; whatever they set, the emptied
  // model counts as unchanged.
  doc_.Session.DataChanged = false;
  doc_.Session.CaptionFileName.clear();
  kit_.Form()->setWindowTitle(QString::fromStdString(doc_.Session.Build.WindowTitle));
}

void InputPages::ResetControls() {
  NodePage& node = Node();
  for (QLineEdit* box : node.TxtPos) SetTextQuietly(box, kResetBoxText);
  SetItemsQuietly(node.ComboSup, Texts(SupportKinds()), 0);
  JointPage& joint = Joint();
  SetItemsQuietly(joint.ComboSetugou[0], Texts(PositionConstraints()), 0);
  // The rotation list does not start at its first entry but at the same one the joint page selects
  // when it is built.
  SetItemsQuietly(joint.ComboSetugou[1], Texts(RotationConstraints()), kFirstRotationConstraintItem);

  LoadPage& load = Load();
  const std::array<std::string, 3>& accelerations = doc_.Model.ClcSet.SelfWeightFactors;
  SetTextQuietly(load.TxtGX, accelerations[0]);
  SetTextQuietly(load.TxtGY, accelerations[1]);
  SetTextQuietly(load.TxtGZ, accelerations[2]);
  SetItemsQuietly(load.ComboPLoadScroll, PatternListTexts(doc_.Model.Model.Patterns), 0);
  load.ClearPatternFields();

  ElementPage& elem = Element();
  // When the materials are kept, this list keeps its entries and its selection too.
  if (!KeepMatOnNew) SetItemsQuietly(elem.ComboZaiNo, ZaiNoItems(), kResetZaiNoItem);
  elem.ComboElemChkLevel->setCurrentIndex(0);

  MaterialPage& material = Material();
  {
    const QSignalBlocker block(material.ChkTrussAll);
    material.ChkTrussAll->setChecked(false);
  }
  material.ShowMaterialList();
  material.ShowMaterial(1);

  {
    // The page change runs its handler, which keeps the page it leaves in
    // step with the page shown; it records no undo step.
    const QScopedValueRollback<bool> noUndo(doc_.Session.Undo.UndoSwitches[0], false);
    TabPre->setCurrentIndex(kNodePage);
  }
  {
    const QSignalBlocker quiet(node.TabSagyo);
    node.TabSagyo->setCurrentIndex(1);
  }
  // The picture modes end as their options say.
  node.OptRyoikiDsp[0]->setChecked(true);
  node.OptNodeImg[0]->setChecked(true);
  elem.OptElemImg[0]->setChecked(true);
  host_.ShowMainPage(0);
  host_.EnableResultsPage(false);
}

// The answer has to be taken before the switch below, because mode 0 closes the editor. Only the
// page shown is handled, whereas CommitEditors covers all of them.
bool InputPages::Close_Get_Data_Box() {
  const int page = TabPre->currentIndex();
  const InputPage* shown = PageAt(page);
  EditorWasOpen = shown != nullptr && shown->RowEditorOpen();
  switch (page) {
    case kNodePage: Node().Set_Txt_Setten(0); break;
    case kSpringPage:
      Spring().Set_Txt_Spring(0);
      Spring().Set_Txt_RotSpring(0);
      break;
    case kKyouseiPage: ForcedDisplacement().Set_Txt_Kyousei(0); break;
    case kSetugouPage: Joint().Set_Txt_Setugou(0); break;
    case kElemPage: Element().Set_Txt_Zenk(0); break;
    case kLoadPage:
      // The tabs run F, D, M, TD, which differs from the F, M, D order used in the commits. With
      // TabLoad on 1, only the LoadD editor is closed.
      switch (Load().TabLoad->currentIndex()) {
        case 0: Load().Set_Txt_LoadF(0); break;
        case 1: Load().Set_Txt_LoadD(0); break;
        case 2: Load().Set_Txt_LoadM(0); break;
        case 3: Load().Set_Txt_LoadTD(0); break;
        default: break;
      }
      break;
    case kMassPage: MassFlag().Set_Txt_MassFlag(0); break;
    default: break;  // the material page has no row editor
  }
  return EditorWasOpen;
}

// Eleven editors serve the twelve grids, the material grid having none. A new row editor must be
// added here, or a refill, reset or unit change could run while it is still open.
void InputPages::CommitEditors() {
  Node().Set_Txt_Setten(0);
  Element().Set_Txt_Zenk(0);
  Joint().Set_Txt_Setugou(0);
  Spring().Set_Txt_Spring(0);
  Spring().Set_Txt_RotSpring(0);
  Load().Set_Txt_LoadF(0);
  Load().Set_Txt_LoadM(0);
  Load().Set_Txt_LoadD(0);
  ForcedDisplacement().Set_Txt_Kyousei(0);
  Load().Set_Txt_LoadTD(0);
  MassFlag().Set_Txt_MassFlag(0);
}

void InputPages::CommitEditorsForRun() {
  CommitEditors();
  Node().EndPicking();
  Joint().Set_Txt_Setugou(0);
}

void InputPages::ShowSetUpLists(const GridSetupLists& lists) {
  Material().ShowSetUpLists(lists);
  Load().ShowPatternList(lists.ComboPLoadScroll);
  MassFlag().ShowFlagList(lists.ComboFlag, lists.ComboFlagIndex);
}

void InputPages::OpenRowEditor(RowEditor editor) { SetRowEditor(editor, 1); }

// A new RowEditor value needs a case here and in RowEditorKey; without one this call does nothing
// and the other reports no key.
void InputPages::SetRowEditor(RowEditor editor, int mode) {
  switch (editor) {
    case RowEditor::Setten: Node().Set_Txt_Setten(mode); break;
    case RowEditor::Spring: Spring().Set_Txt_Spring(mode); break;
    case RowEditor::RotSpring: Spring().Set_Txt_RotSpring(mode); break;
    case RowEditor::Kyousei: ForcedDisplacement().Set_Txt_Kyousei(mode); break;
    case RowEditor::Setugou: Joint().Set_Txt_Setugou(mode); break;
    case RowEditor::Zenk: Element().Set_Txt_Zenk(mode); break;
    case RowEditor::LoadF: Load().Set_Txt_LoadF(mode); break;
    case RowEditor::LoadD: Load().Set_Txt_LoadD(mode); break;
    case RowEditor::LoadM: Load().Set_Txt_LoadM(mode); break;
    case RowEditor::LoadTD: Load().Set_Txt_LoadTD(mode); break;
    case RowEditor::MassFlag: MassFlag().Set_Txt_MassFlag(mode); break;
    case RowEditor::None: break;
  }
}

std::optional<int> InputPages::RowEditorKey(RowEditor editor) {
  GridRowEditor* e = nullptr;
  switch (editor) {
    case RowEditor::Setten: e = &Node().SettenEditor(); break;
    case RowEditor::Spring: e = &Spring().SpringEditor(); break;
    case RowEditor::RotSpring: e = &Spring().RotSpringEditor(); break;
    case RowEditor::Kyousei: e = &ForcedDisplacement().KyouseiEditor(); break;
    case RowEditor::Setugou: e = &Joint().SetugouEditor(); break;
    case RowEditor::Zenk: e = &Element().ZenkEditor(); break;
    case RowEditor::LoadF: e = &Load().LoadFEditor(); break;
    case RowEditor::LoadD: e = &Load().LoadDEditor(); break;
    case RowEditor::LoadM: e = &Load().LoadMEditor(); break;
    case RowEditor::LoadTD: e = &Load().LoadTDEditor(); break;
    case RowEditor::MassFlag: e = &MassFlag().MassFlagEditor(); break;
    case RowEditor::None: break;
  }
  // The key is asked for only while the editor is open, so a closed editor and RowEditor::None
  // give the same empty result.
  if (e == nullptr || !e->IsOpen()) return std::nullopt;
  return e->Editor().EditKey();
}

void InputPages::EndPicking() {
  Element().EndPicking();
  Node().EndPicking();
}

void InputPages::EscapePicking() {
  Element().EscapePicking();
  Node().EscapePicking();
}

void InputPages::ShowModelLists() {
  // A model read from a file comes in the units of its file.
  Change_Unit();
  Material().ShowMaterialList();
  Load().ShowPatterns();
  Material().ShowGradeLists();
  Material().ShowCurrentMaterial();
}

}  // namespace frame
