#include "section/ui/commands/build_command.h"

#include <QTabWidget>
#include <exception>
#include <filesystem>

#include "platform/core/message_box.h"
#include "platform/qt/form_kit.h"
#include "section/editor/new_section.h"
#include "section/ui/dialogs/buildup_dialog.h"
#include "section/ui/main_window.h"
#include "section/ui/panels/calc_pages.h"
#include "section/ui/panels/editor_panel.h"
#include "section/ui/panels/page_rows.h"

namespace section {
namespace {

constexpr char kBuildUpDefName[] = "BuildUp.def";

std::string DefPath(const SectionDoc& doc) {
  if (doc.Paths.WorkDir.empty()) return {};
  return (std::filesystem::path(doc.Paths.WorkDir) / kBuildUpDefName).string();
}

}  // namespace

BuildCommand::BuildCommand(Vesnor12& window) : w_(window) {
  w_.Kit().Build(platform::ControlRow{"BtnBuild", platform::ControlKind::CommandButton, "TabElem0",
                                      {120, kTabTop + 2460, 1500, 390}, "ビルド"});
}

const BuildUpDims& BuildCommand::Dims() {
  if (!dims_) {
    const std::string path = DefPath(w_.Doc());
    try {
      dims_ = path.empty() ? DefaultBuildUpDims() : ReadBuildUpDef(path);
    } catch (const std::exception& e) {
      // A damaged inputs file is named and the templates' defaults taken.
      platform::MsgBox(e.what(), platform::MsgButtons::Ok, platform::MsgIcon::Warning, "ビルドアップ材形状作成");
      dims_ = DefaultBuildUpDims();
    }
  }
  return *dims_;
}

void BuildCommand::BtnBuild_Click() {
  SectionDoc& doc = w_.Doc();
  const std::optional<BuildUpOutcome> outcome = ShowBuildUp(Dims(), doc.Shape, DefPath(doc), &w_);
  if (!outcome) return;
  dims_ = outcome->dims;
  if (!outcome->fileError.empty())
    platform::MsgBox(outcome->fileError, platform::MsgButtons::Ok, platform::MsgIcon::Warning, "ビルドアップ材形状作成");
  w_.Tab1->setEnabled(true);
  TakeBuiltUpSection(doc, outcome->name, w_.Steps());
  w_.Editor().ClearOptions();
  w_.SetCaption();
  w_.ShowPage(PicturePage::Shape);
  w_.Calc().ChgClcMethod();
  w_.Editor().ShowSnap();
  w_.AfterEdit();
}

}  // namespace section
