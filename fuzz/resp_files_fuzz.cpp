// Any bytes as one of the response program's files, chosen by the first
// byte: 0 the calculation's report (read for a chain of as many nodes as
// the second byte says, cut into members of two segments), 1 a saved
// response result (opened whole: the structure, the model and the
// tables), 2 the last-run settings file, 3 the damping record pasted from
// the clipboard. A read must either succeed or raise textfile::FileError;
// any other exception, a hang or a sanitizer report is a fault. What was
// read stays within its bounds. The settings file never refuses: what was
// read is written back, and reading that again gives the same settings,
// from the first write on (a byte that is no code page 932 character comes
// back as it was read).

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "common/textfile/text_file.h"
#include "fuzz/fuzz_files.h"
#include "vibration/resp_results/resp_damping_paste.h"
#include "vibration/resp_files/resp_result_file.h"
#include "vibration/resp_files/resp_settings_file.h"

using namespace vibration;

namespace {

void CheckTables(const RespResultTables& r, int nodes, int elems) {
  if (r.Empty()) return;
  if (r.Node[0].size() != static_cast<std::size_t>(r.OutCount + 1) * static_cast<std::size_t>(nodes + 1)) std::abort();
  if (r.Elem[0].size() != static_cast<std::size_t>(r.OutCount + 1) * static_cast<std::size_t>(elems + 1) * 3) std::abort();
  for (const RespMaxRecord& m : r.Max) {
    if (m.Elem < 0 || m.Elem > elems || m.Node < 0 || m.Node > nodes) std::abort();
  }
}

// The settings file read as the program reads it, written back and read
// again: the same settings once more.
void SettingsFile(std::string_view bytes) {
  fuzzfiles::SettingsFileReadsBack<RespSettings>(
      fuzzfiles::FreshFolder("resp_settings") + "/" + kRespSettingsFileName, bytes,
      static_cast<std::size_t>(kRespMaxCommentLines),
      [](const std::string& path, RespSettings& s) { return ReadRespSettings(path, s); }, SaveRespSettings,
      [](const RespSettings& a, const RespSettings& b) { return a == b; });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < 2) return 0;
  const std::string text = textfile::FromCp932(std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2));
  textfile::LineSource in("fuzz", textfile::SplitLines(text));
  try {
    switch (data[0] % 4) {
      case 0: {
        RespReaderModel m;
        m.NodeCount = data[1] % 8 + 1;
        m.InputNodeCount = m.NodeCount;
        m.ElemCount = m.NodeCount - 1;
        for (int e = 1; e <= m.ElemCount; ++e) {
          m.Node1.push_back(e);
          m.Node2.push_back(e + 1);
          m.Member.push_back((e + 1) / 2);
          m.Mat.push_back(e % 3);
        }
        m.A = {0, 100, 0};
        m.Zx = {0, 10, 5};
        m.Zy = {0, 0, 5};
        m.Zz = {0, 10, 5};
        RespResultTables r;
        ReadRespReport(in, m, r);
        CheckTables(r, m.NodeCount, m.ElemCount);
        break;
      }
      case 1: {
        const OpenedRespResult r = OpenRespResult(in, RespResultTables{});
        CheckTables(r.Tables, r.Model.NodeCount, r.Model.ElemCount);
        break;
      }
      case 2:
        SettingsFile(std::string_view(reinterpret_cast<const char*>(data) + 2, size - 2));
        break;
      default: {
        const DampPaste p = ReadDampPaste(text);
        if (p.Accepted == p.MassText.empty()) std::abort();
        break;
      }
    }
  } catch (const textfile::FileError&) {
  }
  return 0;
}
