/*
 * Hands the model to an external vibration program in two steps: the exchange file is written
 * first, then the program is started without arguments, so a failed write ends the command before
 * the start. Both failures are told in a message box. The menu entry opens the product page
 * instead.
 */
#include "frame/ui/commands/vibration_commands.h"

#include <QWidget>
#include <exception>
#include <string>

#include "frame/document/frame_doc.h"
#include "frame/files/model_files.h"
#include "platform/core/message_box.h"
#include "platform/core/process_start.h"
#include "platform/core/system_error_text.h"
#include "platform/core/web_address.h"
#include "platform/qt/desktop.h"
#include "platform/qt/form_kit.h"

namespace frame {

void VibrationCommands::BtnDynaCmd_Click(int Index) {
  if (Index < 0 || Index > 3) return;
  // The parity of Index picks the file's mode and its half picks the program: 2 writes mode 1 and
  // starts QxResp12, 1 writes mode 0 and starts QxMode12.
  const int mode = (Index == 0 || Index == 2) ? 1 : 0;
  try {
    WriteVibTmpFile(doc_.Model, doc_.Session, kit_.Form()->windowTitle().toStdString(), mode);
  } catch (const std::exception& e) {
    platform::MsgBox(platform::MakeMsg(platform::MsgIcon::Error, platform::MsgButtons::Ok, "振動解析",
                                       "振動解析用のデータを書き出せませんでした．\r\n" + platform::ErrorText(e)));
    return;
  }
  const std::string program = doc_.Session.Paths.AppDir + "/" + (Index <= 1 ? "QxMode12" : "QxResp12");
  const platform::ProcessStartResult started = platform::StartProcess(program, {});
  if (!started.ok) {
    platform::MsgBox(platform::MakeMsg(platform::MsgIcon::Error, platform::MsgButtons::Ok, "振動解析",
                                       program + "を起動できませんでした．\r\n" + started.error));
  }
}

void VibrationCommands::MnuDynaWeb_Click() {
  if (platform::IsWebAddress(doc_.Session.ProductWebAddress)) platform::OpenWithDesktop(doc_.Session.ProductWebAddress);
}

}  // namespace frame
