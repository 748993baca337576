#include "section/ui/commands/registration_command.h"

#include <QBuffer>
#include <QByteArray>
#include <QImage>
#include <exception>
#include <filesystem>

#include "common/program_files/path_files.h"
#include "platform/core/message_box.h"
#include "platform/core/message_text.h"
#include "platform/qt/form_kit.h"
#include "platform/qt/modal.h"
#include "platform/qt/wait_cursor.h"
#include "section/files/section_mnu_file.h"
#include "section/outputs/result_panel.h"
#include "section/ui/dialogs/registration_dialog.h"
#include "section/ui/dialogs/run_progress.h"
#include "section/ui/panels/page_rows.h"

namespace section {
namespace {

constexpr char kTitle[] = "断面データ登録";

}  // namespace

std::string RegistrationImageBytes(const QImage& image) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (image.isNull() || !image.save(&buffer, "BMP")) throw std::runtime_error("イメージをBMP形式にできません．");
  return bytes.toStdString();
}

RegistrationCommand::RegistrationCommand(QWidget* page, platform::FormKit& kit, SectionDoc& doc,
                                         RegistrationCommandHost& host)
    : doc_(doc), host_(host), window_(kit.Form()->window()) {
  // On the results page, below the display switches: the registration
  // follows a look at the results.
  kit.Build(platform::ControlRow{"BtnZaiRec", platform::ControlKind::CommandButton, "", {120, kTabTop + 8250, 2400, 420},
                                 "断面データ登録(&R)"},
            page);
}

void RegistrationCommand::ShowDialog(RegistrationDialog& dialog) { platform::ExecModal(dialog); }

void RegistrationCommand::BtnZaiRec_Click() {
  SectionDoc& doc = doc_;
  // A section without every property is not offered to the other programs.
  const RegistrationValues values = RegistrationValuesOf(doc.Model);
  if (!values.values) {
    platform::MsgBox(values.refusal, platform::MsgButtons::Ok, platform::MsgIcon::Warning, kTitle);
    return;
  }
  const LibraryValues& v = *values.values;
  RegistrationDialogInput in;
  // The path file's entries that name no folder are passed over without a
  // question: the registration only offers folders that are there.
  const program_files::ZairyoPathList list =
      program_files::ReadZairyoPath(doc.Session.Paths.AppDir, doc.Session.Paths.WorkDir, [](const platform::MsgShown&) { return true; });
  for (std::size_t i = 0; i < list.ZairyoDirs.size() && i < list.ZairyoNames.size(); ++i) {
    std::error_code ec;
    if (!std::filesystem::is_directory(list.ZairyoDirs[i], ec) && i + 1 < list.ZairyoDirs.size()) continue;
    in.folderNames.push_back(list.ZairyoNames[i]);
    in.folderPaths.push_back(list.ZairyoDirs[i]);
  }
  // The dialog's questions (is the file there, are its pictures) are asked
  // of folders in which no registration is left half done.
  CompleteInterruptedRegistrations(in.folderPaths);
  in.folder = doc.Session.Settings.ZaiOutFolder;
  in.sizeInImage = doc.Session.Settings.ChkSizeImg != 0;
  in.writeDxf = doc.Session.Settings.ChkRecDxf != 0;
  const double shown[] = {v.A, v.IyB, v.IzB, v.iv, v.ZyB, v.ZzB, v.IxB, v.ZxB};
  for (std::size_t i = 0; i < in.valueTexts.size(); ++i) in.valueTexts[i] = ResultValueText(doc.Model, shown[i]);
  in.shearAreaY = ResultValueText(doc.Model, v.Ay);
  in.shearAreaZ = ResultValueText(doc.Model, v.Az);
  in.shape = &doc.Model.Shape;

  RegistrationDialog dialog(in, window_);
  ShowDialog(dialog);
  if (!dialog.Result) return;
  const RegistrationRequest& request = *dialog.Result;
  doc.Session.Settings.ZaiOutFolder = request.folder;
  doc.Session.Settings.ChkSizeImg = dialog.SizeInImage() ? 1 : 0;
  doc.Session.Settings.ChkRecDxf = dialog.WriteDxf() ? 1 : 0;
  doc.Model.Result.ShearAreaY = request.shearAreaY;
  doc.Model.Result.ShearAreaZ = request.shearAreaZ;
  const startup::SettingsSaveResult saved = SaveSectionMnuFile(doc.Session, doc.Model.FileSettings, doc.Model.CalcSettings, doc.View.ViewState);
  if (!saved.Ok) platform::MsgBox(saved.Message);
  try {
    const platform::WaitCursor busy;
    std::filesystem::create_directories(request.folder);
    // While another registration (of this program or another one) holds
    // the folder, the wait is shown, and may be ended, in a progress window.
    RunProgress waiting(RunProgress::Kind::LibraryWait, window_);
    const RegistrationWait wait{sections::kRegistrationWait, waiting.LibraryWaitCallback(sections::kRegistrationWait)};
    WriteRegistration(request, v, doc.Model.Shape, {RegistrationImageBytes(dialog.ShapeImage()), RegistrationImageBytes(dialog.SecondImage())},
                      cad::DxfStyle{doc.Session.CadLayerName, doc.Session.CadLayerColour}, {}, wait);
  } catch (const std::exception& e) {
    // The file at fault by its name and why (a read-only shape file, a
    // full disk); the library is as it was.
    platform::MsgBox(std::string("断面データの登録に失敗しました．\n") + platform::MessageText(e), platform::MsgButtons::Ok,
                     platform::MsgIcon::Error, kTitle);
    return;
  }
  host_.DspClcResult();
  platform::MsgBox(RegistrationDoneMessage(request), platform::MsgButtons::Ok, platform::MsgIcon::Information, kTitle);
}

}  // namespace section
