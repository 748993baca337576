#include "frame/files/undo_files.h"

namespace frame {

undo::UndoFiles UndoFilesOf(const FrameDoc& doc) {
  return {doc.Paths.WorkDir, doc.Process.TempPrefix, doc.Process.ProcessPrefix, doc.Process.ProcessId};
}

}  // namespace frame
