#pragma once
// The one document object of the frame program, which the main window owns.
// It is made of three parts, each in a header of its own:
//   FrameModel   (frame_model.h)    the model: what the data files store and
//                                   the analysis reads;
//   FrameSession (frame_session.h)  the working state: the build's constants,
//                                   paths, settings, flags and run state, the
//                                   open file's lock, the shared data found at
//                                   start-up, undo and the recent files;
//   FrameView    (frame_view.h)     the view: the grids, what the result pages
//                                   and the picture show, the pick state, the
//                                   multi-selection, the marks that guard the
//                                   refreshes, the animation and the pointer
//                                   (its ShownView part, shown_view.h, is what
//                                   the logic reads of it).
// Each header's opening comment gives the rule by which a field belongs to
// it. Logic functions take the parts they need (doc.Model, doc.Session,
// doc.View), `const FrameModel&` where they only read the model, and include
// only those headers; the forms take the whole FrameDoc and hand each
// function the part it takes.

#include "frame/document/frame_model.h"
#include "frame/document/frame_session.h"
#include "frame/document/frame_view.h"

namespace frame {

struct FrameDoc {
  FrameModel Model;
  FrameSession Session;
  FrameView View;

  FrameDoc() = default;
  FrameDoc(const FrameDoc&) = delete;
  FrameDoc& operator=(const FrameDoc&) = delete;
  FrameDoc(FrameDoc&&) = default;
  FrameDoc& operator=(FrameDoc&&) = default;
};

}  // namespace frame
