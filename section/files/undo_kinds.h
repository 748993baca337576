#pragma once
// The kinds of the section program's undo entries. A kind says which
// control took the edit, and so where its replay puts the text back; its
// number is the one the entries have always carried in the undo list. The
// two snapshot kinds hold the section as it was: the whole of it before a
// change of the shape, grid or mesh, the dimension lines alone before a
// change of them.

#include <cstdint>

#include "common/undo/undo_log.h"

namespace section {

enum class UndoKind : std::int16_t {
  PicturePage = 1,   // Tab1: the page shown
  EditorPage = 2,    // TabElem: the editor's page shown
  MethodPage = 3,    // TabClc: the calculation method's page shown
  Material = 11,     // the material chosen
  Torque = 12,       // TxtTrq
  Length = 13,       // TxtLen
  Shape = undo::kFirstSnapshotKind,  // a snapshot of the whole section
  Dims = 91,                         // a snapshot of the dimension lines
};

using undo::KindNumber;

}  // namespace section
