/*
 * Builds an uncompressed AVI film from a row of bitmap files, and names, finds and removes those
 * frame files. Frame 0 decides the format and the byte size of every frame, so the whole file size
 * is known before anything is written. WriteAviFromBitmaps then writes the headers, copies the
 * pixels frame by frame while collecting an index, appends the index and commits. Results go back
 * through Status and Failure of the settings, with exceptions of the file writer caught there. The
 * size sums, the headers and the frame loop share one layout and must change together.
 */
#include "common/avi/avi_writer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cctype>
#include <cstdlib>
#include <limits>
#include <exception>
#include <filesystem>
#include <fstream>
#include <numeric>

#include "common/textfile/text_file.h"
#include "platform/core/message_text.h"

namespace avi {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kFileHeaderBytes = 14;
constexpr std::size_t kInfoHeaderBytes = 40;
constexpr std::uint32_t kBiRgb = 0;
// Where biSizeImage stands in the bytes after the file header.
constexpr std::size_t kSizeImageInFormat = 20;

// Chunk sizes of the fixed part of the file.
constexpr std::uint32_t kAvihBytes = 56;
constexpr std::uint32_t kStrhBytes = 56;
// One entry is four 32-bit fields: tag, flags, offset and size, as the frame loop appends them.
constexpr std::uint32_t kIndexEntryBytes = 16;
// RIFF 'AVI ' + LIST hdrl (avih, LIST strl (strh, strf)) + LIST movi.
constexpr std::uint64_t FixedBytes(std::size_t formatBytes) {
  // Chunk headers take 8 bytes, list headers 12 with their fourcc, and the format is rounded up to
  // even. A 40-byte format gives 12 + 12 + 64 + 12 + 64 + 48 + 12 = 224. HeaderBytes must produce
  // exactly this many bytes.
  return 12 + 12 + (8 + kAvihBytes) + 12 + (8 + kStrhBytes) + (8 + ((formatBytes + 1) & ~std::size_t{1})) + 12;
}

constexpr std::uint32_t kAvifHasIndex = 0x10;
// Uncompressed frames don't depend on one another, so each is indexed as a keyframe.
constexpr std::uint32_t kAviifKeyframe = 0x10;

// Reads without a range check: the caller must have made sure that at + 1 lies inside b. The casts
// to unsigned char keep bytes from 0x80 up from being sign-extended where char is signed.
std::uint16_t U16(std::string_view b, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(b[at]) | static_cast<unsigned char>(b[at + 1]) << 8);
}
std::uint32_t U32(std::string_view b, std::size_t at) {
  return static_cast<std::uint32_t>(U16(b, at)) | static_cast<std::uint32_t>(U16(b, at + 2)) << 16;
}

// Little-endian output into a byte string.
struct Bytes {
  std::string s;
  // The array parameter takes only literals of four characters; their closing zero is not written.
  void Tag(const char (&fourcc)[5]) { s.append(fourcc, 4); }
  void U16(std::uint16_t v) {
    s.push_back(static_cast<char>(v & 0xFF));
    s.push_back(static_cast<char>(v >> 8));
  }
  // Low half first, so 0x00000102 comes out as the bytes 02 01 00 00.
  void U32(std::uint32_t v) {
    U16(static_cast<std::uint16_t>(v & 0xFFFF));
    U16(static_cast<std::uint16_t>(v >> 16));
  }
};

// Clamps to the largest 32-bit value where a plain cast would wrap round to a small, plausible
// one. ReadBitmapHeader relies on this to recognise an oversized picture.
std::uint32_t Checked32(std::uint64_t v) { return static_cast<std::uint32_t>(std::min<std::uint64_t>(v, 0xFFFFFFFFu)); }

