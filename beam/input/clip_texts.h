#pragma once
// The paste of the input tables from the clipboard (BtnClipPaste): the
// nodes, the moving conditions, the material names and the 50 load
// patterns with their loads, read in the layouts their copy writes
// (MakeClipData of the outputs), so that a table copied, edited in a
// spreadsheet and pasted back comes back as it was.
//
// A paste checks the whole text before anything of the model changes; a
// fault refuses it with a message naming the row (and the column) of the
// text and the reason: a heading that does not name the table, a cell that
// is not a number, a whole number outside what its field can name, a
// support kind the lists do not offer, a negative spring constant or mass,
// a text the data files could not keep, more rows than the table holds
// (nodes and moving conditions together 100, 100 distributed loads in a
// pattern, 200 materials, 50 patterns), a row matched to an entry by its
// position that names another entry, and a pattern whose rows do not fit
// the nodes of the model. A table ends at its first blank row, so that the
// copy's legend below an empty line is not taken.

#include <optional>
#include <string>

#include "beam/document/beam_model.h"
#include "platform/core/message_box.h"

namespace beam {

// The layouts: the index of the copy and of the paste button.
enum class ClipLayout : int { Nodes = 0, MoveNodes = 1, MaterialNames = 3, Patterns = 4 };

struct BeamPastePlan {
  // Set when the paste is refused; nothing below holds then.
  std::optional<platform::MsgShown> Refusal;
  BeamModel Model;  // the model as the paste leaves it
  // Shown when the paste is in place (none for the patterns).
  std::optional<platform::MsgShown> Done;
};

// Plans the paste of text (none: the clipboard holds no text) into the
// table of the layout.
BeamPastePlan PlanBeamPaste(const BeamModel& model, ClipLayout layout, const std::optional<std::string>& text);

// Puts the tables of a plan that was not refused in place: the nodes with
// the materials of their spans, the moving conditions, the material names,
// or the patterns with the working copy of the current one. Every
// pattern's calculated flag is cleared, except by the material names.
void ApplyBeamPaste(BeamModel& model, ClipLayout layout, BeamPastePlan&& plan);

}  // namespace beam
