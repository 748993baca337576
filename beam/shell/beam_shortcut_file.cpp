#include "beam/shell/beam_shortcut_file.h"

#include <string>

namespace beam {

commands::ShortCutFileFormat BeamShortCutFile() {
  commands::ShortCutFileFormat file;
  file.FileName = "Bolk_ShortCutKey.csv";
  file.Title = "ゼンク構造解析12 ショートカットキー設定";
  file.Tag = "BOLK12";
  for (const char* version : {"12", "11", "10"}) {
    file.Accepted.emplace_back(std::string("BOLK") + version,
                               std::string("ゼンク構造解析") + version + " ショートカットキー設定");
  }
  return file;
}

}  // namespace beam
