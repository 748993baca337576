#pragma once
// The built-in defaults of every setting of the frame program: what a first
// run shows, and what stays of any setting the last-run settings file does
// not hold or holds in an unusable form. Start-up applies them right before
// it reads that file.

#include <functional>

#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
#include "frame/document/frame_view.h"

namespace frame {

// The shortcut command and key tables are filled in the middle of the
// defaults (between the spreadsheet cells and the page-number settings).
// Start-up passes the function that fills them; it sets no shortcut itself.
using InitShortCutTableFn = std::function<void()>;

// Every default in order: the first half, initShortCutTable (when given),
// the second half. The screen size is in twips; paths are joined with "/".
// Needs Paths.WorkDir and Build (the per-build constants) in place. Of the
// view it raises only the start-up's mark, which keeps the pages and the
// picture from refreshing until start-up ends.
void ApplyBuiltInDefaults(FrameModel& model, FrameSession& session, FrameView& view, double screenWidthTwips,
                          double screenHeightTwips, const InitShortCutTableFn& initShortCutTable = {});

// The built-in colours of the reactions and of the reaction moments. Reading
// the last-run settings file gives them back to colours that were never set
// (all three values 0).
inline const ColorTexts kReForceDefaultColor = {"255", "120", "255"};
inline const ColorTexts kReMomentDefaultColor = {"120", "120", "255"};

// The section-property display units of SectionChoiceDialog.ComboVesTan (0 mm, 1 cm,
// 2 m): the factors from millimetre units to the display unit of area,
// second moment, modulus and length, and their captions. Another code
// leaves the units as they are.
void SetSectionUnits(FrameSettings& s);

}  // namespace frame
