/*
 * Builds the key file format from the file name and a tag stem without version number.
 */
#include "beam/shell/beam_shortcut_file.h"

namespace beam {

commands::ShortCutFileFormat BeamShortCutFile() { return commands::SuiteShortCutFile("Bolk_ShortCutKey.csv", "BOLK"); }

}  // namespace beam
