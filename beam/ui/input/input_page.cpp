#include "beam/ui/input/input_page.h"

#include <exception>

#include "beam/document/beam_doc.h"
#include "platform/core/message_box.h"
#include "platform/core/system_error_text.h"
#include "common/clip_paste/clip_rows.h"
#include "common/undo/undo_log.h"
#include "platform/qt/clipboard.h"

namespace beam {

bool InputPage::Snapshot(const std::string& title, std::int16_t kind) {
  try {
    AddBeamSnapshot(doc_, kind);
    return true;
  } catch (const std::exception& e) {
    platform::MsgBox(platform::ErrorText(e), platform::MsgButtons::Ok, platform::MsgIcon::Warning, title);
    return false;
  }
}

void InputPage::Changed(int pattern) {
  MarkModelChanged(doc_, pattern);
  host_.DspGridNode();
  host_.DspPicBolk();
}

void InputPage::CopyTable(ClipLayout layout) { platform::Clipboard::SetText(MakeClipData(doc_, layout)); }

bool InputPage::PasteTable(ClipLayout layout) {
  const std::optional<std::string> bytes = platform::Clipboard::GetTextBytes();
  std::optional<std::string> text;
  if (bytes) text = clip::ClipboardTextAsUtf8(*bytes);
  BeamPastePlan plan = PlanBeamPaste(doc_, layout, text);
  if (plan.Refusal) {
    platform::MsgBox(*plan.Refusal);
    return false;
  }
  if (!Snapshot("クリップボードから貼り付け")) return false;
  const std::optional<platform::MsgShown> done = plan.Done;
  {
    const undo::CommandRecordingOff quiet(doc_.Undo);
    ApplyBeamPaste(doc_, layout, std::move(plan));
  }
  Changed(layout == ClipLayout::MaterialNames ? -1 : 0);
  if (done) platform::MsgBox(*done);
  return true;
}

}  // namespace beam