// The headers up to and including the 'movi' list's fourcc.
std::string HeaderBytes(const BitmapHeader& frame0, std::uint32_t frameBytes, std::int32_t frames,
                        const FrameTiming& timing, std::uint64_t fileBytes) {
  // RIFF chunks start on even offsets, so an odd frame takes one filler byte. The filler counts in
  // the enclosing list's size but not in the chunk's own size field.
  const std::uint32_t paddedFrame = frameBytes + (frameBytes & 1);
  const std::uint64_t moviBytes = 4 + static_cast<std::uint64_t>(frames) * (8 + paddedFrame);
  const std::size_t formatBytes = frame0.Format.size();
  const std::uint32_t strfBytes = static_cast<std::uint32_t>(formatBytes);
  // For a 40-byte format this is 4 + 64 + 48 = 116, and the hdrl list below becomes 4 + 64 + 124 =
  // 192. Both include the list's fourcc but not its first 8 bytes.
  const std::uint32_t strlBytes = 4 + (8 + kStrhBytes) + (8 + strfBytes + (strfBytes & 1));
  const std::uint32_t hdrlBytes = 4 + (8 + kAvihBytes) + (8 + strlBytes);
  const std::uint32_t width = static_cast<std::uint32_t>(frame0.Width);
  // A negative height marks a top-down bitmap; the main header and the frame rectangle take the
  // plain size, while the copied format keeps the sign.
  const std::uint32_t height = static_cast<std::uint32_t>(std::abs(frame0.Height));

  Bytes b;
  b.Tag("RIFF");
  // A RIFF size leaves out its own tag and size field, hence the 8 bytes less.
  b.U32(Checked32(fileBytes - 8));
  b.Tag("AVI ");
  b.Tag("LIST");
  b.U32(hdrlBytes);
  b.Tag("hdrl");

  b.Tag("avih");
  b.U32(kAvihBytes);
  // Rate / Scale is frames per second: 20 / 1 gives 50000. Adding 0.5 rounds to the nearest whole
  // number.
  b.U32(Checked32(static_cast<std::uint64_t>(1000000.0 * timing.Scale / timing.Rate + 0.5)));  // µs per frame
  b.U32(Checked32(static_cast<std::uint64_t>(static_cast<double>(frameBytes) * timing.Rate / timing.Scale + 0.5)));
  b.U32(0);  // padding granularity
  b.U32(kAvifHasIndex);
  b.U32(static_cast<std::uint32_t>(frames));
  b.U32(0);  // initial frames
  b.U32(1);  // streams
  b.U32(frameBytes);
  b.U32(width);
  b.U32(height);
  for (int i = 0; i < 4; ++i) b.U32(0);

  b.Tag("LIST");
  b.U32(strlBytes);
  b.Tag("strl");
  b.Tag("strh");
  b.U32(kStrhBytes);
  b.Tag("vids");
  b.U32(0);  // handler: uncompressed
  b.U32(0);  // flags
  b.U16(0);  // priority
  b.U16(0);  // language
  b.U32(0);  // initial frames
  b.U32(timing.Scale);
  b.U32(timing.Rate);
  b.U32(0);  // start
  b.U32(static_cast<std::uint32_t>(frames));
  b.U32(frameBytes);  // suggested buffer size
  b.U32(0);           // quality
  b.U32(0);           // sample size
  b.U16(0);           // frame rectangle: left, top, right, bottom
  b.U16(0);
  // These fields have 16 bits, which is why ReadBitmapHeader refuses sides above 0xFFFF.
  b.U16(static_cast<std::uint16_t>(width));
  b.U16(static_cast<std::uint16_t>(height));

  b.Tag("strf");
  b.U32(strfBytes);
  b.s += frame0.Format;
  if (strfBytes & 1) b.s.push_back('\0');

  b.Tag("LIST");
  b.U32(Checked32(moviBytes));
  b.Tag("movi");
  return b.s;
}

// The first bytes of a file (fewer when it is shorter); throws when it
// cannot be read.
std::string ReadPrefix(std::ifstream& in, std::size_t count) {
  std::string bytes(count, '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(count));
  // Cuts the string to what was really read, so callers detect a short file by its length.
  bytes.resize(static_cast<std::size_t>(in.gcount()));
  return bytes;
}

// Frame 0's header, with its stored size image filled in where it is 0, so
// that the stream's format names the size every frame has.
std::optional<BitmapHeader> ReadFrameHeader(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // The header and colour table of any bitmap fit well within this.
  constexpr std::size_t kHeaderReadBytes = 64 * 1024;
  std::optional<BitmapHeader> h = ReadBitmapHeader(ReadPrefix(in, kHeaderReadBytes));
  // From here on SizeImage is not 0, and WriteAviFromBitmaps can use it as the byte count of a
  // frame. The copied format is patched too, to agree with it.
  if (h && h->SizeImage == 0) {
    h->SizeImage = h->PixelBytes();
    Bytes size;
    size.U32(h->SizeImage);
    h->Format.replace(kSizeImageInFormat, 4, size.s);
  }
  return h;
}

// Bytes from 0x80 up pass, so names in UTF-8 are accepted; dots, blanks and path separators are
// not.
bool IsPlainNameByte(unsigned char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_' || c == '-' ||
         c >= 0x80;
}

}  // namespace

