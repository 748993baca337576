/*
 * Connects the beam's file preview to the shared recent-files dialog. BeamRecentPreview keeps the
 * data of the file last read, and its title, drawing and length label come from that data.
 * BeamRecentDesign supplies the layout, and ShowBeamRecentDialog joins both with the session's
 * recent list and options.
 */
#include "beam/ui/dialogs/recent_files_dialog.h"

#include "beam/document/beam_session.h"
#include "beam/shell/recent_preview_drawing.h"

namespace beam {

namespace {

using platform::ControlKind;
using platform::ControlRow;

}  // namespace

bool BeamRecentPreview::Read(const std::string& path) { return ReadBeamPreview(path, data_); }

std::string BeamRecentPreview::ShownTitle() const { return PreviewTitleText(data_.Title); }

// Drawing also yields the total length text, so LabelTexts matches the file in data_ only after
// Draw has run; before the first Draw the text is empty.
void BeamRecentPreview::Draw(platform::Canvas& pic) { lengthText_ = DrawBeamRecentPreview(pic, data_); }

// The name must equal that of the LblZentyo row in BeamRecentDesign.
std::vector<std::pair<std::string, std::string>> BeamRecentPreview::LabelTexts() const {
  return {{"LblZentyo", lengthText_}};
}

const recent::RecentDialogDesign& BeamRecentDesign() {
  static const recent::RecentDialogDesign design{
      6855,
      7800,
      {7200, 120, 7095, 4575},
      7455,
      {
          {"LblPreFile", ControlKind::Label, "FrmPreData", {0, 120, 7095, 255}, "ファイル名"},
          {"LblPreTitle", ControlKind::Label, "FrmPreData", {0, 360, 7095, 255}, "出力タイトル"},
          {"LblPreDate", ControlKind::Label, "FrmPreData", {0, 600, 3615, 255}, "更新日付"},
          {"LblZentyo", ControlKind::Label, "FrmPreData", {3600, 600, 3495, 255}, "全長"},
      },
      {0, 840, 7095, 3615},
  };
  return design;
}

std::optional<recent::RecentChoice> ShowBeamRecentDialog(BeamSession& session, recent::RecentPurpose purpose,
                                                         QWidget* parent) {
  BeamRecentPreview preview;
  return recent::ShowRecentDialog(session.Recent, {session.RecentOpts.RecentDlgHide, session.RecentOpts.RecentSort},
                                  purpose, BeamRecentDesign(), preview, parent);
}

}  // namespace beam
