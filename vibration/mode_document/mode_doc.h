#pragma once
// The mode window's one object: the model, the working state and the view,
// each in a header of its own.

#include "vibration/mode_document/mode_doc_model.h"
#include "vibration/mode_document/mode_doc_session.h"
#include "vibration/mode_document/mode_doc_view.h"

namespace vibration::mode {

struct ModeDoc {
  ModeDocModel Model;
  ModeDocSession Session;
  ModeDocView View;
};

// What the picture shows by the settings file's values, and the values
// kept back into the settings, so that the view menu's and the view
// buttons' changes last to the next run.
ModePictureOptions PictureOptionsOf(const ModeSettings& s);
void KeepPictureOptions(const ModePictureOptions& o, ModeSettings& s);

}  // namespace vibration::mode