// Reduces frames over seconds to lowest terms: 100 frames in 5 s give 20 / 1, 7 frames in 2 s give
// 7 / 2. Raising both inputs to at least 1 keeps the result free of zeros, which HeaderBytes
// divides by. Above the rate limit the limit itself is used, and the film then runs longer than
// asked.
FrameTiming TimingFor(std::int32_t frameCount, std::int32_t playSeconds) {
  const std::int32_t n = std::max(frameCount, 1);
  const std::int32_t t = std::max(playSeconds, 1);
  if (n > kMaxFramesPerSecond * t) return {static_cast<std::uint32_t>(kMaxFramesPerSecond), 1};
  const std::int32_t g = std::gcd(n, t);
  return {static_cast<std::uint32_t>(n / g), static_cast<std::uint32_t>(t / g)};
}

// A stored size wins; a compressed picture without one yields 0, since its size can't be derived
// from the sides. Otherwise rows are padded to 4 bytes: 10 pixels of 24 bits are 240 bits, (240 +
// 31) / 32 * 4 = 32 bytes.
std::uint32_t BitmapHeader::PixelBytes() const {
  if (SizeImage != 0 || Compression != kBiRgb) return SizeImage;
  const std::uint64_t stride = (static_cast<std::uint64_t>(Width) * BitCount + 31) / 32 * 4;
  return Checked32(stride * static_cast<std::uint64_t>(std::abs(static_cast<std::int64_t>(Height))));
}

std::uint32_t Rgb24FrameBytes(std::int32_t width, std::int32_t height) {
  BitmapHeader h;
  h.Width = width;
  h.Height = height;
  h.BitCount = 24;
  return h.PixelBytes();
}

// Takes the start of a bitmap file, which must reach at least to the pixel offset. The length test
// comes first because the readers below don't check their range. Format receives everything
// between the file header and the pixels, colour table included.
std::optional<BitmapHeader> ReadBitmapHeader(std::string_view b) {
  if (b.size() < kFileHeaderBytes + kInfoHeaderBytes || b[0] != 'B' || b[1] != 'M') return std::nullopt;
  const std::uint32_t infoBytes = U32(b, 14);
  BitmapHeader h;
  h.OffBits = U32(b, 10);
  if (infoBytes < kInfoHeaderBytes || h.OffBits < kFileHeaderBytes + infoBytes || h.OffBits > b.size()) {
    return std::nullopt;
  }
  h.Width = static_cast<std::int32_t>(U32(b, 18));
  h.Height = static_cast<std::int32_t>(U32(b, 22));
  h.BitCount = U16(b, 28);
  h.Compression = U32(b, 30);
  h.SizeImage = U32(b, 34);
  // The smallest 32-bit integer has no positive counterpart, so it is refused before std::abs sees
  // it.
  if (h.Width <= 0 || h.Height == 0 || h.Height == std::numeric_limits<std::int32_t>::min() || h.Width > 0xFFFF || std::abs(h.Height) > 0xFFFF ||
      h.BitCount == 0) {
    return std::nullopt;
  }
  // 0 means the size is unknown, the largest value that Checked32 clamped it.
  if (h.PixelBytes() == 0 || h.PixelBytes() == 0xFFFFFFFFu) return std::nullopt;
  h.Format = std::string(b.substr(kFileHeaderBytes, h.OffBits - kFileHeaderBytes));
  return h;
}

// Adds the fixed part, the padded frame chunks and the index with its 8-byte header. Two frames of
// 100 bytes with a 40-byte format: 224 + 2 * 108 + 8 + 32 = 480. A negative count is taken as 0.
std::uint64_t AviFileBytes(std::int32_t frameCount, std::uint32_t frameBytes, std::size_t formatBytes) {
  const std::uint64_t frames = static_cast<std::uint64_t>(std::max(frameCount, 0));
  const std::uint64_t padded = frameBytes + (frameBytes & 1u);
  return FixedBytes(formatBytes) + frames * (8 + padded) + 8 + frames * kIndexEntryBytes;
}

