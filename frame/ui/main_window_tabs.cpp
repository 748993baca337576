// The tab pages of the main window: what a change of page does. The page
// that is left writes its in-cell editors back into the model tables, the
// lists that depend on the model are rebuilt, the grids are refilled, the
// result pages carry the selected element between the force page and the
// detail page, and the picture is redrawn. A page change never marks the
// data as changed and never clears results.

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <string>
#include <vector>

#include "common/basic/number_text.h"
#include "common/ui/number_boxes.h"
#include "frame/document/frame_doc.h"
#include "frame/files/model_files.h"
#include "frame/shell/page_commit.h"
#include "frame/ui/main_window.h"
#include "frame/ui/picture/button_pictures.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_values.h"

namespace frame {

using platform::SetComboItems;
using platform::SetOptionValue;

using ui::NumberInBox;

namespace {

// Undo entry kinds that switch TabPre and TabLoad back on undo.
constexpr std::int16_t kUndoInputPage = 1;
constexpr std::int16_t kUndoLoadPage = 29;

// The two recording switches of the undo log: the one the row editors and
// commands turn off while they fill controls, and the one a page change
// turns off.
constexpr std::size_t kEditorsSwitch = 0;
constexpr std::size_t kPageSwitch = 1;

// Input pages of TabPre.
enum InputPage {
  kNodePage = 0,
  kSpringPage,
  kKyouseiPage,
  kSetugouPage,
  kElemPage,
  kMaterialPage,
  kLoadPage,
  kMassPage,
};

// Pages of TabMain, TabPost and TabShosai.
constexpr int kResultPage = 1;
constexpr int kTakeOffPage = 2;
constexpr int kForcePage = 1;
constexpr int kDetailPage = 2;
constexpr int kPerMaterialPage = 3;
constexpr int kOneElementPage = 0;
constexpr int kGridLinePage = 1;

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

// The number a list shows, as the BASIC runtime reads it.
int NumberInText(const QComboBox* combo) {
  return basic::CInt(basic::Val(combo->currentText().toStdString()));
}

// The node numbers the start and end lists offer.
std::vector<std::string> VisibleNodes(const FrameDoc& doc) {
  const bool groupShown = doc.Settings.View.GroupDspOn != 0;
  // Which nodes belong to the display group is decided by the display-group
  // subsystem; until it fills this in, a group that is on shows every node.
  const auto inGroup = [](int) { return true; };
  return VisibleNodeItems(doc.Model.Nodes.Count, groupShown, inGroup);
}

// Picture modes and half-finished picks end with the page.
void ResetPictureModes(Zenk3D12& w, int optionCount) {
  w.Doc().Pick.PicMode = 0;
  for (int i = 0; i < optionCount; ++i) SetOptionValue(w.OptImgMode[static_cast<std::size_t>(i)], false);
}

void ForgetPicks(PickState& pick) {
  pick.PickStep = 0;
  pick.DragState = 0;
}

// The material shown on the material page (the leftmost visible column of
// GridZairyo) takes the values of the editors.
void CommitMaterialEditors(Zenk3D12& w) {
  MaterialRecord& m = w.Doc().Model.Materials.Rec[w.GridZairyo->Model().LeftCol()];
  m.Grade = w.ComboZai->currentText().toStdString();
  m.E = NumberInBox(w.TxtYang);
  for (std::size_t i = 0; i < m.Strength.size(); ++i) m.Strength[i] = NumberInBox(w.TxtTuyosa[i]);
  m.Density = NumberInBox(w.TxtMitudo);
  m.Poisson = NumberInBox(w.TxtPoisson);
  m.AddedMass = NumberInBox(w.TxtAddMass);
}

// Writes the editors of the page that is left back into the model.
void CommitInputPage(Zenk3D12& w, int page) {
  switch (page) {
    case kNodePage:
      w.OptNodeImg[0]->setChecked(true);
      w.Set_Txt_Setten(0);
      CommitNodePage(w.Doc().Model);
      break;
    case kSpringPage:
      w.Set_Txt_Spring(0);
      w.Set_Txt_RotSpring(0);
      break;
    case kKyouseiPage: w.Set_Txt_Kyousei(0); break;
    case kSetugouPage: w.Set_Txt_Setugou(0); break;
    case kElemPage:
      w.OptElemImg[0]->setChecked(true);
      w.Set_Txt_Zenk(0);
      break;
    case kMaterialPage: CommitMaterialEditors(w); break;
    case kLoadPage:
      w.Set_Txt_LoadF(0);
      w.Set_Txt_LoadD(0);
      w.Set_Txt_LoadM(0);
      w.Set_Txt_LoadTD(0);
      break;
    case kMassPage: w.Set_Txt_MassFlag(0); break;
    default: break;
  }
}

// The material number list keeps the text it had across the refill.
void RefillZaiNoList(QComboBox* combo) {
  const QString text = combo->currentText();
  SetComboItems(combo, ZaiNoItems());
  if (combo->isEditable()) {
    combo->setCurrentText(text);
  } else {
    combo->setCurrentIndex(combo->findText(text));
  }
}

// Fills the pick lists of the page now shown.
void PrepareInputPage(Zenk3D12& w, int page) {
  FrameDoc& doc = w.Doc();
  if (page == kElemPage) {
    const std::vector<std::string> nodes = VisibleNodes(doc);
    for (QComboBox* list : {w.ComboStNo, w.ComboEndNo}) {
      SetComboItems(list, nodes);
      list->setCurrentIndex(nodes.empty() ? -1 : 0);
    }
    RefillZaiNoList(w.ComboZaiNo);
    w.TxtRotAng->setText("0");
  } else if (page == kLoadPage) {
    const std::vector<std::string> nodes = VisibleNodes(doc);
    for (QComboBox* list : {w.ComboTDStNo, w.ComboTDEndNo}) {
      SetComboItems(list, nodes);
      list->setCurrentIndex(-1);
    }
  }
  doc.CurZaiNo = page == kMaterialPage ? w.GridZairyo->Model().LeftCol() : 0;
}

bool CurrentPatternSolved(const FrameDoc& doc) {
  const LoadPatternTable& patterns = doc.Model.Patterns;
  return patterns.Rec[patterns.Current].Solved > 0;
}

// The detail grid shows the force grid's columns without its two leading
// and, from column 19 on, five leading columns.
void CopyForceWidthsToDetail(platform::FlexGridModel& force, platform::FlexGridModel& detail) {
  for (int i = 1; i <= 18; ++i) detail.SetColWidth(i, force.ColWidth(i + 2));
  for (int i = 19; i <= 33; ++i) detail.SetColWidth(i, force.ColWidth(i + 5));
}

void CopyForceWidthsToPerMaterial(platform::FlexGridModel& force, platform::FlexGridModel& perMaterial) {
  for (int i = 0; i <= 38; ++i) perMaterial.SetColWidth(i, force.ColWidth(i));
}

// The first row of the force grid that belongs to the element, or 0.
int ForceRowOfElement(const platform::FlexGridModel& force, int elem) {
  for (int r = 1; r < force.Rows(); ++r) {
    if (basic::Val(force.TextMatrix(r, 0)) == elem) return r;
  }
  return 0;
}

}  // namespace

void Zenk3D12::TabMain_Click(int) {
  ArrangeLayout();

  const bool detailShown = TabMain->currentIndex() == kResultPage && TabPost->currentIndex() == kDetailPage;
  if (detailShown && TabShosai->currentIndex() == kGridLinePage) {
    BtnPreView->setToolTip("通り別詳細をプレビューします");
  } else if (detailShown && TabShosai->currentIndex() == kOneElementPage) {
    doc_.ShosaiElemNo = NumberInText(ComboShosai);
    BtnPreView->setToolTip("個別要素詳細をプレビューします");
  } else {
    doc_.ShosaiElemNo = 0;
    BtnPreView->setToolTip("計算結果をプレビューします");
  }

  if (TabMain->currentIndex() != kTakeOffPage) {
    Dsp_Pic();
    return;
  }
  // The take-off needs no calculation: its preview and outputs are
  // available at once.
  ChkShuukeiData();
  DspShuukeiGrid();
  BtnPreView->setToolTip("材料集計表をプレビューします");
  BtnPreView->setEnabled(true);
  SetButtonPicture(BtnPreView, PicIcon[6]);
  MnuFileOut->setEnabled(true);
  MnuFileOut->menuAction()->setEnabled(true);
  MnuPrintOut->setEnabled(true);
  MnuExcelOut->setEnabled(true);
}

void Zenk3D12::TabPre_Click(int PreviousTab) {
  const int shown = TabPre->currentIndex();
  InputPageChange change(doc_);
  doc_.CurZaiNo = 0;
  ResetPictureModes(*this, 3);
  ForgetPicks(doc_.Pick);

  CommitInputPage(*this, PreviousTab);
  PrepareInputPage(*this, shown);

  ResetPictureModes(*this, 2);
  change.ResumeUndo();
  if (!doc_.ResultShown) {
    AddUndoLog(doc_, kUndoInputPage, 0, std::to_string(PreviousTab), std::to_string(shown));
  }
  change.End();

  if (CurrentPatternSolved(doc_)) {
    doc_.ResultShown = true;
    DspResultGrid();
  }
  Dsp_Grid_All();
  Dsp_Pic();
}

void Zenk3D12::TabLoad_Click(int PreviousTab) {
  doc_.InUpdate = true;
  Set_Txt_LoadF(0);
  Set_Txt_LoadM(0);
  Set_Txt_LoadD(0);
  Set_Txt_LoadTD(0);
  doc_.InUpdate = false;

  Dsp_Pic();
  if (!doc_.ResultShown) {
    AddUndoLog(doc_, kUndoLoadPage, 0, std::to_string(PreviousTab), std::to_string(TabLoad->currentIndex()));
  }
}

void Zenk3D12::TabPost_Click(int PreviousTab) {
  const int shown = TabPost->currentIndex();

  if (shown == kDetailPage && TabShosai->currentIndex() == kGridLinePage) {
    SelToriPlane();
  } else if (shown == kDetailPage && TabShosai->currentIndex() == kOneElementPage) {
    // The element selected on the force page is shown in detail; the list
    // entry's own handler fills the detail grids. An element the list does
    // not hold leaves the list as it is, and its element is the one shown.
    const int entry = doc_.ForceSelElemNo - 1;
    if (PreviousTab == kForcePage && doc_.ForceSelElemNo > 0 && entry < ComboShosai->count()) {
      doc_.ShosaiElemNo = doc_.ForceSelElemNo;
      ComboShosai->setCurrentIndex(entry);
    } else {
      doc_.ShosaiElemNo = NumberInText(ComboShosai);
    }
    CopyForceWidthsToDetail(GridForce->Model(), GridForce2->Model());
  }

  if (shown == kForcePage && PreviousTab == kDetailPage && doc_.ShosaiElemNo > 0) {
    // Back on the force page, the element of the detail page is selected.
    doc_.ForceSelElemNo = doc_.ShosaiElemNo;
    platform::FlexGridModel& force = GridForce->Model();
    if (const int row = ForceRowOfElement(force, doc_.ShosaiElemNo); row > 0) {
      force.SetRow(row);
      force.SetTopRow(row);
    }
    GridForce_Click();
  }

  if (shown == kPerMaterialPage) {
    ComboZaiBetu_Click();
    CopyForceWidthsToPerMaterial(GridForce->Model(), GridForce3->Model());
    return;
  }
  Dsp_Pic();
}

void Zenk3D12::TabShosai_Click(int) {
  if (TabShosai->currentIndex() == kOneElementPage) {
    Dsp_Grid_Shosai();
  } else if (TabShosai->currentIndex() == kGridLinePage) {
    SelToriPlane();
  }
  Dsp_Pic();
}

}  // namespace frame
