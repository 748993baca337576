#pragma once
// The material page's commands without the window: paging between
// materials, the member-kind cycle, the all-members-truss switch and
// clearing a material's section.

#include <cstdint>
#include <string>

#include "frame/document/model_tables.h"

namespace frame {

struct FrameModel;
struct FrameSession;


// The material a paging button shows from current (1 to 200): 0 the first,
// 1 the nearest lower one with a section name, 2 the previous, 3 the next,
// 4 the nearest higher one with a section name, 5 the last. A move that
// finds nothing stays on current.
int PagedMaterial(const MatTable& materials, int current, int button);

// Cycles the member kind of material (plain member, truss, brace, plain
// member) when it has a section (A not 0), recorded for undo (kind 23).
// The centre of gravity is invalidated in any case; a cycle also drops the
// material's cached outline, clears every pattern's solved flag and the
// shown results and marks the data as changed. True when the kind changed.
bool CycleMemberKind(FrameModel& model, FrameSession& session, int material);

// The all-members-truss switch: stored in the model, recorded for undo
// (kind 61, index the current material); a change turns every member's
// ends into pins, so no solved pattern stays current.
void SwitchAllTruss(FrameModel& model, FrameSession& session, bool on);

// The question before clearing a material's section.
std::string ClearSectionQuestion(int material);
// Material's section becomes empty: name, size, A, the second moments,
// section moduli and ie 0, the member kind plain. Its name, grade, elastic
// constants, Ay, Az and colour stay; members keep their material number.
// One undoable step (a snapshot before it); results computed with the
// section are no longer current, so every pattern's solved flag is
// cleared. False (nothing done) for a material outside 1 to 200.
bool ClearMaterialSection(FrameModel& model, FrameSession& session, int material);

}  // namespace frame
