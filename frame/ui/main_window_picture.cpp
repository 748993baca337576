// The window's side of the model picture: it hands the values of its
// controls to the one redraw and applies what the redraw decided to its
// commands, menus, pages and the total-mass label.

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTabWidget>

#include "frame/document/frame_doc.h"
#include "frame/drawing/model_view_pass.h"
#include "frame/ui/main_window.h"
#include "frame/ui/picture/button_pictures.h"
#include "platform/core/twips.h"
#include "platform/qt/form_values.h"

namespace frame {

using platform::BoxValue;

namespace {

std::int16_t PageOf(const QTabWidget* tabs) { return static_cast<std::int16_t>(tabs->currentIndex()); }

}  // namespace

void Zenk3D12::PictureControlInputs(DrawInputs& in) {
  const LoadPage& load = input_->Load();
  in.RunState = RunState.runState;
  in.Pages = {PageOf(TabMain), PageOf(input_->TabPre), PageOf(results_->TabPost),
              PageOf(results_->Detail().TabShosai)};
  in.AccelerationTexts = {load.TxtGX->text().toStdString(), load.TxtGY->text().toStdString(),
                          load.TxtGZ->text().toStdString()};
  in.PatternEntryText = load.ComboPLoadScroll->currentText().toStdString();
  in.VibrationOpenEnabled = MnuDynaCmd[1]->isEnabled();
  in.ChkZaiImg1 = BoxValue(input_->Material().ChkZaiImg[1]);
  in.ChkShosaiImg = BoxValue(results_->Detail().ChkShosaiImg);
  in.ChkZaiBetuImg = BoxValue(results_->PerMaterial().ChkZaiBetuImg);
}

PassStatus Zenk3D12::Dsp_Pic() { return picture_->Dsp_Pic(); }

void Zenk3D12::ApplyPassResult(const PassResult& result) {
  if (result.ViewMenus) ApplyViewMenuChecks(*result.ViewMenus);
  if (result.Commands) ApplyCommandState(*result.Commands);
  if (result.Status == PassStatus::Drawn) results_->Node().ShowTotalMass();
  if (result.Message) platform::MsgBox(*result.Message);
  if (result.TabPrePage >= 0) input_->TabPre->setCurrentIndex(result.TabPrePage);
}

void Zenk3D12::ApplyCommandState(const CommandState& c) {
  TabMain->setTabEnabled(1, c.ResultsPageEnabled);
  picture_->ApplyCommandState(c);
  for (std::size_t i = 0; i < BtnOutPut.size(); ++i) BtnOutPut[i]->setEnabled(c.OutPutEnabled[i]);
  MnuCadOut->setEnabled(c.CadMenuEnabled);
  MnuFileOut->setEnabled(c.OutputMenusEnabled);
  MnuFileOut->menuAction()->setEnabled(c.OutputMenusEnabled);
  MnuPrintOut->setEnabled(c.OutputMenusEnabled);
  MnuExcelOut->setEnabled(c.OutputMenusEnabled);
  MnuJuusinCmd[0]->setEnabled(c.JuusinRunEnabled);
  MnuJuusinCmd[1]->setEnabled(c.JuusinToggleEnabled);
  if (c.VibrationRunEnabled) {
    for (int i : {0, 2}) {
      BtnDynaCmd[static_cast<std::size_t>(i)]->setEnabled(*c.VibrationRunEnabled);
      MnuDynaCmd[static_cast<std::size_t>(i)]->setEnabled(*c.VibrationRunEnabled);
    }
  }
  BtnPreView->setEnabled(c.PreviewEnabled);
  SetButtonPicture(BtnPreView, picture_->PicIcon[static_cast<std::size_t>(c.PreviewIcon)]);
  // The result page cannot stay shown without results; its handler turns
  // to the data page and redraws once more for it.
  if (c.ShowDataPage) TabMain->setCurrentIndex(0);
}

void Zenk3D12::ApplyViewMenuChecks(const ViewMenuChecks& m) {
  for (std::size_t i = 0; i < MnuViewAxisG.size(); ++i) MnuViewAxisG[i]->setChecked(static_cast<int>(i) == m.AxisG);
  for (std::size_t i = 0; i < MnuViewVesDsp.size(); ++i) MnuViewVesDsp[i]->setChecked(static_cast<int>(i) == m.VesDsp);
  MnuViewAxisB->setChecked(m.AxisB);
  for (std::size_t i = 0; i < MnuViewSenzu.size(); ++i) MnuViewSenzu[i]->setChecked(m.Senzu[i]);
}

}  // namespace frame
