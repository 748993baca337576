#pragma once
// The model picture of the benchmarks: a 1920 x 1080 picture with node,
// member and material numbers on, viewed from an angle, and the inputs of
// one drawing of it.

#include "bench/bench_application.h"
#include "frame/document/frame_doc.h"
#include "frame/drawing/model_view_pass.h"
#include "frame/shell/build_constants.h"
#include "frame/shell/default_settings.h"
#include "platform/core/twips.h"

namespace benchpicture {

constexpr int kWidth = 1920, kHeight = 1080;

// The settings of a started program, the current pattern's loads in the
// working copy, every node with a mass.
inline void PreparePicture(frame::FrameDoc& doc) {
  doc.Session.Paths.WorkDir = ".";
  doc.Session.Build = frame::MakeBuildConstants("");
  frame::ApplyBuiltInDefaults(doc.Model, doc.Session, doc.View, platform::PixelsToTwips(kWidth), platform::PixelsToTwips(kHeight));
  frame::ModelTables& m = doc.Model.Model;
  m.Patterns.Current = 1;
  m.PLoadWork.Loads = m.Patterns.Rec[1].Loads;
  for (int n = 1; n <= m.Nodes.Count; ++n) m.Nodes.Rec[n].Mass = 1000;
  frame::ImgSetSettings& img = doc.Session.Settings.ImgSet;
  img.ChkNodeNo = img.ChkElemNo = img.ChkZaiNo = 1;
  doc.Session.Settings.View.ViewAzimuth = 30;
  doc.Session.Settings.View.ViewElevation = 20;
}

inline frame::DrawInputs Inputs(bool results) {
  frame::DrawInputs in;
  in.PicWidthTwips = platform::PixelsToTwips(kWidth);
  in.PicHeightTwips = platform::PixelsToTwips(kHeight);
  in.ResultsShownFlg = results ? 1 : 0;
  in.Pages.TabMain = results ? 1 : 0;
  in.AccelerationTexts = {"0", "0", "-1"};
  return in;
}

}  // namespace benchpicture
