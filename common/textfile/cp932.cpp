// Conversion between UTF-8 and code page 932 through glibc's iconv "CP932"
// converter, which maps as Windows does ("－" U+FF0D and 0x817C both ways,
// "～" U+FF5E and 0x8160, NEC and IBM extensions, half-width katakana in one
// byte). What iconv refuses is handled here, one character at a time: a
// byte of a file that is no code page 932 character is kept as a character
// of its own (kKeptByteBase + byte), which the way back writes as that byte.

#include <errno.h>
#include <algorithm>
#include <bit>
#include <cstring>
#include <cstdint>
#include <iconv.h>
#include <optional>

#include <string>
#include <string_view>
#include <vector>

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

// Where the converter refuses a character at in[pos] (not convertible,
// malformed or cut off at the end): puts out what stands for it and returns
// the bytes it takes.
using RefusedHandler = std::size_t (*)(std::string_view in, std::size_t pos, std::string& out);

// Runs the converter over one stretch of input that holds no ASCII.
void ConvertRun(iconv_t cd, std::string_view in, std::size_t begin, std::size_t end, std::string& out,
                RefusedHandler refused) {
  iconv(cd, nullptr, nullptr, nullptr, nullptr);
  char buffer[4096];
  std::size_t pos = begin;
  while (pos < end) {
    char* in_ptr = const_cast<char*>(in.data() + pos);
    std::size_t in_left = end - pos;
    char* out_ptr = buffer;
    std::size_t out_left = sizeof buffer;
    const std::size_t result = iconv(cd, &in_ptr, &in_left, &out_ptr, &out_left);
    const int error = errno;
    out.append(buffer, static_cast<std::size_t>(out_ptr - buffer));
    pos = end - in_left;
    if (result != static_cast<std::size_t>(-1) || error == E2BIG) continue;
    if (error != EILSEQ && error != EINVAL) {
      throw basic::RuntimeError(basic::ErrorCode::InvalidCall, "Text conversion failed (iconv)");
    }
    pos = std::min(end, pos + refused(in.substr(0, end), pos, out));
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
  }
}

// The conversions of the short stretches met last, by their bytes: a
// report repeats the same few labels ("δX=", "［要素番号］") on every one of
// its lines, and a call of iconv for each would cost more than the rest of
// the line. Both conversions are stateless, so a stretch always converts to
// the same bytes.
class RunCache {
 public:
  static constexpr std::size_t kLongest = 128;
  const std::string* Find(std::string_view run) const {
    const Entry& e = entries_[Slot(run)];
    return e.Used && e.Run == run ? &e.Converted : nullptr;
  }
  void Keep(std::string_view run, std::string_view converted) {
    Entry& e = entries_[Slot(run)];
    e.Used = true;
    e.Run.assign(run);
    e.Converted.assign(converted);
  }

 private:
  struct Entry {
    bool Used = false;
    std::string Run, Converted;
  };
  static std::size_t Slot(std::string_view run) {
    std::uint32_t h = 2166136261u;  // FNV-1a
    for (const char c : run) h = (h ^ static_cast<unsigned char>(c)) * 16777619u;
    return h & 255;
  }
  Entry entries_[256];
};

// Both encodings write ASCII as themselves, and data files are mostly ASCII:
// ASCII is copied as it stands and only the stretches between go through
// iconv (a short one once, then from the cache). char_length gives the
// bytes of the character at pos, so that a stretch never ends inside a
// character (a code page 932 trail byte may lie in the ASCII range).
// Where the ASCII from pos on ends: the first byte above 0x7F, or the end;
// eight bytes at a time.
std::size_t AsciiEnd(std::string_view in, std::size_t pos) {
  constexpr std::uint64_t kHigh = 0x8080808080808080ull;
  for (; pos + 8 <= in.size(); pos += 8) {
    std::uint64_t word;
    std::memcpy(&word, in.data() + pos, 8);
    if ((word & kHigh) != 0) {
      static_assert(std::endian::native == std::endian::little);
      return pos + static_cast<std::size_t>(std::countr_zero(word & kHigh) / 8);
    }
  }
  while (pos < in.size() && static_cast<unsigned char>(in[pos]) < 0x80) ++pos;
  return pos;
}

template <std::size_t (*char_length)(std::string_view, std::size_t)>
void Convert(const Converter& converter, RunCache& cache, std::string_view in, std::string& out,
             RefusedHandler refused) {
  std::size_t pos = 0;
  while (pos < in.size()) {
    const std::size_t ascii = AsciiEnd(in, pos);
    out.append(in.data() + pos, ascii - pos);
    std::size_t end = ascii;
    while (end < in.size() && static_cast<unsigned char>(in[end]) >= 0x80) {
      end = std::min(in.size(), end + char_length(in, end));
    }
    pos = end;
    if (end == ascii) continue;
    const std::string_view run = in.substr(ascii, end - ascii);
    if (run.size() > RunCache::kLongest) {
      ConvertRun(converter.get(), in, ascii, end, out, refused);
      continue;
    }
    // What a stretch converts to depends on its bytes alone: ConvertRun
    // gives iconv and the refusals nothing beyond its end.
    if (const std::string* known = cache.Find(run)) {
      out += *known;
      continue;
    }
    const std::size_t from = out.size();
    ConvertRun(converter.get(), in, ascii, end, out, refused);
    cache.Keep(run, std::string_view(out).substr(from));
  }
}

