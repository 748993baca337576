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

}  // namespace

void Zenk3D12::TabMain_Click(int) {
  ArrangeLayout();

  DetailPage& detail = results_->Detail();
  const bool detailShown =
      TabMain->currentIndex() == kResultPage && results_->TabPost->currentIndex() == ResultPages::kDetailPage;
  if (detailShown && detail.TabShosai->currentIndex() == DetailPage::kGridLinePage) {
    BtnPreView->setToolTip("通り別詳細をプレビューします");
  } else if (detailShown && detail.TabShosai->currentIndex() == DetailPage::kOneElementPage) {
    doc_.ShosaiElemNo = detail.ShownElement();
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
  results_->ShowTakeOff();
  BtnPreView->setToolTip("材料集計表をプレビューします");
  BtnPreView->setEnabled(true);
  SetButtonPicture(BtnPreView, picture_->PicIcon[6]);
  MnuFileOut->setEnabled(true);
  MnuFileOut->menuAction()->setEnabled(true);
  MnuPrintOut->setEnabled(true);
  MnuExcelOut->setEnabled(true);
}

}  // namespace frame
