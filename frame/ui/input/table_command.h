#pragma once
// The frame of a command that changes a whole input table at once: a
// snapshot for undo first, undo recording off while the tables change, and
// after it the results no longer shown, every input grid refilled, the
// picture redrawn and the data marked changed.

#include <functional>

namespace frame {

class InputHost;
struct FrameDoc;

// Runs change inside that frame; a snapshot that cannot be written is
// reported under title and nothing runs.
void RunTableCommand(FrameDoc& doc, InputHost& host, const char* title, const std::function<void()>& change);

}  // namespace frame
