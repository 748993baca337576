#pragma once
// The model of the frame program: what the data files store and the
// analysis reads. The plane string of the build, the model tables, the
// calculation settings and the drawing region that the files keep with the
// tables, the material-grade groups, and what the last analysis runs left
// behind: the analysis model, the results of every load pattern, what the
// solver keeps for the next run, the centre of gravity, the log of the
// continuous calculation, the member lengths and the structure's mass.
//
// The rule: a field belongs here when a data file stores it or the analysis
// reads or leaves it; how the program works on the model (settings, paths,
// flags, undo) is the working state (frame/document/frame_session.h), what
// the window shows of it is the view (frame/document/frame_view.h), and
// FrameDoc (frame/document/frame_doc.h) composes the three. Readers, writers
// and the analysis take this part alone.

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
