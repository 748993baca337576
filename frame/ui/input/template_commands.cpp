// The two template buttons of the input pages: BtnTplRead(1) on the load
// page reads or opens a load-pattern name template through the chooser,
// BtnTplRead(0) on the material page opens the names and colours dialog.

#include <QLineEdit>
#include <QWidget>
#include <exception>
#include <optional>

#include "common/ui/templates/template_chooser.h"
#include "frame/document/frame_doc.h"
#include "frame/files/undo_files.h"
#include "frame/input/material_templates.h"
#include "frame/input/pattern_templates.h"
#include "frame/ui/input/input_host.h"
#include "frame/ui/input/load_page.h"
#include "frame/ui/input/material_page.h"
#include "frame/ui/input/model_rewrite.h"
#include "common/ui/templates/material_names_dialog.h"
#include "platform/core/twips.h"
#include "platform/qt/desktop.h"

namespace frame {

void LoadPage::BtnTplRead_Click(int Index) {
  if (Index != 1) return;
  const std::string& folder = doc_.Session.Templates.TemplateDir;
  const std::array<PatternTemplateSlot, kPatternTemplateSlots> listed = ListPatternTemplates(folder);
  templates::TemplateChooserRows rows;
  for (std::size_t t = 0; t < rows.size(); ++t) {
    // A template titled "空ファイル" is there to be filled in: opened, not read.
    rows[t] = {listed[t].Title, listed[t].Readable(), !listed[t].Title.empty()};
  }
  const std::optional<templates::TemplateChoice> choice =
      templates::ShowTemplateChooser("荷重パターン名称テンプレート読込", rows, doc_.Session.Templates.TplReadOnly == 1, page_->window());
  if (!choice) return;
  const std::string path = folder + "/" + listed[static_cast<std::size_t>(choice->Slot - 1)].FileName;
  if (choice->Open) {
    // What the desktop's program does with it is its own affair.
    platform::OpenWithDesktop(path);
    return;
  }
  ReadPatternTemplateFile(path);
}

void MaterialPage::BtnTplRead_Click(int Index) {
  if (Index != 0) return;
  WriteBoxEdits();
  // Below the material page's list, set off from the main window's corner.
  QWidget* main = page_->window();
  const QPoint corner = main->pos() + QPoint(platform::TwipsToWholePixels(200), platform::TwipsToWholePixels(3200));
  const templates::MaterialNamesRequest request{MaterialNamesColours(doc_.Model.Model.Materials), doc_.Session.Templates.TemplateDir,
                                                kMaterialTemplateStem, doc_.Session.Templates.TplReadOnly == 1};
  const std::optional<templates::MaterialNamesAnswer> answer = templates::ShowZaiSetNameCol(request, doc_.Session.StdColors, main, corner);
  if (!answer) return;
  const char* title = "材料名称・部材色設定";
  if (!TakeUndoSnapshot(doc_, title)) return;
  {
    const undo::CommandRecordingOff off(doc_.Session.Undo);
    WriteMaterialNamesColours(doc_.Model.Model.Materials, answer->Values, answer->Kind);
  }
  // Names and colours change no result; the picture shows the model again.
  doc_.Session.ResultShown = false;
  ShowMaterialList();
  ShowMaterial(ShownMaterial());
  TxtZairyoMeisho->setFocus();
  host_.Dsp_Grid_All();
  host_.Dsp_Pic();
  doc_.Session.DataChanged = true;
}

}  // namespace frame
