#pragma once
// The beam's section shape dialog "断面形状選択": the suite's window
// (common/ui/sections) over SectionPick, with the beam's eight property
// boxes, the arrows "⇒" at the values the member takes, the orientation
// the member is used in and the caption "任意材料(&N)" of the arbitrary
// section.

#include <QWidget>
#include <optional>

#include "beam/input/section_pick.h"
#include "common/picture_settings/std_color_set.h"
#include "common/ui/sections/section_shape_dialog.h"

namespace beam {

using SectionPickDialog = sections::SectionShapeDialog;  // the design's form ZaiSele

// The boxes TxtData(0..7) top to bottom: A, Ix, Iy, ie, Zx, Zy, Ax, Ay.
const sections::SectionDialogDesign& BeamSectionDesign();

// Shows the dialog for material record.MatNo; the answer of OK, none after
// Cancel or the close box.
std::optional<SectionPickAnswer> ShowSectionPick(SectionPick& pick, const SectionPickRecord& record,
                                                 const SectionDisplay& display,
                                                 const picture_settings::StdColorSet& stdColors,
                                                 QWidget* parent = nullptr);

}  // namespace beam
