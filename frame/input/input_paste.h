#pragma once
// The paste of the input tables from the clipboard: tab-separated text with
// one heading row, in the layout that the copy of each table writes, so that
// a table can be copied, edited in a spreadsheet and pasted back. A paste
// overwrites its table from the first row; the node, member, spring,
// column-base and forced-displacement tables take their row count from the
// text. Numbers are stored as they stand, in the units the grids show.
//
// The whole text is checked before anything of the model changes, and a
// fault refuses the paste with a message that names the row (and the
// column) of the text and the reason, rather than storing something other
// than what the text says:
// - a cell that is not a number, a whole number outside what its field can
//   name (a node, member, material, set or pattern that is not there), a
//   negative spring constant or mass, a support kind or joint condition
//   that the lists do not offer, a trapezoid set without its end row;
// - more rows than the table holds (they would otherwise be cut off);
// - a row that is matched to its node, member, joint, pattern, set or
//   material by its position but names another one in its first column (a
//   copy of a grid that showed only some rows);
// - a node table that would drop nodes still used by members, joints,
//   trapezoid sets or support entries, and a member table that would drop
//   members named as a joint's reference axes;
// - a text that the data files could not give back: one with a line break,
//   or with a character that code page 932 cannot hold. Commas, quotes and
//   tabs are kept; the data files quote them.
// The table ends at its first blank row, so a copy may carry a legend
// below an empty line. Nodes and members that a paste adds or drops leave
// no loads, springs, masses or forced displacements behind, in any pattern.

#include <cstdint>
#include <optional>
#include <string>

#include "frame/document/frame_model.h"
#include "frame/document/model_tables.h"
#include "platform/core/message_box.h"

namespace frame {

// The table a paste fills: the index of its paste button, the same as the
// copy index of the table.
enum class PasteTarget : std::int16_t {
  Nodes = 0,           // coordinates and support kinds
  Elems = 1,           // members
  PointLoads = 2,      // of the current pattern
  DistLoads = 3,       // of the current pattern
  Moments = 4,         // of the current pattern
  Springs = 10,        // spring supports
  Kyousei = 11,        // forced displacements
  Joints = 12,         // conditions of the existing joints
  Patterns = 13,       // all 50 load patterns with their loads
  MaterialNames = 15,  // names of materials 1 to 200
  RotSprings = 16,     // column-base springs
  Trapezoids = 17,     // trapezoid sets of the current pattern
  MassFlags = 18,      // node masses and attention flags
};

// True for the index of a paste button.
bool IsPasteTarget(int index);

struct PastePlan {
  // Set when the paste is refused; nothing below then holds.
  std::optional<platform::MsgShown> Refusal;
  // Asked before the paste (Yes/No) when the text's row count differs from
  // the table's; No ends the paste with nothing changed.
  std::optional<platform::MsgShown> Question;
  // The model tables as the paste leaves them.
  ModelTables Tables;
  // The load pattern whose results the paste invalidates: 0 all of them,
  // -1 none.
  std::int16_t Unsolved = -1;
  // Shown when the paste is in place.
  platform::MsgShown Done;
};

// Plans the paste of text (UTF-8; nothing when the clipboard holds no text)
// into the target table of model. framePlane is the plane of the plane build
// (empty in the space build): pasted coordinates off a chosen plane become
// 0; while the plane is not chosen yet ("2D") they are kept.
PastePlan PlanClipPaste(const ModelTables& model, const std::string& framePlane, PasteTarget target,
                        const std::optional<std::string>& text);

// Puts the tables of a plan that was not refused in place and clears the
// solved flags it names.
void ApplyClipPaste(FrameModel& model, PastePlan&& plan);

}  // namespace frame
