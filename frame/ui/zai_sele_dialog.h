#pragma once
// The frame's section shape dialog "断面形状選択": the suite's window
// (common/ui/sections) over SectionChoice, with the frame's ten property
// boxes in their rows and the caption "任意形状" of the arbitrary section.

#include <QWidget>
#include <optional>

#include "common/ui/sections/section_shape_dialog.h"
#include "frame/document/program_setup.h"
#include "frame/input/section_choice.h"

namespace frame {

using SectionChoiceDialog = sections::SectionShapeDialog;  // the design's form ZaiSele

// The rows top to bottom: A, Ay, Az, IyB, IzB, IxB', ie, ZyB, ZzB, ZxB'.
const sections::SectionDialogDesign& FrameSectionDesign();

// Shows the dialog modally (through platform::ExecModal) for the request
// and answers what OK handed back, or none after Cancel or the close box.
std::optional<SectionAnswer> ShowZaiSele(SectionChoice& choice, const SectionRequest& request,
                                         const StdColorSet& stdColors, QWidget* parent = nullptr);

}  // namespace frame
