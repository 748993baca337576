#include "frame/files/loaded_model.h"

#include "frame/document/frame_doc.h"
#include "frame/document/model_reset.h"

namespace frame {

LoadedModel StartRead(const FrameDoc& doc) {
  LoadedModel m;
  m.Model.Units = doc.Model.Units;
  m.Model.MassInNewton = doc.Model.MassInNewton;
  m.Model.Title = doc.Model.Title;
  m.Model.Comment = doc.Model.Comment;
  m.Model.DimLines.History = doc.Model.DimLines.History;
  m.Model.DimLines.HistoryLevel = doc.Model.DimLines.HistoryLevel;
  m.Clc = doc.Settings.ClcSet;
  // As the model reset of the window: a format without self-weight factors
  // starts from the defaults, never from those of an earlier read.
  m.Clc.SelfWeightFactors = {"0", "0", "-1"};
  SetResetDefaults(m.Model, m.Clc);  // m.Model is newly made
  m.FramePlane = doc.FramePlane;
  m.Ryoiki = doc.Settings.Ryoiki;
  m.Grades = doc.Grades;
  return m;
}

void AdoptRead(FrameDoc& doc, LoadedModel&& loaded) {
  doc.Model = std::move(loaded.Model);
  doc.FramePlane = std::move(loaded.FramePlane);
  doc.Settings.ClcSet = std::move(loaded.Clc);
  doc.Settings.Ryoiki = std::move(loaded.Ryoiki);
  doc.Grades = std::move(loaded.Grades);
  doc.OverLimit = OverLimitShape{};
  if (loaded.Viewer) {
    doc.Analysis = std::move(loaded.Viewer->Analysis);
    doc.Results = std::move(loaded.Viewer->Results);
    doc.Juusin = std::move(loaded.Viewer->Juusin);
    doc.Batch = std::move(loaded.Viewer->Batch);
  }
}

}  // namespace frame
