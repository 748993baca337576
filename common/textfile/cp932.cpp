// Conversion between UTF-8 and code page 932 through glibc's iconv "CP932"
// converter, which maps as Windows does ("－" U+FF0D and 0x817C both ways,
// "～" U+FF5E and 0x8160, NEC and IBM extensions, half-width katakana in one
// byte). What iconv refuses is replaced here, one character at a time.

#include <errno.h>
#include <iconv.h>

#include <string>
#include <string_view>

#include "common/basic/basic_error.h"
#include "common/basic/string_functions.h"
#include "common/textfile/text_file.h"

namespace textfile {
namespace {

// One iconv descriptor, opened on first use in each thread and closed when
// the thread ends.
class Converter {
 public:
  Converter(const char* to, const char* from) : cd_(iconv_open(to, from)) {
    if (cd_ == reinterpret_cast<iconv_t>(-1)) {  // iconv_open's failure value
      throw basic::RuntimeError(basic::ErrorCode::InvalidCall,
                                std::string("Text conversion from ") + from + " to " + to +
                                    " is not available on this system (iconv)");
    }
  }
  ~Converter() { iconv_close(cd_); }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;
  iconv_t get() const { return cd_; }

 private:
  iconv_t cd_;
};

bool IsCp932Lead(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool IsCp932Trail(unsigned char b) { return (b >= 0x40 && b <= 0x7E) || (b >= 0x80 && b <= 0xFC); }

// Bytes taken by one code page 932 character that iconv refused: a lead and
// trail byte pair is one (unassigned) character; anything else is one stray
// byte, so that a line end after a broken lead byte survives.
std::size_t Cp932RefusedLength(std::string_view in, std::size_t pos) {
  const auto b0 = static_cast<unsigned char>(in[pos]);
  if (IsCp932Lead(b0) && pos + 1 < in.size() && IsCp932Trail(static_cast<unsigned char>(in[pos + 1]))) {
    return 2;
  }
  return 1;
}

// Runs the converter over the whole input. Where it refuses a character
// (not convertible, malformed or cut off at the end) the replacement is put
// out and refused_length(in, pos) bytes are skipped.
std::string Convert(const Converter& converter, std::string_view in, std::string_view replacement,
                    std::size_t (*refused_length)(std::string_view, std::size_t)) {
  const iconv_t cd = converter.get();
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  std::string out;
  out.reserve(in.size() + in.size() / 2);
  char buffer[4096];
  std::size_t pos = 0;
  while (pos < in.size()) {
    char* in_ptr = const_cast<char*>(in.data() + pos);
    std::size_t in_left = in.size() - pos;
    char* out_ptr = buffer;
    std::size_t out_left = sizeof buffer;
    const std::size_t result = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
    const int error = errno;
    out.append(buffer, static_cast<std::size_t>(out_ptr - buffer));
    pos = in.size() - in_left;
    if (result != static_cast<std::size_t>(-1) || error == E2BIG) continue;
    if (error != EILSEQ && error != EINVAL) {
      throw basic::RuntimeError(basic::ErrorCode::InvalidCall, "Text conversion failed (iconv)");
    }
    out.append(replacement);
    pos += refused_length(in, pos);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
  return out;
}

}  // namespace

std::string FromCp932(std::string_view bytes) {
  thread_local const Converter converter("UTF-8", "CP932");
  return Convert(converter, bytes, "\xEF\xBF\xBD", Cp932RefusedLength);
}

std::string ToCp932(std::string_view utf8) {
  thread_local const Converter converter("CP932", "UTF-8");
  return Convert(converter, utf8, "?", basic::Utf8CharLength);
}

}  // namespace textfile
