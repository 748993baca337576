#pragma once
// The beam program's commands that keys can start, declared once with their
// identifiers, their names in the key table and its file, and their default
// keys (MakeCmdNameList). The window binds a handler to each identifier;
// the key table, the key file "Bolk_ShortCutKey.csv" of the work folder and
// the dispatch of a key come from these declarations.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "common/commands/command_registry.h"
#include "common/commands/shortcut_keys.h"

namespace beam {

struct BeamCommandRow {
  const char* Id;
  int ShortCutNo;            // 1..44, the command's line of the key file
  const char* ShortCutName;  // as the key table and its file name it
  const char* DefaultKey;    // a key slot's name
  // The command button a click on which runs it ("BtnView(3)"); empty for
  // a command of the menus or lists.
  const char* Button;
};

// The 44 commands in the order of their numbers.
const std::vector<BeamCommandRow>& BeamCommandRows();

// The commands and the key file: line 1 "ゼンク構造解析12 ショートカットキー
// 設定" and "BOLK12"; files of the versions 10 and 11 are read too.
const commands::ShortCutScheme& BeamShortCutScheme();

// The handler of an identifier; an empty function for one the window does
// not handle yet (such a command is declared and does nothing).
using BeamCommandHandlers = std::function<std::function<void()>(std::string_view id)>;

// The declarations with the window's handlers.
commands::Registry BeamCommands(const BeamCommandHandlers& handlerFor);

}  // namespace beam
