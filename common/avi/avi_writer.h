#pragma once
// The AVI build shared by the programs that export animations: the settings
// record that the settings dialog, the export command and the writer pass
// between them, the names of the frame bitmaps, and the writer that packs
// those bitmaps into an uncompressed AVI file (one video stream of DIB
// frames, every frame a key frame, an idx1 index, below 1 GB). The file is
// written under a temporary name and put in place only when complete, so a
// stopped or failed build leaves an older file of that name untouched.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace avi {

// Result codes of WriteAviFromBitmaps.
enum class WriteStatus : std::int16_t {
  Done = 0,          // written, or stopped by the user (StopRequest tells)
  NoFrames = 1,      // FrameCount 0: no file touched
  NoPlayTime = 2,    // PlayTime 0: no file touched
  OpenFailed = 3,    // the AVI file could not be created
  StreamFailed = 4,  // the stream headers could not be written
  FormatFailed = 5,  // a frame's format does not fit the stream
  WriteFailed = 6,   // a frame could not be written, or the file not put in place
  TooLarge = 7,      // the file would reach kMaxAviBytes: no file touched
  Other = 99,        // a frame bitmap missing, unreadable or damaged; too few frame files
};

// The settings of the AVI build; one record for the whole run of a program.
struct AviSettings {
  std::string AviFolder;     // folder of the AVI file, no trailing separator
  std::string AviFileName;   // AVI file name without folder
  std::string ImageComment;  // one line printed on every frame
  std::int32_t PlayTime = 0;     // seconds
  std::int16_t StopRequest = 0;  // -1 once the user has confirmed a stop
  WriteStatus Status = WriteStatus::Done;
  // What failed, in the words of the file's error (the file and the system's
  // reason) or naming the frame that could not be read; empty when done.
  std::string Failure;
  std::vector<std::string> FrameFiles;  // full path of frame k at k
  std::int32_t FrameCount = 0;          // 1..kMaxFrames
  std::string BmpFolder;                // folder of the frame bitmaps
  std::string BmpHeader;                // file-name prefix of the frame bitmaps
  std::int16_t SizeMode = 0;            // 0 centimetres, 1 pixels
  std::int16_t WidthPx = 0, HeightPx = 0;
  double WidthCm = 0, HeightCm = 0;
};

inline constexpr std::int32_t kMaxFrames = 9999;
inline constexpr double kMaxFramesPerSecond = 30;
// Plain AVI files (without the extended index) must stay below 1 GB.
inline constexpr std::uint64_t kMaxAviBytes = 1ull << 30;

// The frame rate as the fraction Rate / Scale frames per second: the frame
// count over the play time, reduced; when that is faster than 30 frames per
// second, 30 / 1, and the film then plays longer than asked.
struct FrameTiming {
  std::uint32_t Rate = 1, Scale = 1;
  double FramesPerSecond() const { return static_cast<double>(Rate) / Scale; }
  // Seconds that frameCount frames play at this rate.
  double Seconds(std::int32_t frameCount) const { return static_cast<double>(frameCount) * Scale / Rate; }
  bool operator==(const FrameTiming&) const = default;
};
// frameCount and playSeconds above 0.
FrameTiming TimingFor(std::int32_t frameCount, std::int32_t playSeconds);

// The header of a Windows bitmap file as far as the writer uses it.
struct BitmapHeader {
  std::uint32_t OffBits = 0;  // where the pixel rows begin
  std::int32_t Width = 0, Height = 0;  // Height < 0: rows stored top down
  std::uint16_t BitCount = 0;
  std::uint32_t Compression = 0;
  std::uint32_t SizeImage = 0;  // as stored; 0 is allowed for uncompressed rows
  std::string Format;           // the bytes between the file header and the pixel rows
  // Bytes of the pixel rows: SizeImage, or for uncompressed rows with
  // SizeImage 0, the row stride (rounded up to 4 bytes) times the rows.
  std::uint32_t PixelBytes() const;
};
// The header read from the start of a bitmap file; empty when the bytes are
// no bitmap this writer can take (too short, not "BM", an information
// header shorter than 40 bytes, pixel rows before the header's end, a size
// of 0 or one that cannot be).
std::optional<BitmapHeader> ReadBitmapHeader(std::string_view fileStart);

// The bytes of the whole AVI file for frameCount frames of frameBytes each
// and a stream format of formatBytes.
std::uint64_t AviFileBytes(std::int32_t frameCount, std::uint32_t frameBytes, std::size_t formatBytes);
// Bytes of one uncompressed 24-bit frame of width × height pixels.
std::uint32_t Rgb24FrameBytes(std::int32_t width, std::int32_t height);

// What the writer asks of the window that shows the build's progress.
class WriteProgress {
 public:
  virtual void ShowStatus(const std::string& text) = 0;
  virtual void ShowProgress(double percent) = 0;
  // Pending events run here (the stop button among them).
  virtual void Yield() = 0;

 protected:
  ~WriteProgress() = default;
};

// Status text of the writer.
inline constexpr const char* kWritingStatus = "ＡＶＩファイル作成中です。しばらくお待ちください。";

// Packs FrameFiles[0 .. FrameCount-1] into AviFolder/AviFileName at the
// rate of TimingFor(FrameCount, PlayTime); leaves the result in
// settings.Status. Every frame uses the format and the pixel size of
// frame 0; its pixels are read from its own pixel offset. A stop request
// (polled once per frame, after Yield) or a failure removes the unfinished
// file, and an older file of that name stays.
void WriteAviFromBitmaps(AviSettings& settings, WriteProgress& progress);

// ---- Frame bitmaps -----------------------------------------------------

// A prefix of the frame bitmaps may hold letters, digits and the marks of
// plain file names only: no separator, no wildcard, no dot, no blank.
bool IsPlainFilePrefix(std::string_view prefix);
// prefix + "_" + four-digit frame number + ".bmp".
std::string FrameFileName(std::string_view prefix, std::int32_t frame);
// True for a name of the form prefix_NNNN.bmp (the case of ".bmp" aside).
bool IsFrameFileName(std::string_view name, std::string_view prefix);
// The files of folder named prefix_NNNN.bmp; none when the folder is missing.
std::vector<std::string> FrameFilesIn(const std::string& folder, std::string_view prefix);
// Deletes those files; throws std::filesystem::filesystem_error when one
// cannot be deleted.
void RemoveFrameFiles(const std::string& folder, std::string_view prefix);

// ---- A program's first film ------------------------------------------------

// What a program's films start from: the frames' prefix, the film's name and
// the frame sizes in pixels and centimetres.
struct FilmDefaults {
  std::string FramePrefix;
  std::string FileName;
  std::int16_t WidthPx = 0, HeightPx = 0;
  double WidthCm = 0, HeightCm = 0;
};
// The first film's settings: the frame folder "BmpForAvi" of the work
// folder, which takes the film too, 100 frames in 5 seconds; the program's
// prefix and name where there are none; and whenever a size is 0, the
// program's size. What the user chose for a film before stays.
void ApplyFilmDefaults(AviSettings& s, const std::string& workDir, const FilmDefaults& defaults);

}  // namespace avi
