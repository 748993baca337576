// The tab pages of the main window: what a change of page does. The result
// pages carry the selected element between the force page and the detail
// page, and the picture is redrawn.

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

// Pages of TabMain, TabPost and TabShosai.
constexpr int kResultPage = 1;
constexpr int kTakeOffPage = 2;
constexpr int kForcePage = 1;
constexpr int kDetailPage = 2;
constexpr int kPerMaterialPage = 3;
constexpr int kOneElementPage = 0;
constexpr int kGridLinePage = 1;

// The number a list shows, as the BASIC runtime reads it.
int NumberInText(const QComboBox* combo) {
  return basic::CInt(basic::Val(combo->currentText().toStdString()));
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