// Settings are checked before the output is opened, so a refused film touches no file. Status
// starts as Done and is changed only on a failure.
void WriteAviFromBitmaps(AviSettings& s, WriteProgress& progress) {
  s.Status = WriteStatus::Done;
  s.Failure.clear();
  const auto unreadableFrame = [&s](std::size_t k) {
    s.Status = WriteStatus::Other;
    s.Failure = s.FrameFiles[k] + ": フレームの画像を読めません";
  };
  progress.ShowStatus(kWritingStatus);
  if (s.FrameCount <= 0) {
    s.Status = WriteStatus::NoFrames;
    return;
  }
  if (s.PlayTime <= 0) {
    s.Status = WriteStatus::NoPlayTime;
    return;
  }
  // More files than FrameCount are allowed; the surplus is ignored.
  if (s.FrameFiles.size() < static_cast<std::size_t>(s.FrameCount)) {
    s.Status = WriteStatus::Other;
    return;
  }
  const std::optional<BitmapHeader> frame0 = ReadFrameHeader(s.FrameFiles[0]);
  if (!frame0) {
    unreadableFrame(0);
    return;
  }
  const std::uint32_t frameBytes = frame0->SizeImage;
  const std::uint64_t fileBytes = AviFileBytes(s.FrameCount, frameBytes, frame0->Format.size());
  if (fileBytes >= kMaxAviBytes) {
    s.Status = WriteStatus::TooLarge;
    return;
  }
  const FrameTiming timing = TimingFor(s.FrameCount, s.PlayTime);
  const std::string path = (fs::path(s.AviFolder) / s.AviFileName).string();

  // The optional lets the writer be made inside the try block yet live on after it, which keeps a
  // failed opening apart from a failed write.
  std::optional<textfile::AtomicFileWriter> out;
  try {
    out.emplace(path);
  } catch (const std::exception& e) {
    s.Status = WriteStatus::OpenFailed;
    s.Failure = platform::MessageText(e);
    return;
  }
  // Leaving this function without Commit removes the unfinished file.
  try {
    out->Write(HeaderBytes(*frame0, frameBytes, s.FrameCount, timing, fileBytes));
  } catch (const std::exception& e) {
    s.Status = WriteStatus::StreamFailed;
    s.Failure = platform::MessageText(e);
    return;
  }

  Bytes index;
  index.Tag("idx1");
  index.U32(static_cast<std::uint32_t>(s.FrameCount) * kIndexEntryBytes);
  // Index offsets count from the movi fourcc, so the first chunk stands at 4; with 100-byte frames
  // the second stands at 112.
  std::uint32_t offset = 4;  // from the 'movi' fourcc
  std::string pixels(frameBytes, '\0');
  for (std::int32_t i = 0; i < s.FrameCount; ++i) {
    // This pass reports the upper half of the progress range: 100 frames run from 50 to 99.5.
    progress.ShowProgress(50 + 50.0 * i / s.FrameCount);
    progress.Yield();
    // A stop leaves Status at Done, so the caller has to look at StopRequest to tell a stopped
    // film from a finished one. Yield comes just before, giving the request a chance to arrive.
    if (s.StopRequest != 0) return;

    std::ifstream in(s.FrameFiles[static_cast<std::size_t>(i)], std::ios::binary);
    const std::string start = in ? ReadPrefix(in, kFileHeaderBytes) : std::string();
    if (start.size() < kFileHeaderBytes || start[0] != 'B' || start[1] != 'M') {
      unreadableFrame(static_cast<std::size_t>(i));
      return;
    }
    // The pixels come from this frame's own offset, in frame 0's size.
    in.seekg(U32(start, 10));
    in.read(pixels.data(), static_cast<std::streamsize>(frameBytes));
    if (!in || static_cast<std::uint32_t>(in.gcount()) != frameBytes) {
      unreadableFrame(static_cast<std::size_t>(i));
      return;
    }
    Bytes chunk;
    chunk.Tag("00db");
    chunk.U32(frameBytes);
    try {
      out->Write(chunk.s);
      out->Write(pixels);
      if (frameBytes & 1) out->Write(std::string_view("\0", 1));
    } catch (const std::exception& e) {
      s.Status = WriteStatus::WriteFailed;
      s.Failure = platform::MessageText(e);
      return;
    }
    // The entry repeats the chunk's tag and unpadded size; the filler byte shows only in the step
    // to the next offset.
    index.Tag("00db");
    index.U32(kAviifKeyframe);
    index.U32(offset);
    index.U32(frameBytes);
    offset += 8 + frameBytes + (frameBytes & 1);
  }
  try {
    // The index follows the last frame directly, and only Commit after it makes the file final.
    out->Write(index.s);
    out->Commit();
  } catch (const std::exception& e) {
    s.Status = WriteStatus::WriteFailed;
    s.Failure = platform::MessageText(e);
  }
}

