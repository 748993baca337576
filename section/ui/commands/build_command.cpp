/*
 * Runs the built-up dialog from a button and puts its result into the document as a new section.
 * Dims supplies the starting dimensions, settled on the first call and kept in dims_;
 * BtnBuild_Click replaces them with those of each outcome and then informs the host.
 */
#include "section/ui/commands/build_command.h"

#include <QWidget>
#include <exception>
#include <filesystem>

#include "platform/core/message_box.h"
#include "platform/core/message_text.h"
#include "platform/qt/form_kit.h"
#include "section/editor/new_section.h"
#include "section/ui/dialogs/buildup_dialog.h"
#include "section/ui/panels/page_rows.h"

namespace section {
namespace {

constexpr char kBuildUpDefName[] = "BuildUp.def";

// An empty path stands for no work folder; Dims then takes the defaults without trying to read.
std::string DefPath(const SectionDoc& doc) {
  if (doc.Session.Paths.WorkDir.empty()) return {};
  return (std::filesystem::path(doc.Session.Paths.WorkDir) / kBuildUpDefName).string();
}

}  // namespace

BuildCommand::BuildCommand(QWidget* page, platform::FormKit& kit, SectionDoc& doc, const EditorSteps& steps,
                           BuildCommandHost& host)
    : doc_(doc), steps_(steps), host_(host), window_(kit.Form()->window()) {
  kit.Build(platform::ControlRow{"BtnBuild", platform::ControlKind::CommandButton, "", {120, kTabTop + 2460, 1500, 390},
                                 "ビルド"},
            page);
}

const BuildUpDims& BuildCommand::Dims() {
  if (!dims_) {
    const std::string path = DefPath(doc_);
    try {
      dims_ = path.empty() ? DefaultBuildUpDims() : ReadBuildUpDef(path);
    } catch (const std::exception& e) {
      // A damaged inputs file is named and the templates' defaults taken.
      platform::MsgBox(platform::MessageText(e), platform::MsgButtons::Ok, platform::MsgIcon::Warning, "ビルドアップ材形状作成");
      // Setting dims_ here also keeps the warning from appearing again on the next call.
      dims_ = DefaultBuildUpDims();
    }
  }
  return *dims_;
}

void BuildCommand::BtnBuild_Click() {
  SectionDoc& doc = doc_;
  const std::optional<BuildUpOutcome> outcome = ShowBuildUp(Dims(), doc.Model.Shape, DefPath(doc), window_);
  if (!outcome) return;
  dims_ = outcome->dims;
  // A file error is only reported: the section is still taken, and the dimensions stay remembered
  // in dims_.
  if (!outcome->fileError.empty())
    platform::MsgBox(outcome->fileError, platform::MsgButtons::Ok, platform::MsgIcon::Warning, "ビルドアップ材形状作成");
  // Must precede SectionReplaced, which expects the new outline in the tables.
  TakeBuiltUpSection(doc.Model, doc.Session, doc.View.Edit, outcome->name, steps_);
  host_.EndEditorOptions();
  host_.SectionReplaced();
}

}  // namespace section
