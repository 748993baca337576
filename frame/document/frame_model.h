#pragma once
// The model of the frame program: what the data files store and the
// analysis reads. The plane string of the build, the model tables, the
// calculation settings and the drawing region that the files keep with the
// tables, the material-grade groups, and what the last analysis runs left
// behind: the analysis model, the results of every load pattern, what the
// solver keeps for the next run, the centre of gravity, the log of the
// continuous calculation, the member lengths and the structure's mass.
// Readers, writers and the analysis take this part of the document; the
// session and view state around it is FrameDoc's (frame/document/frame_doc.h).

#include <string>
#include <vector>

#include "frame/document/analysis_tables.h"
#include "frame/document/grade_groups.h"
#include "frame/document/kept_solver.h"
#include "frame/document/model_settings.h"
#include "frame/document/model_tables.h"

namespace frame {

struct FrameModel {
  std::string FramePlane;  // "", "2D", "XY", "XZ" or "YZ"

  ModelTables Model;
  ClcSettings ClcSet;
  RyoikiRecord Ryoiki;

  // The material grades offered; a file may choose a group and add grades.
  GradeGroups Grades;

  // The analysis model and results of the last runs, the centre of gravity
  // and the log of the continuous calculation.
  AnalysisModel Analysis;
  ResultTables Results;
  KeptSolver Solver;  // the solver's arrays and the factors of its last solve
  OverLimitShape OverLimit;  // of the last run, when it moved too far
  RunFault Fault;            // of the last run, when it found the structure unsound
  JuusinResult Juusin;
  BatchLog Batch;
  std::vector<double> MemberLengths;  // per member 0..count, read by the result grids
  double StructureMass = 0;  // kg, node and member masses of the last analysis run
};

}  // namespace frame
