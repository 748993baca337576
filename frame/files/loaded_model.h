#pragma once
// A model read from a file before it replaces the one in the window. Every
// reader fills a LoadedModel that starts as a copy of the program's state
// with the model tables emptied; only when the whole file was read does
// AdoptRead put it in place, so a failed read changes nothing the user has.

#include <optional>
#include <string>
#include <vector>

#include "frame/document/analysis_tables.h"
#include "frame/document/grade_groups.h"
#include "frame/document/model_settings.h"
#include "frame/document/model_tables.h"
#include "platform/core/message_box.h"

namespace frame {

struct FrameModel;

// What a viewer file keeps besides its model: the analysis model and the
// results of the solved patterns, the centre of gravity and the log of the
// continuous calculation.
struct ViewerData {
  AnalysisModel Analysis;
  ResultTables Results;
  JuusinResult Juusin;
  BatchLog Batch;
};

struct LoadedModel {
  ModelTables Model;
  std::string FramePlane;   // the build's value; plane files may set it
  ClcSettings Clc;          // self-weight texts, inclined option, viewer settings
  RyoikiRecord Ryoiki;      // drawing region
  GradeGroups Grades;       // a file may choose a group and add grades to it
  std::optional<ViewerData> Viewer;
  // Messages to show once the model is in place (notices, not failures).
  std::vector<platform::MsgShown> Notices;
};

// The start of every read: the program's state with the model reset.
LoadedModel StartRead(const FrameModel& model);

// Puts a completely read model in place of the current one.
void AdoptRead(FrameModel& model, LoadedModel&& loaded);

}  // namespace frame
