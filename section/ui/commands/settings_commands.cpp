/*
 * Each settings command works on a copy: it takes the current values out of the document, shows a
 * modal dialog on them and writes nothing back to the document when no answer comes out of it.
 * After OK the new values go into the document first, and the host is then asked to refresh what
 * depends on them. The document and the host are held by reference, so both must outlive the
 * commands.
 */
#include "section/ui/commands/settings_commands.h"

#include <QWidget>
#include <filesystem>
#include <optional>

#include "common/env/cad_list.h"
#include "common/env/cad_program.h"
#include "common/ui/picture_settings/lay_set_cad_list.h"
#include "common/ui/picture_settings/lay_set_dialog.h"
#include "platform/core/message_box.h"
#include "platform/qt/modal.h"
#include "section/ui/dialogs/clc_set_dialog.h"
#include "section/ui/dialogs/img_set_dialog.h"

namespace section {
namespace {

// The one layer row of the section's drawings, in the dialog's geometry.
picture_settings::LaySetLayout SectionLayout() {
  picture_settings::LaySetLayout layout;
  layout.Captions = {"メッシュ外形図　"};
  layout.RowPlaces = {{120, 1620}};
  layout.ColumnLefts = {120};
  layout.HeadingTop = 1260;
  layout.FrameCaption = "出力レイヤ・色設定";
  layout.FrameRect = {60, 1000, 6420, 1080};
  layout.OkRect = {2700, 2280, 1620, 420};
  layout.CancelRect = {4500, 2280, 1620, 420};
  layout.OkTabIndex = 10;
  layout.Width = 6540;
  layout.Height = 2880;
  return layout;
}

}  // namespace

void SettingsCommands::MnuClcConfig_Click() {
  SectionDoc& doc = doc_;
  const ClcSetValues current{doc.Model.FileSettings.TanniSys, doc.Model.CalcSettings.SameTolText, doc.Model.FileSettings.DanTanni,
                             doc.Model.CalcSettings.YukoKeta, doc.Model.FileSettings.ExpDsp};
  // The dialog's answer is the only sign of OK; an empty one ends the command before the results
  // are touched.
  const std::optional<ClcSetValues> chosen = ShowClcSet(current, window_);
  if (!chosen) return;
  doc.Model.FileSettings.TanniSys = chosen->TanniSys;
  doc.Model.FileSettings.DanTanni = chosen->DanTanni;
  doc.Model.CalcSettings.YukoKeta = chosen->YukoKeta;
  doc.Model.FileSettings.ExpDsp = chosen->ExpDsp;
  // The document already holds the new system here, so the old one must come from the copy taken
  // before the dialog.
  host_.SetTanni(current.TanniSys);
  // The texts are compared, not the numbers: going from "0.1" to "0.10" counts as a change too.
  if (chosen->SameTolText != doc.Model.CalcSettings.SameTolText) {
    doc.Model.CalcSettings.SameTolText = chosen->SameTolText;
    host_.ToleranceChanged();
  }
  doc.Model.Result.Valid = false;
  host_.DspClcResult();
  // The results page has nothing valid left to show, so the view falls back to the mesh; another
  // page stays as it is.
  if (host_.Page() == PicturePage::Results) host_.ShowPage(PicturePage::Mesh);
  host_.ReDraw();  // also sets the output buttons for the discarded results
}

void SettingsCommands::MnuImgConfig_Click() {
  SectionDoc& doc = doc_;
  SectionViewState& v = doc.View.ViewState;
  const std::optional<SectionImageSettings> chosen = ShowImgSet({v.FontSize, {v.DimColR, v.DimColG, v.DimColB}}, window_);
  if (!chosen) return;
  v.FontSize = chosen->fontSize;
  v.DimColR = chosen->dimColour[0];
  v.DimColG = chosen->dimColour[1];
  v.DimColB = chosen->dimColour[2];
  host_.ReDraw();
}

void SettingsCommands::MnuLayerConfig_Click() {
  SectionDoc& doc = doc_;
  picture_settings::LaySetValues current;
  current.Layers.TxtLayer = {doc.Session.CadLayerName};
  current.Layers.TxtCol = {doc.Session.CadLayerColour};
  current.CadIndex = doc.Session.Paths.CadIndex;
  // The list is kept until the save below, so that the index chosen refers to the same entries
  // that were offered.
  const picture_settings::LaySetCadList list = picture_settings::OfferCadList(doc.Session.Paths, current);
  picture_settings::LaySet dialog(current, SectionLayout(), window_);
  // The section's drawings have no symbols to scale.
  for (const char* name : {"Label8", "TxtScale", "Label9"})
    if (QWidget* control = dialog.findChild<QWidget*>(name)) control->hide();
  platform::ExecModal(dialog);
  const std::optional<picture_settings::LaySetValues> values =
      dialog.result() == QDialog::Accepted ? dialog.Result : std::nullopt;
  if (!values) return;
  // An answer without rows keeps the stored name or colour, and element 0 is read only when there
  // is one.
  if (!values->Layers.TxtLayer.empty()) doc.Session.CadLayerName = values->Layers.TxtLayer[0];
  if (!values->Layers.TxtCol.empty()) doc.Session.CadLayerColour = values->Layers.TxtCol[0];
  picture_settings::SaveCadChoice(doc.Session.Paths, list, values->CadIndex);
  host_.SetPrintBtn();
}

}  // namespace section
