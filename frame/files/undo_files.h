#pragma once
// The undo snapshots of the frame program: kept in the work folder under
// the process's prefix.

#include "common/undo/undo_log.h"
#include "frame/document/frame_doc.h"

namespace frame {

undo::UndoFiles UndoFilesOf(const FrameDoc& doc);

}  // namespace frame
