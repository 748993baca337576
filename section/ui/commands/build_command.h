#pragma once
// The built-up section command of the section window ("ビルド" on the shape
// page): the built-up dialog over the dimensions remembered for the run
// (read from the work folder's inputs file at the first use), and the
// section it makes taken as a new section under its size name.

#include <optional>

#include "section/buildup/buildup_templates.h"
#include "section/document/section_doc.h"
#include "section/editor/edit_steps.h"

class QWidget;

namespace platform {
class FormKit;
}  // namespace platform

namespace section {

// What the built-up section command asks of the window.
class BuildCommandHost {
 public:
  virtual void EndEditorOptions() = 0;
  // The built-up outline stands in the tables: the pages show it from the
  // shape page.
  virtual void SectionReplaced() = 0;

 protected:
  ~BuildCommandHost() = default;
};

class BuildCommand {
 public:
  // The command's button goes on page (the shape-creation page).
  BuildCommand(QWidget* page, platform::FormKit& kit, SectionDoc& doc, const EditorSteps& steps, BuildCommandHost& host);

  void BtnBuild_Click();

  // The dimensions the dialog opens with.
  const BuildUpDims& Dims();

 private:
  SectionDoc& doc_;
  const EditorSteps& steps_;
  BuildCommandHost& host_;
  QWidget* window_;  // the parent of the dialog
  std::optional<BuildUpDims> dims_;
};

}  // namespace section
