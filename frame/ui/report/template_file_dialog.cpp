/*
 * Connects the template editor to template files by letting the user choose a file and moving
 * values between the file, the document's template table and the editor. Both commands build the
 * folder description from the session first, and both record the chosen file name only after the
 * file operation has succeeded. Failures are told to the user here, and the caller just sees an
 * empty result.
 */
#include "frame/ui/report/template_file_dialog.h"

#include "common/ui/report/template_file_dialog.h"
#include "frame/document/frame_doc.h"
#include "frame/shell/out_template_check.h"
#include "platform/core/message_box.h"

namespace frame {
namespace {

const char* kTemplateEditorTitle = "出力テンプレート設定";

}  // namespace

report::OutTemplateFolder OutTemplateFolderOf(const FrameDoc& doc) {
  return FrameOutTemplateFolder(doc.Session.Templates.TemplateDir, doc.Session.Build.OutTemplateExt, doc.Session.Build.ProgramTag,
                                doc.Session.Build.WindowTitle);
}

std::optional<OutTemplateEditorValues> ReadTemplateForEditor(FrameDoc& doc, QWidget* parent) {
  const report::OutTemplateFolder folder = OutTemplateFolderOf(doc);
  const std::optional<report::ChosenOutTemplate> chosen =
      report::ShowPreViewFileIO(folder, report::FileIoMode::Open, doc.Session.Settings.OutTemplateName, {}, parent);
  if (!chosen || chosen->File.empty()) return std::nullopt;
  // The loader fills the document's table directly, whereas saving works on a copy. The current
  // template name changes only after this call reports no failure.
  if (const std::optional<std::string> failure = report::LoadOutTemplateFile(folder, chosen->File, doc.Session.OutTemplateTable)) {
    platform::MsgBox(platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, kTemplateEditorTitle,
                                       *failure));
    return std::nullopt;
  }
  doc.Session.Settings.OutTemplateName = chosen->File;
  return EditorValuesFromTable(doc.Session.OutTemplateTable);
}

std::optional<std::string> SaveTemplateFromEditor(FrameDoc& doc, const OutTemplateEditorValues& values,
                                                  QWidget* parent) {
  const auto warn = [](const std::string& text) {
    platform::MsgBox(
        platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, kTemplateEditorTitle, text));
  };
  if (doc.Session.Templates.TplReadOnly == 1) return std::nullopt;  // the editor offers no save then
  // Checked before the chooser opens, so the user does not pick a file for nothing. The message
  // puts the returned text in front, to say which entry holds a comma or line break.
  const std::string unsavable = UnsavableEditorText(values);
  if (!unsavable.empty()) {
    warn(unsavable + "に「,」や改行があるため保存できません．");
    return std::nullopt;
  }
  const report::OutTemplateFolder folder = OutTemplateFolderOf(doc);
  const std::optional<report::ChosenOutTemplate> chosen =
      report::ShowPreViewFileIO(folder, report::FileIoMode::Save, doc.Session.Settings.OutTemplateName, doc.Session.OutTemplate.Title, parent);
  if (!chosen || chosen->File.empty()) return std::nullopt;

  // The title comes from the chooser, not from the editor, so it is set on a copy of the values.
  OutTemplateEditorValues saved = values;
  saved.Title = chosen->Title;
  // The values go into a copy of the table, which replaces the document's table only after the
  // write; a failed write therefore leaves table, name and title as they were.
  OutTemplateTable table = doc.Session.OutTemplateTable;
  StoreEditorValues(saved, doc.Session.Build.ProgramTag, table);
  if (const std::optional<std::string> failure = report::SaveOutTemplateFile(folder, chosen->File, table)) {
    warn(*failure);
    return std::nullopt;
  }
  doc.Session.OutTemplateTable = std::move(table);
  doc.Session.Settings.OutTemplateName = chosen->File;
  doc.Session.OutTemplate.Title = chosen->Title;
  return chosen->Title;
}

}  // namespace frame
