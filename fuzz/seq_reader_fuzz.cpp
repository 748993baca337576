// Any bytes as a code page 932 file, read by the sequential reader in a mix
// of `Input #` and `Line Input #` steps. Every read must either return or
// raise basic::RuntimeError, and every read must take something from the
// text, so the reader reaches its end within as many reads as the text has
// bytes. Any other exception, a hang or a sanitizer report is a fault.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "common/basic/basic_error.h"
#include "common/basic/seq_file.h"
#include "common/textfile/text_file.h"

namespace {

// One read of the kind the two low bits of step_kind choose.
void ReadOne(basic::SeqReader& reader, unsigned step_kind) {
  try {
    switch (step_kind & 3u) {
      case 0: reader.LineInput(); break;
      case 1: reader.InputText(); break;
      case 2: reader.InputNumber(); break;
      default: reader.InputInteger(); break;
    }
  } catch (const basic::RuntimeError&) {
    // A field that is not a number or too large is the file's fault, not a
    // fault of the reader; the field has still been consumed.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  // The first byte chooses the order of the reads; the rest is the file.
  const unsigned plan = data[0];
  const std::string_view bytes(reinterpret_cast<const char*>(data + 1), size - 1);

  const std::string text = textfile::FromCp932(bytes);
  textfile::ToCp932(text);
  textfile::ToCp932(bytes);  // the same bytes taken as (mostly malformed) UTF-8

  basic::SeqReader reader(text);
  std::size_t reads = 0;
  while (!reader.Eof()) {
    if (reads > text.size()) __builtin_trap();  // a read that consumed nothing
    ReadOne(reader, plan >> (2 * (reads % 4)));
    ++reads;
  }
  return 0;
}
