/*
 * Connects the suite's recent-files dialog to the frame document: its list and options go in, and
 * the preview draws with the document's current view settings. ShowRecentDialog runs it modally
 * and returns the choice.
 */
#include "frame/ui/recent_dialog.h"

#include "frame/document/frame_doc.h"
#include "platform/qt/modal.h"

namespace frame {

namespace {

using platform::ControlKind;
using platform::ControlRow;

constexpr double kPicSize = 3615;
constexpr const char* kTitlePlaceholder = "ここに出力タイトルを入力して下さい";

}  // namespace

std::string FrameRecentPreview::ShownTitle() const {
  // A title still equal to the input prompt counts as none, so the preview shows it empty.
  return data_.Title == kTitlePlaceholder ? std::string() : data_.Title;
}

void FrameRecentPreview::Draw(platform::Canvas& pic) {
  PreviewView view;
  view.AzimuthDeg = doc_.Session.Settings.View.ViewAzimuth;
  view.ElevationDeg = doc_.Session.Settings.View.ViewElevation;
  view.LineWidth = doc_.Session.Settings.ImgSet.OptLineWide;
  view.SupportsNeverTurn = doc_.Session.Settings.ImgSet.ChkSupInRev == 1;
  DrawRecentPreview(pic, data_, view);
}

// Built on the first call and kept for the program's life, so the returned reference stays valid.
// The label width 3615 - 240 = 3375 leaves 120 on each side.
const recent::RecentDialogDesign& FrameRecentDesign() {
  static const recent::RecentDialogDesign design{
      10095,
      4455,
      {10560, 120, kPicSize, 4575},
      3990,
      {
          {"LblPreFile", ControlKind::Label, "FrmPreData", {120, 120, kPicSize - 240, 240}, "ファイル名"},
          {"LblPreTitle", ControlKind::Label, "FrmPreData", {120, 360, kPicSize - 240, 240}, "出力タイトル"},
          {"LblPreDate", ControlKind::Label, "FrmPreData", {120, 600, kPicSize - 240, 240}, "更新日付"},
      },
      {0, 840, kPicSize, kPicSize},
  };
  return design;
}

// The holder is the first base in the class, so FramePreview exists before the suite's dialog
// receives it and is destroyed after that dialog.
frmRecent::frmRecent(FrameDoc& doc, RecentPurpose purpose, QWidget* parent)
    : detail::FrameRecentPreviewHolder(doc),
      recent::frmRecent(doc.Session.Recent, {doc.Session.Settings.RecentDlgHide, doc.Session.Settings.RecentSort}, purpose,
                        FrameRecentDesign(), FramePreview, parent) {}

std::optional<RecentChoice> ShowRecentDialog(FrameDoc& doc, RecentPurpose purpose, QWidget* parent) {
  frmRecent dialog(doc, purpose, parent);
  platform::ExecModal(dialog);
  return dialog.Choice;
}

}  // namespace frame
