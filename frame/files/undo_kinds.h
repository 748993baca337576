#pragma once
// The kinds of the frame program's undo entries. A kind says which control
// took the edit, and so where its replay puts the text back; its number is
// the one the entries have always carried in the undo list. Numbers that
// name no kind here (15, 58 to 60, 62 to 89) are recorded by no control and
// replayed as nothing; a command's snapshot entry is 90, and every number
// from 90 up is replayed as a snapshot.

#include <cstdint>

#include "common/undo/undo_log.h"

namespace frame {

enum class UndoKind : std::int16_t {
  InputPage = 1,  // TabPre: the input page shown
  NodeX = 2,      // TxtPos(0); NodeY, NodeZ follow (TxtPos(1), TxtPos(2))
  NodeY = 3,
  NodeZ = 4,
  SupportKind = 5,  // ComboSup
  SpringX = 6,      // TxtSpK(0..2)
  SpringY = 7,
  SpringZ = 8,
  KyouseiDx = 9,  // TxtKyousei(0..5): three displacements, three rotations
  KyouseiDy = 10,
  KyouseiDz = 11,
  KyouseiRx = 12,
  KyouseiRy = 13,
  KyouseiRz = 14,
  StartNode = 16,       // ComboStNo
  EndNode = 17,         // ComboEndNo
  MaterialNo = 18,      // ComboZaiNo
  Angle = 19,           // TxtRotAng
  MaterialChoice = 20,  // ComboZaiScroll: the material shown
  MaterialName = 21,    // TxtZairyoMeisho (index: the material)
  MaterialGrade = 22,   // ComboZai
  MemberKind = 23,      // the truss-kind cell of GridZairyo (index: the material)
  PatternSwitch = 24,   // ComboPLoadScroll: the load pattern shown
  PatternName = 25,     // TxtPLoadName
  AccelerationX = 26,   // TxtGX, TxtGY, TxtGZ
  AccelerationY = 27,
  AccelerationZ = 28,
  LoadPage = 29,    // TabLoad: the load page shown
  PointLoadX = 30,  // TxtLoadF(0..2)
  PointLoadY = 31,
  PointLoadZ = 32,
  DistLoadX = 33,  // TxtLoadD(0..2)
  DistLoadY = 34,
  DistLoadZ = 35,
  MomentX = 36,  // TxtLoadM(0..2)
  MomentY = 37,
  MomentZ = 38,
  TrapStartNode = 39,  // ComboTDStNo
  TrapEndNode = 40,    // ComboTDEndNo
  TrapStartX = 41,     // TxtLoadTD(0..5): start X, Y, Z, end X, Y, Z
  TrapStartY = 42,
  TrapStartZ = 43,
  TrapEndX = 44,
  TrapEndY = 45,
  TrapEndZ = 46,
  ColumnBaseX = 47,  // TxtRotSpK(0..2)
  ColumnBaseY = 48,
  ColumnBaseZ = 49,
  Mass = 50,               // TxtMass
  Flag = 51,               // ComboFlag
  JointPosition = 52,      // ComboSetugou(0..2): position, rotation, reference member
  JointRotation = 53,
  JointReference = 54,
  AddedMass = 55,   // TxtAddMass (index: the material)
  SafetyClass = 56, // ChkPloadSafeRateID of the current pattern
  MassUnit = 57,    // the caption toggle BtnLoadMassEtc(1)
  AllTruss = 61,    // ChkTrussAll
  Snapshot = undo::kFirstSnapshotKind,  // a command's snapshot of the whole model
};

using undo::BoxOf;
using undo::KindIn;
using undo::KindNumber;

// The kind of box i of a row of boxes whose first box's kind is `first`
// (TxtPos(i) of NodeX, TxtLoadTD(i) of TrapStartX, ...).
constexpr UndoKind NthKind(UndoKind first, int i) { return static_cast<UndoKind>(KindNumber(first) + i); }

}  // namespace frame
