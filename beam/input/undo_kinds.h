#pragma once
// The kinds of the beam program's undo entries. A kind says which control
// took the edit, and so where its replay puts the text back; its number is
// the one the entries have always carried in the undo list. Numbers that
// name no kind here (7, 9, 19, 23, 37 to 89) are recorded by no control and
// replayed as nothing; the snapshot entries of the commands that change the
// model as a whole are 90 and, for the moving-node page's merge, 91.

#include <cstdint>

#include "common/undo/undo_log.h"

namespace beam {

enum class UndoKind : std::int16_t {
  MainPage = 1,        // TabMain: the page shown
  NodeX = 2,           // TxtPos; the node grid's boxes follow in its columns
  SupportKind = 3,     // ComboSup
  SpringConstant = 4,  // TxtBaneK
  Mass = 5,            // TxtMass
  Flag = 6,            // ComboFlag
  SpanMaterial = 8,    // ComboZaiNo of the element grid
  BaseX = 10,          // TxtMvBaseX(index - 1)
  StepX = 11,          // TxtMvStepX(index - 1)
  MoveBaseNo = 12,     // ComboMvBaseNo; the moving-condition grid's boxes follow
  MoveDistance = 13,   // TxtMvNodePos
  MoveSupportKind = 14,     // ComboMvSup
  MoveSpringConstant = 15,  // TxtMvBaneK
  MovePointLoad = 16,       // TxtMvLoadF
  MoveMoment = 17,          // TxtMvLoadM
  MoveMass = 18,            // TxtMvMass
  MaterialChoice = 20,      // ComboZaiScroll: the material shown
  MaterialName = 21,        // TxtZairyoMeisho
  MaterialGrade = 22,       // ComboZai (index: the material)
  PatternSwitch = 24,       // ComboPLoadScroll: the load pattern shown
  PatternName = 25,         // TxtPLoadName
  Gravity = 26,             // TxtGV
  SafetyClass = 27,         // ChkPloadSafeRateID
  PointLoad = 28,           // TxtLoadF
  Moment = 29,              // TxtLoadM
  TrapStartNode = 30,       // ComboTDStNo
  TrapEndNode = 31,         // ComboTDEndNo
  TrapStartValue = 32,      // TxtLoadTDSt
  TrapEndValue = 33,        // TxtLoadTDEnd
  NodeMassUnit = 34,        // the caption of BtnMassTan
  MoveMassUnit = 35,        // the caption of BtnMvMassTan
  AddedMass = 36,           // TxtAddMass
  Snapshot = undo::kFirstSnapshotKind,  // a command's snapshot of the whole model
  MergeSnapshot = 91,                   // the moving-node page's merge (BtnMarge)
};

using undo::BoxOf;
using undo::KindIn;
using undo::KindNumber;

}  // namespace beam
