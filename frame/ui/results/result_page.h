#pragma once
// One page of the result or take-off area: a class that builds the page's
// controls on it and holds their handlers.

#include <QObject>
#include <array>

#include "frame/ui/copy_excel_button.h"
#include "frame/ui/results/result_host.h"
#include "platform/qt/form_kit.h"

class QLabel;
class QString;

namespace platform {
class FlexGrid;
}

namespace frame {

struct FrameDoc;

class ResultPage : public QObject {
 public:
  ResultPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, ResultHost& host)
      : page_(page), kit_(kit), doc_(doc), host_(host) {}

  // The page's elements of the spreadsheet paste buttons.
  CopyExcelButtons BtnCopyExcel{};
  // The page's elements of the clipboard copy buttons.
  ClipCopyButtons BtnClipCopy{};
  // LblResultNotice(0..3): one per page of TabPost, in the empty body of
  // the page's grid below its column headings, shown while the current
  // pattern has no results that can be shown; the page holds its own
  // element.
  std::array<QLabel*, 4> LblResultNotice{};
  // Shows the text in the page's notice, or hides the notice for an empty
  // text.
  void ShowNotice(const QString& text);

 protected:
  // The buttons run the commands declared for them.
  QPushButton* MakeCopyExcel(QWidget* parent, int index, const platform::TwipsRect& rect) {
    return MakeCopyExcelButton(kit_, parent, index, rect, BtnCopyExcel);
  }
  // Makes the copy and spreadsheet buttons of table index side by side in
  // place.
  void MakeCopyButtons(QWidget* parent, int index, const platform::TwipsRect& place) {
    const CopyButtonPlaces at = SplitCopyButtonPlace(place);
    MakeClipCopyButton(kit_, parent, index, at.Copy, BtnClipCopy);
    MakeCopyExcel(parent, index, at.Excel);
  }
  // Makes element index of LblResultNotice for the grid it stands in.
  QLabel* MakeNotice(QWidget* parent, int index, platform::FlexGrid* grid);

  QWidget* page_;
  platform::FormKit& kit_;
  FrameDoc& doc_;
  ResultHost& host_;

 private:
  int noticeIndex_ = -1;
  platform::FlexGrid* noticeGrid_ = nullptr;
};

}  // namespace frame
