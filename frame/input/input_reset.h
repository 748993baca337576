#pragma once
// The reset of the model and the input grids (Init_Input_Ctrl without the
// window): start-up, New and Open begin from it, and then refill the grids.

#include "frame/document/frame_grids.h"
#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"

namespace frame {

// Empties the model: every count 0 and every field of every slot at the
// default a data file's read leaves behind its counts (nodes free and at
// the origin, joints fully restrained in the global frame, no loads, every
// pattern with the accelerations 0, 0, -1 G), so that a model typed from
// the reset and one read back from its file are equal field by field; a
// command that adds an entry sets every field of it. The masses are held in
// kg, there is no
// centre of gravity, no display-group members, no results, nothing changed.
// The materials take the first grade of the current grade group, E and the
// strengths in the current units, unless keepMaterials (New keeping the
// materials) leaves them as they are.
void ResetInputModel(FrameModel& model, FrameSession& session, bool keepMaterials);

// The row grids back to their header row with the layouts' captions; the
// material grid shows its row captions (with the section unit texts) and
// the material numbers, and no properties until the next refill.
void ResetInputGrids(const FrameModel& model, const FrameSettings& settings, FrameGrids& grids,
                     MatRowCaptionTable& captions);

// The texts of the boxes and lists the reset puts back.
inline constexpr char kResetBoxText[] = "0";
inline constexpr int kResetZaiNoItem = 1;  // material 1 in the material-number list

}  // namespace frame
