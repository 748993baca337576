// Any bytes as a shortcut-key assignment file: read at start-up over the
// default keys, imported by the settings dialog's form (then written back
// and read again, which must give the same keys), for a scheme of 72
// commands as large as the frame program's.
// Neither reader refuses a file: a file of another program or version is
// left alone, so any exception, a hang or a sanitizer report is a fault.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/commands/shortcut_key_form.h"
#include "common/commands/shortcut_keys.h"
#include "common/textfile/line_source.h"
#include "fuzz/fuzz_files.h"

namespace {

const commands::ShortCutScheme& Scheme() {
  static const commands::ShortCutScheme scheme = [] {
    std::vector<commands::ShortCutCommand> list;
    for (int c = 1; c <= 72; ++c) {
      list.push_back({"コマンド" + std::to_string(c), commands::ShortCutSlotName(1 + (c * 7) % commands::kShortCutSlotCount)});
    }
    commands::ShortCutFileFormat file{"keys.csv", "試験12 ショートカットキー設定", "TEST12", {}};
    for (const char* v : {"12", "11", "10"}) file.Accepted.emplace_back(std::string("TEST") + v, std::string("試験") + v);
    return commands::ShortCutScheme(std::move(list), std::move(file));
  }();
  return scheme;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string dir = fuzzfiles::FreshFolder("keys");
  const std::string path = dir + "/keys.csv";
  fuzzfiles::WriteBytes(path, fuzzfiles::Bytes(data, size));
  textfile::LineSource startUp = textfile::LineSource::Open(path);
  commands::ShortCutTable table = Scheme().Defaults();
  Scheme().ApplyFile(table, startUp);

  textfile::LineSource imported = textfile::LineSource::Open(path);
  commands::ShortCutKeyForm form(Scheme(), table);
  if (!form.Import(imported) || !form.SetNameRefusal().empty()) return 0;
  (void)form.DuplicateMessage();
  // A set name the form accepts goes into the file and comes back as it was.
  textfile::LineSource written("written", form.FileLines());
  commands::ShortCutKeyForm back(Scheme(), commands::ShortCutTable{});
  if (!back.Import(written) || back.SetName != form.SetName || back.KeyOfCommand != form.KeyOfCommand) std::abort();
  return 0;
}