bool IsPlainFilePrefix(std::string_view prefix) {
  return !prefix.empty() && std::all_of(prefix.begin(), prefix.end(),
                                        [](char c) { return IsPlainNameByte(static_cast<unsigned char>(c)); });
}

std::string FrameFileName(std::string_view prefix, std::int32_t frame) {
  std::array<char, 16> digits{};
  std::snprintf(digits.data(), digits.size(), "%04d", static_cast<int>(frame % 10000));
  return std::string(prefix) + "_" + digits.data() + ".bmp";
}

// Accepts what FrameFileName builds: prefix, underscore, four digits, extension. The prefix must
// match in case, the extension need not. Comparing the full length first makes the fixed positions
// in the tail valid, and a longer prefix such as "ab" isn't taken for "a".
bool IsFrameFileName(std::string_view name, std::string_view prefix) {
  constexpr std::size_t kTail = 9;  // "_NNNN.bmp"
  if (prefix.empty() || name.size() != prefix.size() + kTail || name.substr(0, prefix.size()) != prefix) return false;
  const std::string_view tail = name.substr(prefix.size());
  if (tail[0] != '_') return false;
  for (std::size_t i = 1; i <= 4; ++i) {
    if (tail[i] < '0' || tail[i] > '9') return false;
  }
  std::string ext(tail.substr(5));
  std::transform(ext.begin(), ext.end(), ext.begin(), [](char c) { return static_cast<char>(std::tolower(c)); });
  return ext == ".bmp";
}

// Errors are not reported: a folder that can't be opened gives an empty list, and an error on the
// way ends the search with the names found so far.
std::vector<std::string> FrameFilesIn(const std::string& folder, std::string_view prefix) {
  std::vector<std::string> found;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    std::error_code typeError;
    if (IsFrameFileName(name, prefix) && it->is_regular_file(typeError)) found.push_back(it->path().string());
  }
  // Directory order is unspecified; with four zero-filled digits, text order puts the frames in
  // number order.
  std::sort(found.begin(), found.end());
  return found;
}

// The list is complete before the first removal, so the folder doesn't change under the iterator.
// This form of fs::remove throws when a file can't be deleted, leaving the rest in place.
void RemoveFrameFiles(const std::string& folder, std::string_view prefix) {
  for (const std::string& path : FrameFilesIn(folder, prefix)) fs::remove(path);
}

// Empty strings and zeros count as not set; other values are kept.
void ApplyFilmDefaults(AviSettings& s, const std::string& workDir, const FilmDefaults& defaults) {
  if (s.BmpHeader.empty()) s.BmpHeader = defaults.FramePrefix;
  if (s.AviFileName.empty()) s.AviFileName = defaults.FileName;
  // An empty frame folder marks settings never filled in, so the film folder, play time and frame
  // count are set with it, even over values already there.
  if (s.BmpFolder.empty()) {
    s.BmpFolder = (fs::path(workDir) / "BmpForAvi").string();
    s.AviFolder = s.BmpFolder;
    s.PlayTime = 5;
    s.FrameCount = 100;
  }
  if (s.WidthPx == 0) s.WidthPx = defaults.WidthPx;
  if (s.HeightPx == 0) s.HeightPx = defaults.HeightPx;
  if (s.WidthCm == 0) s.WidthCm = defaults.WidthCm;
  if (s.HeightCm == 0) s.HeightCm = defaults.HeightCm;
}

}  // namespace avi
