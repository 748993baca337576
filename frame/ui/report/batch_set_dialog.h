#pragma once
// The frame's settings dialog of the continuous calculation: the suite's
// dialog (common/ui/batch/batch_set_dialog.h) bound to the frame's output
// folders, its log folder, its summary of eight columns and the outputs its
// settings keep.

#include <functional>
#include <optional>
#include <string>

#include "common/ui/batch/batch_set_dialog.h"
#include "frame/report/batch_run.h"

namespace frame {

struct FrameDoc;

class ContinuousCalculationDialog : public batch::BatchSetDialog {
 public:
  ContinuousCalculationDialog(FrameDoc& doc, BatchSession& session, const batch::PatternNames& names,
                              std::string printerName, std::function<std::optional<std::string>()> printerSetup,
                              QWidget* parent = nullptr);
};

}  // namespace frame
