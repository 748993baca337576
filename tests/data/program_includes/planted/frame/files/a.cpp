#include "frame/files/a.h"
#include "beam/document/beam_doc.h"
