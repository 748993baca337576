/*
 * Reads the CAD list for the layer settings dialog and later writes the choice back. The
 * LaySetCadList from OfferCadList goes into SaveCadChoice, so the choice is written to the path
 * and with the programs that were offered.
 */
#include "common/ui/picture_settings/lay_set_cad_list.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "common/env/cad_program.h"
#include "platform/core/message_box.h"

namespace picture_settings {

LaySetCadList OfferCadList(const env::ProgramPaths& paths, LaySetValues& values) {
  LaySetCadList list;
  list.Path = paths.WorkDir.empty() ? std::string() : env::CadListPath(paths);
  std::error_code ec;
  // With ec a failed check returns false instead of throwing, and the list stays empty.
  if (!list.Path.empty() && std::filesystem::exists(list.Path, ec)) list.List = env::ReadCadList(list.Path);
  values.CadNames.clear();
  for (const env::CadProgram& p : list.List.Programs) values.CadNames.push_back(p.Name);
  values.ListDamaged = list.List.Damaged;
  return list;
}

bool SaveCadChoice(env::ProgramPaths& paths, const LaySetCadList& list, std::int16_t index) {
  if (list.List.Damaged || list.Path.empty()) return false;
  if (const std::optional<platform::MsgShown> refused =
          env::SaveCadChoice(paths, list.Path, list.List.Programs, index)) {
    platform::MsgBox(*refused);
    return false;
  }
  return true;
}

}  // namespace picture_settings
