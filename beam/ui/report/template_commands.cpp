/*
 * Carries the output template editor and the preview's template list through to the BeamDoc. Both
 * ways of opening the editor fill it from the document's OutTemplate and TemplateCells and hand it
 * callbacks that lead back to ReadTemplate, SaveTemplate and ApplyTemplate. The callbacks note in
 * a local outcome whether a save or an apply went through. Binding gives the preview list its own
 * route, which loads a template into the cells, applies it, and can put the former state back.
 */
#include "beam/ui/report/template_commands.h"

#include "beam/document/beam_doc.h"
#include "beam/export/output_tables.h"
#include "beam/export/output_view.h"
#include "beam/report/beam_template.h"
#include "beam/shell/window_settings.h"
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

// A cancelled chooser and a failed load both give nullopt, but the failure is told to the user
// here, so the caller has nothing left to report.
std::optional<BeamTemplateEditorValues> TemplateCommands::ReadTemplate(QWidget* editor) {
  const report::OutTemplateFolder folder = BeamOutTemplateFolder(doc_.TemplateDir);
  const std::optional<report::ChosenOutTemplate> chosen =
      report::ShowPreViewFileIO(folder, report::FileIoMode::Open, doc_.OutTemplate.TemplateFile, {}, editor);
  if (!chosen || chosen->File.empty()) return std::nullopt;
  if (const std::optional<std::string> failure = LoadBeamTemplate(folder, chosen->File, doc_.TemplateCells)) {
    Tell(*failure);
    return std::nullopt;
  }
  // The name is taken over after the load has succeeded; a failed load returns earlier and keeps
  // the former one.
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
  // The values go into a copy of the cells, so a failed write leaves the document's cells, file
  // name and title as they were.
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

// The returned string is the refusal and nullopt means success, the reverse of SaveTemplate, where
// a string is the title of a finished save.
std::optional<std::string> TemplateCommands::ApplyTemplate(const BeamTemplateEditorValues& values) {
  return ApplyEditorValues(values, doc_.OutTemplate);
}

namespace {

// The editor's commands on the document, with a note of how it closed.
BeamTemplateEditorFiles FilesOf(TemplateCommands& c, report::TemplateEditorOutcome& outcome) {
  // The callbacks hold c and outcome by reference, so both must outlive the editor; the callers
  // declare outcome before the editor for this.
  BeamTemplateEditorFiles files;
  files.Read = [&c](QWidget* editor) { return c.ReadTemplate(editor); };
  files.Save = [&c, &outcome](const BeamTemplateEditorValues& v, QWidget* editor) {
    std::optional<std::string> title = c.SaveTemplate(v, editor);
    if (title) outcome = report::TemplateEditorOutcome::Saved;
    return title;
  };
  files.Apply = [&c, &outcome](const BeamTemplateEditorValues& v) {
    std::optional<std::string> refused = c.ApplyTemplate(v);
    if (!refused) outcome = report::TemplateEditorOutcome::Applied;
    return refused;
  };
  return files;
}

}  // namespace

ReportHeadings TemplateEditorHeadings(const BeamDoc& doc) {
  return ReportColumnHeadings(doc, OutputViewOf(doc, doc, ResultSettingsOf(doc, doc), ""));
}

void TemplateCommands::MnuTmpConfig_Click() {
  report::TemplateEditorOutcome outcome = report::TemplateEditorOutcome::Cancelled;
  BeamTemplateEditor editor(EditorValuesOf(doc_.OutTemplate, doc_.TemplateCells), false, FilesOf(*this, outcome),
                            TemplateEditorHeadings(doc_), window_);
  platform::ExecModal(editor);
}

report::TemplateEditorOutcome TemplateCommands::OpenEditorFromPreview(QWidget* parent) {
  report::TemplateEditorOutcome outcome = report::TemplateEditorOutcome::Cancelled;
  BeamTemplateEditor editor(EditorValuesOf(doc_.OutTemplate, doc_.TemplateCells), true, FilesOf(*this, outcome),
                            TemplateEditorHeadings(doc_), parent);
  platform::ExecModal(editor);
  // A read alone leaves DialogResult at -1, so reading a template and then closing the editor
  // still counts as Cancelled.
  return editor.DialogResult() == 1 ? outcome : report::TemplateEditorOutcome::Cancelled;
}

report::OutTemplateBinding TemplateCommands::Binding() {
  report::OutTemplateBinding b;
  b.Folder = BeamOutTemplateFolder(doc_.TemplateDir);
  b.FolderComment = doc_.TemplateDir;
  b.CurrentFile = [this] { return doc_.OutTemplate.TemplateFile; };
  // The folder is worked out from TemplateDir at each call, while b.Folder keeps the one of the
  // moment of binding. A failed load returns its message before anything is applied.
  b.Take = [this](const std::string& file, const std::string& title) -> std::optional<std::string> {
    if (std::optional<std::string> failure = LoadBeamTemplate(BeamOutTemplateFolder(doc_.TemplateDir), file, doc_.TemplateCells)) {
      return failure;
    }
    ApplyBeamTemplate(doc_.TemplateCells, file, title, doc_.OutTemplate);
    return std::nullopt;
  };
  // Works in two steps: calling Keep copies the template and the cells, and the function it
  // returns puts that copy back. Both use this object and its document, which must still exist
  // then.
  b.Keep = [this]() -> std::function<void()> {
    return [this, tpl = doc_.OutTemplate, cells = doc_.TemplateCells] {
      doc_.OutTemplate = tpl;
      doc_.TemplateCells = cells;
    };
  };
  return b;
}

}  // namespace beam
