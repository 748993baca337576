#pragma once
// The beam window's commands on the output template: the editor opened from
// the settings menu (MnuTmpConfig_Click, without its apply button), with
// its read and save through the template chooser of the template folder.

#include <optional>
#include <string>

#include "beam/report/template_editor.h"
#include "beam/ui/report/template_editor_dialog.h"
#include "common/ui/report/out_template_choice.h"

class QWidget;

namespace beam {

struct BeamDoc;

// The headings the editor's width boxes take: the output tables' of the
// beam as it stands (ReportColumnHeadings).
ReportHeadings TemplateEditorHeadings(const BeamDoc& doc);

class TemplateCommands {
 public:
  TemplateCommands(BeamDoc& doc, QWidget* window);

  // "出力テンプレート設定(&O)".
  void MnuTmpConfig_Click();
  // "設定" of the preview's template list: the editor with its apply
  // button; how it closed.
  report::TemplateEditorOutcome OpenEditorFromPreview(QWidget* parent);
  // The preview's template list on the document: the beam's templates,
  // read into the cells and applied under the entry's title.
  report::OutTemplateBinding Binding();

  // The editor's files on the document: a template chosen and read (the
  // document's template file becomes the one read), the values saved as a
  // template chosen with its title (the document's template file and title
  // become the saved one's), the values applied to the template in force.
  std::optional<BeamTemplateEditorValues> ReadTemplate(QWidget* editor);
  std::optional<std::string> SaveTemplate(const BeamTemplateEditorValues& values, QWidget* editor);
  std::optional<std::string> ApplyTemplate(const BeamTemplateEditorValues& values);

 private:
  BeamDoc& doc_;
  QWidget* window_;
};

}  // namespace beam
