#pragma once
// The beam program's shortcut key file "Bolk_ShortCutKey.csv" of the work
// folder: its first line "ゼンク構造解析12 ショートカットキー設定" with
// "BOLK12", and the files of the versions 10 and 11, which are read as they
// stand. The commands it names are the window's (beam_command_table).

#include "common/commands/shortcut_keys.h"

namespace beam {

commands::ShortCutFileFormat BeamShortCutFile();

}  // namespace beam
