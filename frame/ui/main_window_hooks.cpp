// Calls from the shell into subsystems that are built elsewhere. Each body is
// empty, or does only the part that the shell itself relies on, until its
// subsystem fills it in.

#include <QComboBox>

#include <exception>
#include <string>

#include "common/basic/number_text.h"
#include "frame/document/frame_doc.h"
#include "frame/document/model_reset.h"
#include "frame/files/grade_matching.h"
#include "frame/shell/view_state_reset.h"
#include "frame/ui/main_window.h"
#include "platform/core/message_box.h"

namespace frame {

// Empties the model. The input-table subsystem adds the grids' headers and
// row counts, the lists and the display colours.
void Zenk3D12::Init_Input_Ctrl() {
  ClcSettings& clc = doc_.ClcSet;
  clc.SelfWeightFactors = {"0", "0", "-1"};
  ResetModel(doc_.Model, clc);
  frame::ResetDspGroup(doc_.Settings.View);
  doc_.DataChanged = false;
  setWindowTitle(QString::fromStdString(doc_.Build.WindowTitle));
}

void Zenk3D12::SetPLoadScrollList() {}
void Zenk3D12::SetSignConvention() {}

void Zenk3D12::Change_Unit() {}
void Zenk3D12::Dsp_Grid_All() {}
void Zenk3D12::Set_Txt_Spring(int) {}
void Zenk3D12::Set_Txt_RotSpring(int) {}
void Zenk3D12::Set_Txt_Kyousei(int) {}
void Zenk3D12::Set_Txt_Setugou(int) {}
void Zenk3D12::Set_Txt_Zenk(int) {}
void Zenk3D12::Set_Txt_LoadF(int) {}
void Zenk3D12::Set_Txt_LoadD(int) {}
void Zenk3D12::Set_Txt_LoadM(int) {}
void Zenk3D12::Set_Txt_LoadTD(int) {}
void Zenk3D12::Set_Txt_MassFlag(int) {}

void Zenk3D12::ApplyOutTemplate() {}
void Zenk3D12::InitShortCutTable() {}
void Zenk3D12::ComboImgTemplate_Click() {}

// Takes the material-grade file of the chosen list entry and reads its grade
// groups. The group the model names stays current; a model that names none
// yet (a new one) takes the first group. The re-assignment of the materials
// to the grades of a changed file belongs to the group selection of the
// editing subsystem.
void Zenk3D12::ComboZaisituPath_Click() {
  const int i = ComboZaisituPath->currentIndex();
  const auto& files = doc_.Zaisitu.ZaisituFiles;
  if (i < 0 || static_cast<std::size_t>(i) >= files.size()) return;
  doc_.Settings.ZaisituFile = files[static_cast<std::size_t>(i)];
  GradeGroups read;
  try {
    read = ReadGradeFile(doc_.Settings.ZaisituFile);
  } catch (const std::exception& e) {
    platform::MsgBox(platform::MakeMsg(platform::MsgIcon::Error, platform::MsgButtons::Ok, "材質フォルダ名称選択",
                                       "材質データファイルを読めませんでした．\r\n" + doc_.Settings.ZaisituFile +
                                           "\r\n" + e.what()));
  }
  doc_.Grades = std::move(read);
  std::string& group = doc_.Model.Materials.GradeGroup;
  if (ChooseGradeGroup(doc_.Grades, group, false) == GroupFound::NotFound && group.empty() &&
      !doc_.Grades.Groups.empty()) {
    doc_.Grades.Current = 0;
    group = doc_.Grades.Groups[0].Name;
  }
  ShowGradeLists();
}

void Zenk3D12::ZaiSele_ComboZairyoPath_Click() {}
void Zenk3D12::SortNode(int) {}
void Zenk3D12::SortElem() {}

std::optional<ClcSetValues> Zenk3D12::ShowClcSet(const ClcSetValues&) { return std::nullopt; }
std::optional<ImgSetValues> Zenk3D12::ShowImgSet(const ImgSetValues&) { return std::nullopt; }
void Zenk3D12::ShowPreViewSet(const PreViewSetValues&) {}
std::optional<LaySetSettings> Zenk3D12::ShowLaySet(const LaySetSettings&) { return std::nullopt; }
std::optional<OptionSetValues> Zenk3D12::ShowOptionSet(const OptionSetValues&) { return std::nullopt; }
void Zenk3D12::ShowShortCutKeySet() {}

}  // namespace frame
