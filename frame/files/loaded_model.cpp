#include "frame/files/loaded_model.h"

#include "frame/document/frame_model.h"
#include "frame/document/model_reset.h"

namespace frame {

LoadedModel StartRead(const FrameModel& model) {
  LoadedModel m;
  m.Model.Units = model.Model.Units;
  m.Model.MassInNewton = model.Model.MassInNewton;
  m.Model.Title = model.Model.Title;
  m.Model.Comment = model.Model.Comment;
  m.Model.DimLines.History = model.Model.DimLines.History;
  m.Model.DimLines.HistoryLevel = model.Model.DimLines.HistoryLevel;
  m.Clc = model.ClcSet;
  // As the model reset of the window: a format without self-weight factors
  // starts from the defaults, never from those of an earlier read.
  m.Clc.SelfWeightFactors = {"0", "0", "-1"};
  SetResetDefaults(m.Model, m.Clc);  // m.Model is newly made
  m.FramePlane = model.FramePlane;
  m.Ryoiki = model.Ryoiki;
  m.Grades = model.Grades;
  return m;
}

void AdoptRead(FrameModel& model, LoadedModel&& loaded) {
  model.Model = std::move(loaded.Model);
  model.FramePlane = std::move(loaded.FramePlane);
  model.ClcSet = std::move(loaded.Clc);
  model.Ryoiki = std::move(loaded.Ryoiki);
  model.Grades = std::move(loaded.Grades);
  model.OverLimit = OverLimitShape{};
  model.Fault = RunFault{};
  model.Solver.DropFactors();
  // The results of the last runs belong to the model they were computed
  // for: a file brings its own (a viewer file) or none.
  ViewerData results = loaded.Viewer ? std::move(*loaded.Viewer) : ViewerData{};
  model.Analysis = std::move(results.Analysis);
  model.Results = std::move(results.Results);
  model.Juusin = std::move(results.Juusin);
  model.Batch = std::move(results.Batch);
  model.MemberLengths.clear();
  model.StructureMass = 0;
}

}  // namespace frame
