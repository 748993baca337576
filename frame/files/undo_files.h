#pragma once
// The undo snapshots of the frame program: kept in the work folder under
// the process's prefix.

#include "common/undo/undo_log.h"
#include "frame/document/frame_session.h"

namespace frame {

undo::UndoFiles UndoFilesOf(const FrameSession& session);

}  // namespace frame
