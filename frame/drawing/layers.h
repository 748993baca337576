#pragma once
// The layers of the model picture that the model view pass calls, in the
// pass's order. Each is a plain function of the pass's DrawContext; what it
// reads and writes of PictureView is listed in picture_view.h. Each layer
// lives in the file named for what it draws.

#include <string>
#include <vector>

#include "common/drawing/support_symbols.h"
#include "frame/drawing/draw_context.h"

namespace frame {

// Load scale: LoadUnit, LoadPenFactor and the three load maxima.
void ComputeLoadScale(DrawContext& ctx);

// Section outlines: reload of the outlines when asked (by a screen pass;
// a report draws the outlines the screen read), and their sizes.
void PrepareSectionOutlines(DrawContext& ctx);

// The joint table rebuilt from the pairs of coincident nodes, by a screen
// pass; a report labels the joints the screen found. Ends the pass with its
// own message (PassStop) when there are too many pairs.
void RebuildJointTable(DrawContext& ctx);

void DrawDimensionLines(DrawContext& ctx);
void DrawAttentionFlags(DrawContext& ctx);

// Node dots, node highlights and node numbers.
void DrawNodes(DrawContext& ctx);
// Labels of the joints, next to their first nodes.
void DrawJointLabels(DrawContext& ctx);
// The label of each joint 1..count (index 0 unused): its first node, a mark
// of its conditions (p pin, r rigid, blank free, s other) and its second
// node; joints at one place share the label of the first of them, the
// others' labels are empty.
std::vector<std::string> JointLabelTexts(const SetugouTable& table);
// The support symbol of every supported node shown, through Dsp_Pic_SupType.
void DrawSupports(DrawContext& ctx);
// The support symbol of one node.
void Dsp_Pic_SupType(DrawContext& ctx, int node);

// The style of the model view's support symbols, from what the pass keeps
// in PictureView and the image settings.
drawing::SupportStyle ModelViewSupportStyle(const DrawContext& ctx);

// Member lines, their colours and highlights.
void DrawMembers(DrawContext& ctx);

// The loads of the current pattern as the load grids edit them.
void DrawPointLoads(DrawContext& ctx);
void DrawDistributedLoads(DrawContext& ctx);
void DrawMomentLoads(DrawContext& ctx);
void DrawTrapezoidLoads(DrawContext& ctx);
void DrawMasses(DrawContext& ctx);

void DrawMemberLabels(DrawContext& ctx);
void DrawMemberAxes(DrawContext& ctx);

void DrawSectionOutlines(DrawContext& ctx);
void DrawCentreOfGravity(DrawContext& ctx);

// The result overlay, called last while the results of the current pattern
// are shown. It calls the steps below in this order.
void Dsp_Pic_Result(DrawContext& ctx);
void DrawReactionForces(DrawContext& ctx);
void DrawReactionMoments(DrawContext& ctx);
// Deformed and coloured members, with the axial force values on them.
void DrawDeformedShape(DrawContext& ctx);
// Moment and shear diagrams with their values and maximum marks.
void DrawMemberForceDiagrams(DrawContext& ctx);
// Frame-plane members, displacement values and the total mass caption.
void DrawResultClosingSteps(DrawContext& ctx);

// In place of the overlay after a run whose displacement or rotation went
// over its limit: that run's displaced members in red, ten times the usual
// size, with the model's node numbers, over the undeformed model. Nothing
// else of the run is shown.
void DrawOverLimitShape(DrawContext& ctx);

// In place of the overlay after a run that found the structure unsound (a
// mechanism, results that did not balance): red rings around the place the
// run named, with the direction or the member to blame beside them.
void DrawRunFault(DrawContext& ctx);

// The model a picture of a failed run was made for is the model shown.
bool OutlineFitsModel(const RunModelOutline& outline, const ModelTables& m);

}  // namespace frame
