#include "common/ui/cad/cad_drawing_command.h"

#include <exception>
#include <stdexcept>

#include "common/env/cad_program.h"
#include "platform/core/message_box.h"
#include "platform/qt/wait_cursor.h"

namespace cad {

namespace {

using platform::MakeMsg;
using platform::MsgBox;
using platform::MsgButtons;
using platform::MsgIcon;

}  // namespace

void RunCadDrawing(const env::ProgramPaths& paths, const std::function<void(const std::string& drawingFile)>& write) {
  const std::string& name = paths.CadName;
  if (env::CadProgramPath(paths).empty()) {
    // Nothing is written for a CAD program that is not there.
    MsgBox(MakeMsg(MsgIcon::Warning, MsgButtons::Ok, "ＣＡＤ作図",
                   "作図するCADプログラムが選択されていません．CADレイヤー設定でCADプログラムを選択してください．"));
    return;
  }
  // The confirmation names the program with its full path, so that what
  // starts is seen before it starts; one in a work folder that others may
  // write is also said to be there.
  const bool shared = env::CadProgramInSharedFolder(paths);
  const std::string text =
      name + "に作図します．\r\nCADプログラム(" + env::CadProgramPath(paths) + ")" +
      (shared ? "は共有の作業フォルダにあります．起動するプログラムに間違いがないか確認してください．" : "");
  if (MsgBox(MakeMsg(shared ? MsgIcon::Warning : MsgIcon::Information, MsgButtons::OkCancel, "ＣＡＤ作図", text)) !=
      platform::MsgAnswer::Ok) {
    return;
  }
  try {
    {
      const platform::WaitCursor busy;
      write(env::CadDrawingPath(paths));
    }
    const platform::ProcessStartResult started = env::StartCadProgram(paths);
    if (!started.ok) throw std::runtime_error(started.error);
  } catch (const std::exception&) {
    MsgBox(MakeMsg(MsgIcon::Error, MsgButtons::Ok, name + "作図", name + "作図に失敗しました．"));
  }
}

}  // namespace cad
