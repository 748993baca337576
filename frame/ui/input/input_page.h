#pragma once
// One page of TabPre: a class that builds the page's controls on it, with
// their handlers and the hooks of the input tables and editing commands
// that work on them.

#include <QObject>

#include "frame/document/frame_doc.h"
#include "frame/files/undo_files.h"
#include "frame/ui/copy_excel_button.h"
#include "frame/ui/input/input_host.h"
#include "platform/qt/form_kit.h"

namespace frame {

struct FrameDoc;

class InputPage : public QObject {
 public:
  InputPage(QWidget* page, platform::FormKit& kit, FrameDoc& doc, InputHost& host)
      : page_(page), kit_(kit), doc_(doc), host_(host) {}

  // The page is left for another page of TabPre: its in-cell editors write
  // their values back into the model tables.
  virtual void Leave() {}
  // The page is shown: the lists that depend on the model are filled again.
  virtual void Show() {}
  // A row editor of the page is open over its grid.
  virtual bool RowEditorOpen() const { return false; }

  // The page's elements of the spreadsheet paste buttons.
  CopyExcelButtons BtnCopyExcel{};
  // The page's elements of the clipboard copy buttons.
  ClipCopyButtons BtnClipCopy{};

 protected:
  // Makes element index of BtnCopyExcel on parent; it runs the paste
  // command declared for it.
  QPushButton* MakeCopyExcel(QWidget* parent, int index, const platform::TwipsRect& rect) {
    return MakeCopyExcelButton(kit_, parent, index, rect, BtnCopyExcel);
  }
  // Makes element index of BtnClipCopy; it runs the copy command declared
  // for it.
  QPushButton* MakeClipCopy(QWidget* parent, int index, const platform::TwipsRect& rect) {
    return MakeClipCopyButton(kit_, parent, index, rect, BtnClipCopy);
  }
  // Makes the copy and spreadsheet buttons of table index side by side in
  // place.
  void MakeCopyButtons(QWidget* parent, int index, const platform::TwipsRect& place) {
    const CopyButtonPlaces at = SplitCopyButtonPlace(place);
    MakeClipCopy(parent, index, at.Copy);
    MakeCopyExcel(parent, index, at.Excel);
  }

  QWidget* page_;
  platform::FormKit& kit_;
  FrameDoc& doc_;
  InputHost& host_;
};

}  // namespace frame
