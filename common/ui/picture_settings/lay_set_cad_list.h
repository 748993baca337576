#pragma once
// The CAD program list as the layer settings dialog offers it: read anew
// each time the dialog opens, as another program of the suite may have
// changed it since start-up, and the choice written back after OK.

#include <cstdint>
#include <string>

#include "common/env/cad_list.h"
#include "common/env/program_paths.h"
#include "common/picture_settings/lay_set_form.h"

namespace picture_settings {

struct LaySetCadList {
  std::string Path;  // empty without a work folder
  env::CadListRead List;
};

// The list read, its programs' names and its damage put into the dialog's
// values. A list that does not exist yet is an empty one, not a damaged one.
LaySetCadList OfferCadList(const env::ProgramPaths& paths, LaySetValues& values);

// The chosen entry written back into the list and the program chosen. A
// damaged list is left as it is, so that nothing of it is lost; a list
// that cannot be written shows why. True when the list was written.
bool SaveCadChoice(env::ProgramPaths& paths, const LaySetCadList& list, std::int16_t index);

}  // namespace picture_settings
