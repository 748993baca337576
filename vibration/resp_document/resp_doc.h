#pragma once
// The one document object of the response window: its model, its working
// state and its view, each in a header of its own. The window owns it and
// hands each part the piece it works on; the logic takes only the part it
// needs (the readers and writers the model's tables, the outputs the values
// the window shows).

#include "vibration/resp_document/resp_doc_model.h"
#include "vibration/resp_document/resp_session.h"
#include "vibration/resp_document/resp_view.h"

namespace vibration {

struct RespDoc {
  RespDocModel Model;
  RespSession Session;
  RespView View;
};

}  // namespace vibration
