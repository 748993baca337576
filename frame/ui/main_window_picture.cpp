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
  in.VibrationOpenEnabled = menus_->MnuDynaCmd[1]->isEnabled();
  in.ChkZaiImg1 = BoxValue(input_->Material().ChkZaiImg[1]);
  in.ChkShosaiImg = BoxValue(results_->Detail().ChkShosaiImg);
  in.ChkZaiBetuImg = BoxValue(results_->PerMaterial().ChkZaiBetuImg);
}

PassStatus Zenk3D12::Dsp_Pic() { return picture_->Dsp_Pic(); }

void Zenk3D12::ApplyPassResult(const PassResult& result) {
  if (result.ViewMenus) menus_->ApplyViewMenuChecks(*result.ViewMenus);
  if (result.Commands) ApplyCommandState(*result.Commands);
  if (result.Status == PassStatus::Drawn) results_->Node().ShowTotalMass();
  if (result.Message) platform::MsgBox(*result.Message);
  if (result.TabPrePage >= 0) input_->TabPre->setCurrentIndex(result.TabPrePage);
}

void Zenk3D12::ApplyCommandState(const CommandState& c) {
  TabMain->setTabEnabled(1, c.ResultsPageEnabled);
  picture_->ApplyCommandState(c);
  bar_->ApplyCommandState(c, picture_->PicIcon[static_cast<std::size_t>(c.PreviewIcon)]);
  menus_->ApplyCommandState(c);
  // The result page cannot stay shown without results; its handler turns
  // to the data page and redraws once more for it.
  if (c.ShowDataPage) TabMain->setCurrentIndex(0);
}

}  // namespace frame
