#pragma once
// What the four bulk-edit dialogs show and hand back, without the forms:
// their lists, which coordinate boxes may be changed, the captions that
// follow the load kind and the mass unit, and the settling of expressions
// still pending in their number boxes on OK.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "frame/input/bulk_edit.h"

namespace frame {

// The node dialog's support list: kNoChange, then the support kinds in
// the order of the node table's support list.
std::vector<std::string> BulkSupportItems();
// The texts of the X, Y, Z boxes: the texts common to all rows, emptied for
// an axis that is not in the plane of a plane-frame model (framePlane "XZ"
// keeps X and Z; "2D" keeps none; "" is the space build). An empty box is
// locked.
std::array<std::string, 3> NodeBulkBoxTexts(const std::array<std::string, 3>& common, std::string_view framePlane);

// The mass dialog: its flag list (kNoChange, an empty entry that clears the
// flag, "A" to "Z") and the mass label with the unit ("(kg)" or "(N)").
std::vector<std::string> BulkFlagItems();
std::string MassBulkLabel(const std::string& massUnit);

// The load dialog's caption; moments have no inclined-load wizard.
std::string LoadBulkCaption(BulkLoad kind);
bool LoadBulkHasWizard(BulkLoad kind);

// The member dialog's angle list.
std::vector<std::string> BulkAngleItems();

// OK settles every box that still holds an expression, in box order: an
// empty right operand leaves the text (the caller reads its left operand),
// otherwise the text becomes the result, a negative one included. A box
// whose expression has no finite result (a division by zero) keeps its text
// and is named in Refused (-1 for none): the dialog then stays open, so
// that no unsettled expression goes into the model.
struct SettledBoxes {
  std::vector<std::string> Texts;
  int Refused = -1;
};
SettledBoxes SettlePendingBoxes(const std::vector<std::string>& texts);

}  // namespace frame
