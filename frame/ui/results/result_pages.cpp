/*
 * Builds the tab control with its four result pages and the take-off page, and handles what
 * concerns more than one of them. The constructor makes the pages first and then connects grid
 * clicks, tab changes and width buttons to handlers that reach the pages through pages_. Switching
 * tabs carries the chosen element between the force and detail pages by way of ForceSelElemNo and
 * ShosaiElemNo in the document. DspResultGrid refills everything from the document, and
 * ForgetResults clears the stored state before calling it. A right click notes the grid's code,
 * which the copy command reads later.
 */
#include "frame/ui/results/result_pages.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "common/basic/number_text.h"
#include "frame/document/frame_doc.h"
#include "frame/input/table_copy.h"
#include "frame/results/column_widths.h"
#include "frame/results/result_grid_fill.h"
#include "frame/results/result_source.h"
#include "frame/ui/clip_copy.h"
#include "platform/qt/flex_grid.h"
#include "platform/qt/form_events.h"
#include "platform/qt/tab_control.h"

namespace frame {

using platform::FlexGrid;
using platform::FlexGridModel;

namespace {

// Codes of the result grids for the copy popup.
enum PopupGrid {
  // The values are stored in ResultPopupGrid and handed unchanged to PopupCopyGrid and
  // PopupCopyText, so a new order would change the code that each grid passes on.
  kPopupGridNode = 0,
  kPopupGridSetuLoad,
  kPopupGridForce,
  kPopupGridNode2,
  kPopupGridForce2,
  kPopupGridForce3
};

constexpr int kRightButton = 2;

// The detail grid shows the force grid's columns without its two leading
// and, from column 19 on, five leading columns.
void CopyForceWidthsToDetail(FlexGridModel& force, FlexGridModel& detail) {
  // Detail column 1 takes force column 3 and column 18 takes 20; column 19 then takes 24 and
  // column 33 takes 38. Force columns 21 to 23 are passed over, and detail column 0 keeps its own
  // width.
  for (int i = 1; i <= 18; ++i) detail.SetColWidth(i, force.ColWidth(i + 2));
  for (int i = 19; i <= 33; ++i) detail.SetColWidth(i, force.ColWidth(i + 5));
}

// Both grids are taken to have the same columns here, so widths go across one to one, from column
// 0 to 38.
void CopyForceWidthsToPerMaterial(FlexGridModel& force, FlexGridModel& perMaterial) {
  for (int i = 0; i <= 38; ++i) perMaterial.SetColWidth(i, force.ColWidth(i));
}

// The first row of the force grid that belongs to the element, or 0.
int ForceRowOfElement(const FlexGridModel& force, int elem) {
  for (int r = 1; r < force.Rows(); ++r) {
    if (basic::Val(force.TextMatrix(r, 0)) == elem) return r;
  }
  return 0;
}

template <class Handler>
void OnMouseDown(QObject* context, FlexGrid* grid, Handler handler) {
  QObject::connect(grid, &FlexGrid::MouseDown, context, handler);
}

}  // namespace

// Each page object is built on the widget in the slot of its page number; the take-off page has
// its own widget outside that array.
ResultPages::PageSet ResultPages::StandardPages(const std::array<QWidget*, kPageCount>& pages, QWidget* takeOffPage,
                                                platform::FormKit& kit, FrameDoc& doc, ResultHost& host) {
  PageSet set;
  set.Node = std::make_unique<NodeResultPage>(pages[kNodePage], kit, doc, host);
  set.Force = std::make_unique<ForceResultPage>(pages[kForcePage], kit, doc, host);
  set.Detail = std::make_unique<DetailPage>(pages[kDetailPage], kit, doc, host);
  set.PerMaterial = std::make_unique<PerMaterialPage>(pages[kPerMaterialPage], kit, doc, host);
  set.TakeOff = std::make_unique<TakeOffPage>(takeOffPage, kit, doc, host);
  return set;
}

ResultPages::ResultPages(QWidget* resultPage, QWidget* takeOffPage, platform::FormKit& kit, FrameDoc& doc,
                         ResultHost& host, const PageMaker& makePages)
    : doc_(doc), host_(host) {
  // The four pages' tabs in one row, every caption whole.
  auto* tabs = kit.Make<platform::TabControl>(resultPage, "TabPost", {120, 420, 5415, 8775});
  tabs->SetTabsPerRow(kPageCount);
  TabPost = tabs;
  const char* captions[] = {"変位・反力", "ﾓｰﾒﾝﾄ･応力･座屈", "個別要素･通り別", "材料別詳細"};
  std::array<QWidget*, kPageCount> pages{};
  // Slot i holds tab i. TabPost_Click compares the current tab index with the same page numbers
  // that StandardPages uses as slots, so captions and numbers must keep one order.
  for (int i = 0; i < kPageCount; ++i) pages[i] = kit.AddPage(TabPost, captions[i]);
  pages_ = makePages(pages, takeOffPage, kit, doc_, host_);

  // The accessors dereference the pointers in pages_, so the connections can be made only after
  // makePages has returned a full set.
  OnMouseDown(this, Node().GridNode, [this](int b, int s, double x, double y) { GridNode_MouseDown(b, s, x, y); });
  OnMouseDown(this, Node().GridSetuLoad,
              [this](int b, int s, double x, double y) { GridSetuLoad_MouseDown(b, s, x, y); });
  OnMouseDown(this, Force().GridForce, [this](int b, int s, double x, double y) { GridForce_MouseDown(b, s, x, y); });
  OnMouseDown(this, Detail().GridNode2, [this](int b, int s, double x, double y) { GridNode2_MouseDown(b, s, x, y); });
  OnMouseDown(this, Detail().GridForce2,
              [this](int b, int s, double x, double y) { GridForce2_MouseDown(b, s, x, y); });
  OnMouseDown(this, PerMaterial().GridForce3,
              [this](int b, int s, double x, double y) { GridForce3_MouseDown(b, s, x, y); });
  // Connected after the pages are made, since TabPost_Click uses the detail and force pages at
  // once and adding tabs already changes the current tab.
  platform::OnTabClick(this, TabPost, [this](int previous) { TabPost_Click(previous); });

  // The order is that of the Index in BtnColWid_Click, not that of the tabs: force, node, detail,
  // take-off, per material. widthPlaces runs in the same order.
  const std::array<QWidget*, 5> widthPages = {pages[kForcePage], pages[kNodePage], pages[kDetailPage], takeOffPage,
                                              pages[kPerMaterialPage]};
  // Each where its page has room: beside the highlight boxes (ending where
  // the grid below begins), or left of the spreadsheet button.
  const std::array<platform::TwipsRect, 5> widthPlaces = {{{4230, 2220, 1065, 300},
                                                          {2880, 1140, 1200, 300},
                                                          {3000, 480, 1140, 360},
                                                          {1980, 420, 1020, 360},
                                                          {3000, 480, 1140, 360}}};
  for (int i = 0; i < 5; ++i) {
    const auto at = static_cast<std::size_t>(i);
    // A page passed as null gets no button, and its entry in BtnColWid stays null.
    if (widthPages[at] == nullptr) continue;
    QPushButton* b = kit.Make<QPushButton>(widthPages[at], platform::IndexedName("BtnColWid", i), widthPlaces[at],
                                           "ｶﾗﾑ幅ﾘｾｯﾄ");
    b->setToolTip("カラム幅をデフォルトの幅に戻します");
    BtnColWid[at] = b;
  }
  platform::OnClick(this, BtnColWid, [this](int i) { BtnColWid_Click(i); });
}

void ResultPages::BtnColWid_Click(int Index) {
  if (Index < 0 || Index > 4) return;
  // Tells the reset which tab of the detail page is showing: true for any index but 0.
  const bool gridLine = Detail().TabShosai->currentIndex() != 0;
  ResetResultColumns(doc_.Grids, static_cast<ResultColumnsPage>(Index), gridLine);
  switch (static_cast<ResultColumnsPage>(Index)) {
    case ResultColumnsPage::Members:
      for (QRadioButton* option : Force().OptResColRead) {
        // Qt does not let the checked button of an auto-exclusive group be unchecked, so
        // exclusivity is lifted for the change and put back afterwards.
        option->setAutoExclusive(false);
        option->setChecked(false);
        option->setAutoExclusive(true);
      }
      Force().GridForce->setFocus();
      break;
    case ResultColumnsPage::Nodes: Node().GridNode->setFocus(); break;
    case ResultColumnsPage::Detail: Detail().GridForce2->setFocus(); break;
    case ResultColumnsPage::PerMaterial: PerMaterial().GridForce3->setFocus(); break;
    case ResultColumnsPage::TakeOff: break;
  }
}

ResultPages::~ResultPages() = default;

// Element numbers are handed over only between the force and detail pages, in the direction of the
// change. Coming to the detail page from another tab keeps the element shown there.
void ResultPages::TabPost_Click(int PreviousTab) {
  const int shown = TabPost->currentIndex();
  DetailPage& detail = Detail();
  FlexGridModel& force = Force().GridForce->Model();
  const int detailTab = detail.TabShosai->currentIndex();

  if (shown == kDetailPage && detailTab == DetailPage::kGridLinePage) {
    detail.SelToriPlane();
  } else if (shown == kDetailPage && detailTab == DetailPage::kOneElementPage) {
    // The element selected on the force page is shown in detail; the list
    // entry's own handler fills the detail grids. An element the list does
    // not hold leaves the list as it is, and its element is the one shown.
    const int entry = doc_.ForceSelElemNo - 1;
    // List entries count from 0 and elements from 1: element 5 is entry 4 and needs a list of at
    // least 5 entries. An element number of 0 means none is selected.
    if (PreviousTab == kForcePage && doc_.ForceSelElemNo > 0 && entry < detail.ComboShosai->count()) {
      // Set before the index changes, so the number is already in place when the list's handler
      // runs.
      doc_.ShosaiElemNo = doc_.ForceSelElemNo;
      detail.ComboShosai->setCurrentIndex(entry);
    } else {
      doc_.ShosaiElemNo = detail.ShownElement();
    }
    // Copied on each showing, so widths changed on the force page since the last visit come along.
    CopyForceWidthsToDetail(force, detail.GridForce2->Model());
  }

  if (shown == kForcePage && PreviousTab == kDetailPage && doc_.ShosaiElemNo > 0) {
    // Back on the force page, the element of the detail page is selected.
    doc_.ForceSelElemNo = doc_.ShosaiElemNo;
    // Without a matching row the grid keeps its current row, and GridForce_Click runs all the
    // same.
    if (const int row = ForceRowOfElement(force, doc_.ShosaiElemNo); row > 0) {
      force.SetRow(row);
      force.SetTopRow(row);
    }
    Force().GridForce_Click();
  }

  if (shown == kPerMaterialPage) {
    // The handler runs before the widths are copied, so the force grid's widths are the ones that
    // remain. This branch returns without reaching Dsp_Pic, unlike the other tabs.
    PerMaterial().ComboZaiBetu_Click();
    CopyForceWidthsToPerMaterial(force, PerMaterial().GridForce3->Model());
    return;
  }
  host_.Dsp_Pic();
}

// The grids are filled before the maxima, notices and take-off table are shown. ForgetResults uses
// the same path to empty the pages.
void ResultPages::DspResultGrid() {
  FillResultGrids(doc_, doc_, doc_);
  Node().ShowMaxima();
  Force().ShowMaxima();
  ShowResultNotice();
  host_.LayOutNodeResultGrids();
  TakeOff().DspShuukeiGrid();
}

void ResultPages::ForgetResults(int elemCount, int nodeCount) {
  ResultView& v = doc_.ResultPages;
  v.Shuukei = ShuukeiData{};
  ResultSelection& sel = v.Sel;
  // Numbers count from 1, so 0 stands for no selection; the test on ForceSelElemNo in
  // TabPost_Click depends on this.
  sel.selNodeNo = sel.selSetuNodeNo = sel.selForce3ElemNo = 0;
  doc_.ForceSelElemNo = 0;
  doc_.Picture.LblJuryo.clear();
  Detail().StartAgain(elemCount, nodeCount);
  PerMaterial().ShowNoMaterial();
  Node().ShowTotalMass();
  // The current pattern of the model read has no results: its grids hold
  // their header rows and the notice says why.
  DspResultGrid();
}

void ResultPages::ShowResultNotice() {
  // The position in this array is the page number given to ResultPageNotice, so the order has to
  // follow the page numbers. A page whose text comes back empty has its notice hidden.
  const std::array<ResultPage*, 4> pages{pages_.Node.get(), pages_.Force.get(), pages_.Detail.get(),
                                         pages_.PerMaterial.get()};
  for (std::size_t page = 0; page < pages.size(); ++page) {
    pages[page]->ShowNotice(QString::fromStdString(ResultPageNotice(doc_.ResultPages, static_cast<int>(page))));
  }
}

void ResultPages::ShowTakeOff() {
  // The check and the fill both work on doc_.View, so the fill finds whatever the check left
  // there.
  TakeOff().ChkShuukeiData();
  TakeOff().DspShuukeiGrid();
}

std::array<QLabel*, 4> ResultPages::Notices() const {
  // MakeNotice fills just the entry of the index it is given, so each page is asked for the entry
  // of its own page number.
  return {pages_.Node->LblResultNotice[kNodePage], pages_.Force->LblResultNotice[kForcePage],
          pages_.Detail->LblResultNotice[kDetailPage], pages_.PerMaterial->LblResultNotice[kPerMaterialPage]};
}

void ResultPages::ShowResultPopup(int code, int button) {
  if (button != kRightButton) return;
  // Stored before the menu opens, because the copy command learns its grid from here alone. A
  // right click on GridForce stores 2; other buttons leave the earlier code standing.
  ResultPopupGrid = code;
  host_.PopupResultMenu();
}

void ResultPages::GridNode_MouseDown(int Button, int, double, double) { ShowResultPopup(kPopupGridNode, Button); }
void ResultPages::GridSetuLoad_MouseDown(int Button, int, double, double) {
  ShowResultPopup(kPopupGridSetuLoad, Button);
}
void ResultPages::GridForce_MouseDown(int Button, int, double, double) { ShowResultPopup(kPopupGridForce, Button); }
void ResultPages::GridNode2_MouseDown(int Button, int, double, double) { ShowResultPopup(kPopupGridNode2, Button); }
void ResultPages::GridForce2_MouseDown(int Button, int, double, double) { ShowResultPopup(kPopupGridForce2, Button); }
void ResultPages::GridForce3_MouseDown(int Button, int, double, double) { ShowResultPopup(kPopupGridForce3, Button); }

void ResultPages::mnuResCopy_Click() {
  // The text is built inside the function handed over. Row and RowSel give the two ends of the
  // selected rows, and a null grid yields an empty text.
  CopyTextToClipboard(
      [this] {
        const platform::FlexGridModel* grid = PopupCopyGrid(doc_.Grids, ResultPopupGrid);
        return grid != nullptr ? PopupCopyText(doc_.Grids, ResultPopupGrid, grid->Row(), grid->RowSel())
                               : std::string();
      },
      "コピー");
}

}  // namespace frame
