/*
 * Handles the button that replaces the section's outline with one read from a DXF drawing. The
 * click runs as a chain of early exits: the unsaved-changes question, the file dialog, a scan for
 * layers, the layer question, then the import. What passes the chain falls through to a common
 * tail that shows notices, names the section after the drawing, resets the view and tells the
 * host. The chosen name and layer stay in the object between clicks, and the folder stays in the
 * session's settings.
 */
#include "section/ui/commands/dxf_in_command.h"

#include <exception>
#include <filesystem>
#include <optional>

#include "platform/core/file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/core/message_text.h"
#include "platform/qt/form_kit.h"
#include "section/analysis/dxf_import_command.h"
#include "section/analysis/outline_loops.h"
#include "section/editor/edit_steps.h"
#include "section/editor/snap_pitch.h"
#include "section/ui/dialogs/dxf_in_dialog.h"
#include "section/ui/panels/page_rows.h"

namespace section {

namespace {

using platform::MsgAnswer;
using platform::MsgButtons;
using platform::MsgIcon;

// Shared by the failed scan, an import that throws and the Unreadable status, so all three show
// the same heading with their own reason below it.
void RefuseUnreadable(const std::string& why) {
  platform::MsgBox(std::string(kDxfReadFailed) + "\r\n" + why, MsgButtons::Ok, MsgIcon::Warning, kDxfInTitle);
}

}  // namespace

// doc and host are kept as references and must outlive this object; page is used only to build the
// button.
DxfInCommand::DxfInCommand(QWidget* page, platform::FormKit& kit, SectionDoc& doc, DxfInCommandHost& host)
    : doc_(doc), host_(host), window_(kit.Form()->window()) {
  // Beside the built-up section's button on the shape-creation page: both
  // bring a whole outline.
  kit.Build(platform::ControlRow{"BtnDxfIn", platform::ControlKind::CommandButton, "", {1740, kTabTop + 2460, 1500, 390},
                                 "形状取込"},
            page);
}

void DxfInCommand::BtnDxfIn_Click() {
  SectionDoc& doc = doc_;
  // Edit modes end before any question, so they stay ended even when the user then answers No or
  // cancels.
  SetEditMode(doc.View.Edit, "ALL");
  host_.EndEditorOptions();
  if (DxfImportAsks(doc.Session) &&
      platform::MsgBox(kDxfChangedQuestion, MsgButtons::YesNo, MsgIcon::Warning, kDxfInTitle) != MsgAnswer::Yes)
    return;

  platform::FileDialogRequest request;
  request.kind = platform::FileDialogKind::Open;
  request.title = "ＤＸＦファイルを開く";
  request.filter = "DXFﾌｧｲﾙ(*.dxf)|*.dxf";
  request.filterIndex = 1;
  request.initialDir = doc.Session.Settings.DxfDir;
  request.fileName = DxfFileName;
  const std::optional<std::string> chosen = platform::ShowFileDialog(request);
  if (!chosen || chosen->empty()) return;
  const std::filesystem::path path(*chosen);
  if (path.filename().empty()) return;
  // Folder and name are stored before the drawing is read, so the next dialog starts from them
  // even if this drawing is refused.
  doc.Session.Settings.DxfDir = path.parent_path().string();
  DxfFileName = path.filename().string();

  // A drawing that cannot be read is refused before anything is asked.
  DxfLayerScan scan;
  try {
    scan = ScanDxfLayerFile(*chosen);
  } catch (const std::exception& e) {
    RefuseUnreadable(platform::MessageText(e));
    return;
  }
  const std::optional<std::string> layer = AskDxfLayer(*chosen, scan.layers, scan.insertFound, window_);
  // A cancelled layer question is not the same as an empty layer name, which passes this test and
  // goes on to the import.
  if (!layer) {
    DxfFileName.clear();
    return;
  }
  DxfLayerSel = *layer;

  DxfImportResult result;
  try {
    result = ImportDxfOutline(doc.Model, doc.Session, *chosen, DxfLayerSel);
  } catch (const std::exception& e) {
    // Only a drawing changed on the disk between its two readings gets
    // here; what was imported stays and is shown.
    RefuseUnreadable(platform::MessageText(e));
    // When the import throws, result was not assigned, so the status is set by hand to get past
    // the switch to the steps that refresh the window.
    result.status = DxfImportStatus::Imported;
  }
  switch (result.status) {
    case DxfImportStatus::Unreadable: RefuseUnreadable(result.message); return;
    case DxfImportStatus::NoElements:
      platform::MsgBox(kDxfNoElements, MsgButtons::Ok, MsgIcon::Question, kDxfInTitle);
      return;
    case DxfImportStatus::Imported:
    // A bad outline goes on like a good one: the tail still names, shows and announces it.
    case DxfImportStatus::BadOutline: break;
  }
  if (result.moved) platform::MsgBox(kDxfMovedToOrigin, MsgButtons::Ok, MsgIcon::Information, kDxfInTitle);
  if (result.warn && !result.message.empty())
    platform::MsgBox(result.message, MsgButtons::Ok, MsgIcon::Warning, kShapeCheckTitle);

  doc.Session.CurFileName = DxfFileName;
  // The new outline is seen whole: the view of the old one goes with its
  // history.
  SectionViewState& v = doc.View.ViewState;
  v.ViewZoom = 1;
  v.ViewOffsetX = v.ViewOffsetY = 0;
  v.ZoomHistory = {};
  SetSnapPit(doc.Model.Shape, doc.View.Edit);
  // Called last, so the host finds the name, view and snap pitch already matching the new outline.
  host_.SectionReplaced();
}

}  // namespace section
