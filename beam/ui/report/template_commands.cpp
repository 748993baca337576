#include "beam/ui/report/template_commands.h"

#include "beam/document/beam_doc.h"
#include "beam/report/beam_template.h"
#include "beam/ui/report/template_editor_dialog.h"
#include "common/ui/report/template_file_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/modal.h"

namespace beam {
namespace {

constexpr char kEditorTitle[] = "出力テンプレート設定";

void Tell(const std::string& text) {
  platform::MsgBox(text, platform::MsgButtons::Ok, platform::MsgIcon::Warning, kEditorTitle);
}

}  // namespace

TemplateCommands::TemplateCommands(BeamDoc& doc, QWidget* window) : doc_(doc), window_(window) {}

std::optional<BeamTemplateEditorValues> TemplateCommands::ReadTemplate(QWidget* editor) {
  const report::OutTemplateFolder folder = BeamOutTemplateFolder(doc_.TemplateDir);
  const std::optional<report::ChosenOutTemplate> chosen =
      report::ShowPreViewFileIO(folder, report::FileIoMode::Open, doc_.OutTemplate.TemplateFile, {}, editor);
  if (!chosen || chosen->File.empty()) return std::nullopt;
  if (const std::optional<std::string> failure = LoadBeamTemplate(folder, chosen->File, doc_.TemplateCells)) {
    Tell(*failure);
    return std::nullopt;
  }
  doc_.OutTemplate.TemplateFile = chosen->File;
  return EditorValuesFromCells(doc_.TemplateCells);
}

std::optional<std::string> TemplateCommands::SaveTemplate(const BeamTemplateEditorValues& values, QWidget* editor) {
  const report::OutTemplateFolder folder = BeamOutTemplateFolder(doc_.TemplateDir);
  const std::optional<report::ChosenOutTemplate> chosen = report::ShowPreViewFileIO(
      folder, report::FileIoMode::Save, doc_.OutTemplate.TemplateFile, doc_.OutTemplate.Title, editor);
  if (!chosen || chosen->File.empty()) return std::nullopt;
  BeamTemplateEditorValues saved = values;
  saved.Title = chosen->Title;
  BeamTemplateCells cells = doc_.TemplateCells;
  StoreEditorValues(saved, cells);
  if (const std::optional<std::string> failure = SaveBeamTemplate(folder, chosen->File, cells)) {
    Tell(*failure);
    return std::nullopt;
  }
  doc_.TemplateCells = std::move(cells);
  doc_.OutTemplate.TemplateFile = chosen->File;
  doc_.OutTemplate.Title = chosen->Title;
  return chosen->Title;
}

std::optional<std::string> TemplateCommands::ApplyTemplate(const BeamTemplateEditorValues& values) {
  return ApplyEditorValues(values, doc_.OutTemplate);
}

void TemplateCommands::MnuTmpConfig_Click() {
  BeamTemplateEditorFiles files;
  files.Read = [this](QWidget* editor) { return ReadTemplate(editor); };
  files.Save = [this](const BeamTemplateEditorValues& v, QWidget* editor) { return SaveTemplate(v, editor); };
  files.Apply = [this](const BeamTemplateEditorValues& v) { return ApplyTemplate(v); };
  BeamTemplateEditor editor(EditorValuesOf(doc_.OutTemplate, doc_.TemplateCells), false, std::move(files), window_);
  platform::ExecModal(editor);
}

}  // namespace beam
