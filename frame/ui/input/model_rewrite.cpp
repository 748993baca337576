/*
 * Puts a question and an undo snapshot in front of commands that overwrite model data. A false
 * result means that the user declined, the table was empty or an exception was reported, and the
 * caller must then go no further. ConfirmModelRewrite ends in TakeUndoSnapshot and leaves the
 * change to its caller, while AskAndClearLoadTable also makes the change and redraws.
 */
#include "frame/ui/input/model_rewrite.h"

#include <exception>

#include "common/basic/string_functions.h"
#include "frame/document/frame_doc.h"
#include "frame/files/model_files.h"
#include "frame/input/pattern_commands.h"
#include "frame/ui/input/input_host.h"
#include "platform/core/message_box.h"
#include "platform/core/system_error_text.h"

namespace frame {

bool TakeUndoSnapshot(FrameDoc& doc, const std::string& title) {
  try {
    AddUndoSnapshot(doc.Model, doc.Session);
    return true;
  } catch (const std::exception& e) {
    platform::MsgBox(platform::MakeMsg(platform::MsgIcon::Error, platform::MsgButtons::Ok, title,
                                       std::string("元に戻すためのデータを保存できないので処理を中止します．") +
                                           basic::kCrLf + platform::ErrorText(e)));
    return false;
  }
}

bool ConfirmModelRewrite(FrameDoc& doc, const std::string& title, bool tableEmpty, const std::string& emptyText,
                         const std::string& question) {
  if (tableEmpty) {
    platform::MsgBox(emptyText, platform::MsgButtons::Ok, platform::MsgIcon::Error, title);
    return false;
  }
  if (platform::MsgBox(question, platform::MsgButtons::OkCancel, platform::MsgIcon::Question, title) !=
      platform::MsgAnswer::Ok) {
    return false;
  }
  // Taken last, so that an empty table or a Cancel leaves no undo step behind.
  return TakeUndoSnapshot(doc, title);
}

bool AskAndClearLoadTable(FrameDoc& doc, InputHost& host, LoadTable table) {
  const ClearQuestion q = LoadClearQuestion(table);
  if (platform::MsgBox(q.Question, platform::MsgButtons::OkCancel, platform::MsgIcon::Warning, q.Title) !=
      platform::MsgAnswer::Ok) {
    return false;
  }
  try {
    // A failed snapshot surfaces here as an exception; the catch returns before the grids, picture
    // and change mark are touched.
    ClearLoadTable(doc.Model, doc.Session, table);
  } catch (const std::exception& e) {
    platform::MsgBox(platform::ErrorText(e), platform::MsgButtons::Ok, platform::MsgIcon::Warning, q.Title);
    return false;
  }
  host.Dsp_Grid_All();
  host.Dsp_Pic();
  // Must follow the refill, which resets the mark.
  doc.Session.DataChanged = true;
  return true;
}

}  // namespace frame
