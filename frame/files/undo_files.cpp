/*
 * Builds the undo files' description from the session's work folder, prefixes and process id.
 */
#include "frame/files/undo_files.h"

namespace frame {

undo::UndoFiles UndoFilesOf(const FrameSession& session) {
  return {session.Paths.WorkDir, session.Process.TempPrefix, session.Process.ProcessPrefix, session.Process.ProcessId};
}

}  // namespace frame
