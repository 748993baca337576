// Calls from the shell into subsystems that are built elsewhere. Each body is
// empty until its subsystem fills it in.

#include <QAction>
#include <QComboBox>
#include <QPushButton>

#include "frame/document/frame_settings.h"
#include "platform/qt/form_values.h"
#include "frame/ui/main_window.h"

namespace frame {


void Zenk3D12::ApplyOutTemplate() {}
void Zenk3D12::InitShortCutTable() {}
void Zenk3D12::ComboImgTemplate_Click() { picture_->ComboImgTemplate_Click(); }

// ---- The settings menu's calls ---------------------------------------

void Zenk3D12::mnuconfig_Click(int Index) { settings_->mnuconfig_Click(Index); }
void Zenk3D12::Dsp_Grid_All() { input_->Dsp_Grid_All(); }
void Zenk3D12::Change_Unit() { input_->Change_Unit(); }

void Zenk3D12::MarkViewPreset(int preset, bool on) { menus_->MarkViewPreset(preset, on); }

void Zenk3D12::ShowImgTemplates(const std::vector<std::string>& items, int index) {
  picture_->ShowImgTemplates(items, index);
}

void Zenk3D12::PressPrintConfig() { Press(bar_->BtnPrintConfig); }
void Zenk3D12::ComboZaisituPath_Click() { input_->Material().ComboZaisituPath_Click(); }
void Zenk3D12::ZaiSele_ComboZairyoPath_Click() { input_->Material().ZaiSele_ComboZairyoPath_Click(); }

}  // namespace frame
