#pragma once
// The result pages: TabPost on the second page of TabMain with its four
// pages (node results, member forces, one member or frame plane, one
// material), and the take-off page on the third page of TabMain. The grids
// and texts come from the result-table logic (frame/results); the pages
// move those texts into their controls, keep their selections and tie the
// grids to the model picture. Here are the handlers that span the pages.

#include <QObject>
#include <array>
#include <functional>
#include <memory>

#include "frame/ui/results/detail_page.h"
#include "frame/ui/results/force_result_page.h"
#include "frame/ui/results/node_result_page.h"
#include "frame/ui/results/per_material_page.h"
#include "frame/ui/results/result_host.h"
#include "frame/ui/results/take_off_page.h"
#include "frame/ui/page_numbers.h"
#include "platform/qt/form_kit.h"

class QLabel;
class QPushButton;
class QTabWidget;

namespace frame {

struct FrameDoc;

class ResultPages : public QObject {
 public:
  // Pages of TabPost.
  using Page = result_page::Page;
  using enum result_page::Page;
  static constexpr int kPageCount = result_page::kPageCount;

  struct PageSet {
    std::unique_ptr<NodeResultPage> Node;
    std::unique_ptr<ForceResultPage> Force;
    std::unique_ptr<DetailPage> Detail;
    std::unique_ptr<PerMaterialPage> PerMaterial;
    std::unique_ptr<TakeOffPage> TakeOff;
  };
  // Makes the page objects on the pages of TabPost, in page order, and on
  // the take-off page. A test makes pages whose handlers record their calls.
  using PageMaker = std::function<PageSet(const std::array<QWidget*, kPageCount>& pages, QWidget* takeOffPage,
                                          platform::FormKit&, FrameDoc&, ResultHost&)>;
  static PageSet StandardPages(const std::array<QWidget*, kPageCount>& pages, QWidget* takeOffPage,
                               platform::FormKit& kit, FrameDoc& doc, ResultHost& host);

  // Builds TabPost on the result page of TabMain and the take-off page.
  ResultPages(QWidget* resultPage, QWidget* takeOffPage, platform::FormKit& kit, FrameDoc& doc, ResultHost& host,
              const PageMaker& makePages = StandardPages);
  ~ResultPages() override;

  NodeResultPage& Node() { return *pages_.Node; }
  ForceResultPage& Force() { return *pages_.Force; }
  DetailPage& Detail() { return *pages_.Detail; }
  PerMaterialPage& PerMaterial() { return *pages_.PerMaterial; }
  TakeOffPage& TakeOff() { return *pages_.TakeOff; }

  // The page of TabPost changes: the detail page shows the member selected
  // on the force page and the force page the member of the detail page; the
  // detail and per-material grids take the force grid's column widths.
  void TabPost_Click(int PreviousTab);

  // Fills the pages for the current load pattern.
  void DspResultGrid();
  // A model read in place of another: nothing of the results shown before
  // stays on the pages. The result grids keep their header rows, maxima and
  // captions are empty, the detail choosers list the model's members and
  // nodes with none chosen, no material is listed and no take-off is kept.
  void ForgetResults(int elemCount, int nodeCount);
  // The notice over each page's grid, shown while it has a text.
  void ShowResultNotice();
  // The take-off page is shown: its data are checked and its table filled.
  void ShowTakeOff();

  // The right button opens the copy popup for the grid (Button 2 only).
  void GridNode_MouseDown(int Button, int Shift, double X, double Y);
  void GridSetuLoad_MouseDown(int Button, int Shift, double X, double Y);
  void GridForce_MouseDown(int Button, int Shift, double X, double Y);
  void GridNode2_MouseDown(int Button, int Shift, double X, double Y);
  void GridForce2_MouseDown(int Button, int Shift, double X, double Y);
  void GridForce3_MouseDown(int Button, int Shift, double X, double Y);
  // ｶﾗﾑ幅ﾘｾｯﾄ: the grids of one page take their default column widths
  // back (Index 0 member forces, 1 nodes, 2 detail, 3 take-off, 4 per
  // material); the member-force reset also leaves no width template chosen.
  void BtnColWid_Click(int Index);
  std::array<QPushButton*, 5> BtnColWid{};

  // The popup's copy of that grid to the clipboard (the clipboard commands
  // fill this).
  virtual void mnuResCopy_Click();

  // LblResultNotice(0..3) of the four pages.
  std::array<QLabel*, 4> Notices() const;

  QTabWidget* TabPost = nullptr;
  // The result grid whose copy popup opened last, for the copy command
  // (dlgReturn): 0 GridNode, 1 GridSetuLoad, 2 GridForce, 3 GridNode2,
  // 4 GridForce2, 5 GridForce3; -1 before any.
  int ResultPopupGrid = -1;

 private:
  void ShowResultPopup(int code, int button);

  FrameDoc& doc_;
  ResultHost& host_;
  PageSet pages_;
};

}  // namespace frame
