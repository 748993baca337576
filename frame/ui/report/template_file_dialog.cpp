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
  return FrameOutTemplateFolder(doc.Templates.TemplateDir, doc.Build.OutTemplateExt, doc.Build.ProgramTag,
                                doc.Build.WindowTitle);
}

std::optional<OutTemplateEditorValues> ReadTemplateForEditor(FrameDoc& doc, QWidget* parent) {
  const report::OutTemplateFolder folder = OutTemplateFolderOf(doc);
  const std::optional<report::ChosenOutTemplate> chosen =
      report::ShowPreViewFileIO(folder, report::FileIoMode::Open, doc.Settings.OutTemplateName, {}, parent);
  if (!chosen || chosen->File.empty()) return std::nullopt;
  if (const std::optional<std::string> failure = report::LoadOutTemplateFile(folder, chosen->File, doc.OutTemplateTable)) {
    platform::MsgBox(platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, kTemplateEditorTitle,
                                       *failure));
    return std::nullopt;
  }
  doc.Settings.OutTemplateName = chosen->File;
  return EditorValuesFromTable(doc.OutTemplateTable);
}

std::optional<std::string> SaveTemplateFromEditor(FrameDoc& doc, const OutTemplateEditorValues& values,
                                                  QWidget* parent) {
  const auto warn = [](const std::string& text) {
    platform::MsgBox(
        platform::MakeMsg(platform::MsgIcon::Warning, platform::MsgButtons::Ok, kTemplateEditorTitle, text));
  };
  if (doc.Templates.TplReadOnly == 1) return std::nullopt;  // the editor offers no save then
  const std::string unsavable = UnsavableEditorText(values);
  if (!unsavable.empty()) {
    warn(unsavable + "に「,」や改行があるため保存できません．");
    return std::nullopt;
  }
  const report::OutTemplateFolder folder = OutTemplateFolderOf(doc);
  const std::optional<report::ChosenOutTemplate> chosen =
      report::ShowPreViewFileIO(folder, report::FileIoMode::Save, doc.Settings.OutTemplateName, doc.OutTemplate.Title, parent);
  if (!chosen || chosen->File.empty()) return std::nullopt;

  OutTemplateEditorValues saved = values;
  saved.Title = chosen->Title;
  OutTemplateTable table = doc.OutTemplateTable;
  StoreEditorValues(saved, doc.Build.ProgramTag, table);
  if (const std::optional<std::string> failure = report::SaveOutTemplateFile(folder, chosen->File, table)) {
    warn(*failure);
    return std::nullopt;
  }
  doc.OutTemplateTable = std::move(table);
  doc.Settings.OutTemplateName = chosen->File;
  doc.OutTemplate.Title = chosen->Title;
  return chosen->Title;
}

}  // namespace frame
