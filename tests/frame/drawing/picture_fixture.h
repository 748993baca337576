#pragma once
// A model picture to draw into: a document in mm with the image settings at
// their designed sizes, a recording canvas of 601 × 601 pixels and the
// window's inputs for a picture 9015 twips square showing the node page of
// the data tab. The view looks along Y (azimuth 0, elevation 0) at zoom 1.

#include <memory>
#include <vector>

#include "frame/document/frame_doc.h"
#include "frame/drawing/draw_context.h"
#include "frame/drawing/model_view_pass.h"
#include "platform/core/recording_canvas.h"

namespace frame::test {

// The image settings at their designed sizes, zoom 1 and a picture 9015
// twips square.
inline void UseDesignedPicture(FrameDoc& doc, DrawInputs& in) {
  in.PicWidthTwips = 9015;
  in.PicHeightTwips = 9015;
  doc.Session.Settings.View.ViewZoom = 1;
  ImgSetSettings& img = doc.Session.Settings.ImgSet;
  img.OptLineWide = 1;
  img.TxtSupMax = img.TxtAxisGMax = img.TxtAcceMax = "5";
}

struct PictureFixture {
  std::unique_ptr<FrameDoc> owned = std::make_unique<FrameDoc>();
  FrameDoc& doc = *owned;
  platform::RecordingCanvas pic{601, 601};
  DrawInputs in;

  PictureFixture() { UseDesignedPicture(doc, in); }

  int Node(double x, double y, double z) {
    const int n = ++doc.Model.Model.Nodes.Count;
    NodeRecord& r = doc.Model.Model.Nodes.Rec[n];
    r.X = x;
    r.Y = y;
    r.Z = z;
    return n;
  }

  void View(double azimuth, double elevation) {
    doc.Session.Settings.View.ViewAzimuth = azimuth;
    doc.Session.Settings.View.ViewElevation = elevation;
  }

  PassResult Pass() { return RunModelViewPass(pic, doc.Model, doc.Session, doc.View, in); }
  PictureView& Picture() { return doc.View.Picture; }

  std::vector<platform::CanvasRecord> Lines() const { return pic.RecordsOf(platform::CanvasOp::Line); }
};

}  // namespace frame::test
