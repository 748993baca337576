#include "frame/input/row_editor.h"

#include "frame/document/frame_doc.h"
#include "frame/files/model_files.h"

namespace frame {

void FrameEditTarget::MarkChanged(StaleScope scope) {
  const std::int16_t pattern = scope == StaleScope::AllPatterns ? std::int16_t{0} : doc_.Model.Patterns.Current;
  ClrCalcFlag(doc_, pattern);
  doc_.DataChanged = true;
  doc_.ResultShown = false;
}

void FrameEditTarget::RecordUndo(std::int16_t kind, std::int16_t index, const std::string& oldText,
                                 const std::string& newText) {
  AddUndoLog(doc_, kind, index, oldText, newText);
}

}  // namespace frame