// Bytes of the code page 932 character at pos: two for a lead byte with a
// byte after it, else one.
std::size_t Cp932CharLength(std::string_view in, std::size_t pos) {
  return IsCp932Lead(static_cast<unsigned char>(in[pos])) && pos + 1 < in.size() ? 2 : 1;
}

std::size_t Utf8Byte(std::string_view, std::size_t) { return 1; }

// The UTF-8 form of the character that keeps byte b.
void AppendKeptByte(unsigned char b, std::string& out) {
  const char32_t c = kKeptByteBase + b;
  out += static_cast<char>(0xE0 | (c >> 12));
  out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
  out += static_cast<char>(0x80 | (c & 0x3F));
}

// The byte a kept-byte character at pos stands for; none for any other
// character.
std::optional<unsigned char> KeptByteAt(std::string_view utf8, std::size_t pos) {
  if (pos + 3 > utf8.size() || static_cast<unsigned char>(utf8[pos]) != 0xEF) return std::nullopt;
  const auto b1 = static_cast<unsigned char>(utf8[pos + 1]);
  const auto b2 = static_cast<unsigned char>(utf8[pos + 2]);
  if ((b1 & 0xC0) != 0x80 || (b2 & 0xC0) != 0x80) return std::nullopt;
  const char32_t c = 0xF000 | ((b1 & 0x3Fu) << 6) | (b2 & 0x3Fu);
  if (c < kKeptByteBase || c > kKeptByteBase + 0xFF) return std::nullopt;
  return static_cast<unsigned char>(c - kKeptByteBase);
}

// Bytes that are no code page 932 character: a lead and trail byte pair
// that names no character keeps both its bytes, anything else is one stray
// byte, so that a line end after a broken lead byte stays a line end.
std::size_t KeepRefusedCp932(std::string_view in, std::size_t pos, std::string& out) {
  const auto b0 = static_cast<unsigned char>(in[pos]);
  const bool pair =
      IsCp932Lead(b0) && pos + 1 < in.size() && IsCp932Trail(static_cast<unsigned char>(in[pos + 1]));
  AppendKeptByte(b0, out);
  if (!pair) return 1;
  AppendKeptByte(static_cast<unsigned char>(in[pos + 1]), out);
  return 2;
}

// A character code page 932 cannot hold becomes "?", as the Windows
// conversion did; a kept byte goes back as that byte.
std::size_t WriteRefusedUtf8(std::string_view in, std::size_t pos, std::string& out) {
  if (const std::optional<unsigned char> kept = KeptByteAt(in, pos)) {
    out += static_cast<char>(*kept);
    return 3;
  }
  out += '?';
  return basic::Utf8CharLength(in, pos);
}

}  // namespace

void AppendFromCp932(std::string_view bytes, std::string& out) {
  thread_local const Converter converter("UTF-8", "CP932");
  thread_local RunCache cache;
  Convert<Cp932CharLength>(converter, cache, bytes, out, KeepRefusedCp932);
}

std::string FromCp932(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size() + bytes.size() / 2);
  AppendFromCp932(bytes, out);
  return out;
}

void AppendCp932(std::string_view utf8, std::string& out) {
  thread_local const Converter converter("CP932", "UTF-8");
  thread_local RunCache cache;
  Convert<Utf8Byte>(converter, cache, utf8, out, WriteRefusedUtf8);
}

std::string ToCp932(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  AppendCp932(utf8, out);
  return out;
}

bool HoldsKeptBytes(std::string_view utf8) {
  for (std::size_t pos = 0; pos < utf8.size(); pos += basic::Utf8CharLength(utf8, pos)) {
    if (KeptByteAt(utf8, pos)) return true;
  }
  return false;
}

bool Cp932Keeps(std::string_view utf8) { return FromCp932(ToCp932(utf8)) == utf8; }

std::vector<std::string> Cp932Unkept(std::string_view utf8) {
  std::vector<std::string> unkept;
  if (Cp932Keeps(utf8)) return unkept;
  for (std::size_t pos = 0; pos < utf8.size();) {
    const std::size_t length = basic::Utf8CharLength(utf8, pos);
    const std::string character(utf8.substr(pos, length));
    pos += length;
    if (static_cast<unsigned char>(character[0]) < 0x80 || Cp932Keeps(character)) continue;
    if (std::find(unkept.begin(), unkept.end(), character) == unkept.end()) unkept.push_back(character);
  }
  return unkept;
}

}  // namespace textfile
