/*
 * Opens the suite's bitmap size dialog on the frame's templates and, once confirmed, writes the
 * answer into the document's session settings.
 */
#include "frame/ui/settings/bmp_size_dialog.h"

#include "frame/document/frame_doc.h"

namespace frame {

std::optional<BmpSizeAnswer> ShowBmpSizeSetDialog(const BmpSizeSettings& current, bool excelMode,
                                                   const std::string& templateDir, bool saveLocked,
                                                   QWidget* parent) {
  return picture_settings::ShowBmpSizeSetDialog(FrameBmpTemplates(), current, excelMode, templateDir, saveLocked,
                                                parent);
}

bool RunBmpSizeSet(FrameDoc& doc, bool excelMode, QWidget* parent) {
  // TplReadOnly equal to 1 is what locks saving in the dialog.
  const std::optional<BmpSizeAnswer> answer = ShowBmpSizeSetDialog(
      doc.Session.Settings.BmpSizeSet, excelMode, doc.Session.Templates.TemplateDir, doc.Session.Templates.TplReadOnly == 1, parent);
  if (!answer) return false;
  doc.Session.Settings.BmpSizeSet = answer->Size;
  // The paste choice is optional: when the answer carries none, the stored flag stays as it was.
  if (answer->ExcelPastePicture) doc.Session.Settings.OptionSet.ChkExlImgPaste = *answer->ExcelPastePicture;
  return true;
}

}  // namespace frame
