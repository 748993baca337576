#include "frame/ui/input/input_pages.h"

#include <QTabWidget>
#include <string>

#include "frame/document/frame_doc.h"
#include "frame/document/model_reset.h"
#include "frame/files/model_files.h"
#include "frame/shell/grid_setup.h"
#include "frame/shell/view_state_reset.h"
#include "platform/qt/form_events.h"
#include "platform/qt/tab_control.h"

namespace frame {

namespace {

// The height of one row of TabPre's tabs, in twips.
constexpr double kTabRowHeight = 225;

// Undo entry kinds that switch TabPre and TabLoad back on undo.
constexpr std::int16_t kUndoInputPage = 1;
constexpr std::int16_t kUndoLoadPage = 29;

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
  explicit InputPageChange(FrameDoc& doc) : doc_(doc), editorsSwitch_(doc.Undo.UndoSwitches[kEditorsSwitch]) {
    doc_.Undo.UndoSwitches[kPageSwitch] = false;
    doc_.InUpdate = true;
  }
  ~InputPageChange() {
    if (!resumed_) ResumeUndo();
    if (!ended_) End();
  }
  InputPageChange(const InputPageChange&) = delete;
  InputPageChange& operator=(const InputPageChange&) = delete;

  // The row editors switch their own recording on again when they return;
  // it goes back to what it was before the page change.
  void ResumeUndo() {
    doc_.Undo.UndoSwitches[kPageSwitch] = true;
    doc_.Undo.UndoSwitches[kEditorsSwitch] = editorsSwitch_;
    resumed_ = true;
  }
  void End() {
    doc_.InUpdate = false;
    ended_ = true;
  }

 private:
  FrameDoc& doc_;
  bool editorsSwitch_;
  bool resumed_ = false;
  bool ended_ = false;
};

void ForgetPicks(PickState& pick) {
  pick.PickStep = 0;
  pick.DragState = 0;
}

bool CurrentPatternSolved(const FrameDoc& doc) {
  const LoadPatternTable& patterns = doc.Model.Patterns;
  return patterns.Rec[patterns.Current].Solved > 0;
}

}  // namespace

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
  const char* captions[] = {"節点･支持", "バネ支持･柱脚", "強制変位",         "接合設定",
                            "構造要素",  "材料･断面性能", "荷重パターン条件", "質量･注目フラグ"};
  std::array<QWidget*, kPageCount> pages{};
  for (int i = 0; i < kPageCount; ++i) pages[i] = kit_.AddPage(TabPre, captions[i]);
  pages_ = makePages(pages, kit_, doc_, host_);

  platform::OnTabClick(this, TabPre, [this](int previous) { TabPre_Click(previous); });
  platform::OnTabClick(this, Load().TabLoad, [this](int previous) { TabLoad_Click(previous); });
}

InputPages::~InputPages() = default;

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

void InputPages::TabPre_Click(int PreviousTab) {
  const int shown = TabPre->currentIndex();
  InputPageChange change(doc_);
  doc_.CurZaiNo = 0;
  // Picture modes and half-finished picks end with the page.
  host_.ClearPictureModes(3);
  ForgetPicks(doc_.Pick);

  if (InputPage* left = PageAt(PreviousTab)) left->Leave();
  if (InputPage* now = PageAt(shown)) now->Show();

  host_.ClearPictureModes(2);
  change.ResumeUndo();
  if (!doc_.ResultShown) {
    AddUndoLog(doc_, kUndoInputPage, 0, std::to_string(PreviousTab), std::to_string(shown));
  }
  change.End();

  if (CurrentPatternSolved(doc_)) {
    doc_.ResultShown = true;
    host_.DspResultGrid();
  }
  Dsp_Grid_All();
  host_.Dsp_Pic();
}

void InputPages::TabLoad_Click(int PreviousTab) {
  LoadPage& load = Load();
  doc_.InUpdate = true;
  load.Set_Txt_LoadF(0);
  load.Set_Txt_LoadM(0);
  load.Set_Txt_LoadD(0);
  load.Set_Txt_LoadTD(0);
  doc_.InUpdate = false;

  host_.Dsp_Pic();
  if (!doc_.ResultShown) {
    AddUndoLog(doc_, kUndoLoadPage, 0, std::to_string(PreviousTab), std::to_string(load.TabLoad->currentIndex()));
  }
}

void InputPages::Dsp_Grid_All() {}  // input tables
void InputPages::Change_Unit() {}   // input tables

void InputPages::Init_Input_Ctrl() {
  ClcSettings& clc = doc_.ClcSet;
  clc.SelfWeightFactors = {"0", "0", "-1"};
  ResetModel(doc_.Model, clc);
  frame::ResetDspGroup(doc_.Settings.View);
  doc_.DataChanged = false;
  kit_.Form()->setWindowTitle(QString::fromStdString(doc_.Build.WindowTitle));
}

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

void InputPages::OpenRowEditor(RowEditor editor) {
  switch (editor) {
    case RowEditor::Setten: Node().Set_Txt_Setten(1); break;
    case RowEditor::Spring: Spring().Set_Txt_Spring(1); break;
    case RowEditor::RotSpring: Spring().Set_Txt_RotSpring(1); break;
    case RowEditor::Kyousei: ForcedDisplacement().Set_Txt_Kyousei(1); break;
    case RowEditor::Setugou: Joint().Set_Txt_Setugou(1); break;
    case RowEditor::Zenk: Element().Set_Txt_Zenk(1); break;
    case RowEditor::LoadF: Load().Set_Txt_LoadF(1); break;
    case RowEditor::LoadD: Load().Set_Txt_LoadD(1); break;
    case RowEditor::LoadM: Load().Set_Txt_LoadM(1); break;
    case RowEditor::LoadTD: Load().Set_Txt_LoadTD(1); break;
    case RowEditor::MassFlag: MassFlag().Set_Txt_MassFlag(1); break;
    case RowEditor::None: break;
  }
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
  Material().ShowMaterialList();
  Load().ShowPatterns();
  Material().ShowGradeLists();
  Material().ShowCurrentMaterial();
}

}  // namespace frame
