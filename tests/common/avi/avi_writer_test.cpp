/*
 * Writes small generated bitmaps into a temporary folder, has the AVI writer join them into a
 * film, and checks the bytes of the result with a chunk parser of its own. AviSettings carries
 * both directions: the test fills in the frames and play time, and the writer leaves its status
 * and failure text there. A recording progress object takes the place of the window and can raise
 * the stop request in the middle of a run. Timing, bitmap headers and frame names are also tested
 * alone, and at the end ffprobe and ffmpeg read finished films.
 */
#include "common/avi/avi_writer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"
#include "tests/support/tool_run.h"

namespace avi {
namespace {

namespace fs = std::filesystem;

// ---- Helpers ---------------------------------------------------------------

void Put16(std::string& s, std::uint16_t v) {
  // Low byte first, as BMP files store numbers, whatever the byte order of the machine: 0x0102 is
  // written as 02 01.
  s.push_back(static_cast<char>(v & 0xFF));
  s.push_back(static_cast<char>(v >> 8));
}
void Put32(std::string& s, std::uint32_t v) {
  Put16(s, static_cast<std::uint16_t>(v & 0xFFFF));
  Put16(s, static_cast<std::uint16_t>(v >> 16));
}
std::uint32_t Get32(const std::string& s, std::size_t at) {
  std::uint32_t v = 0;
  // Runs from the highest byte down to the lowest. The cast to unsigned char keeps a byte of 0x80
  // or more from spreading its sign over the bits above, and at() throws if the file ends too
  // early.
  for (int i = 3; i >= 0; --i) v = v << 8 | static_cast<unsigned char>(s.at(at + static_cast<std::size_t>(i)));
  return v;
}
std::uint16_t Get16(const std::string& s, std::size_t at) {
  return static_cast<std::uint16_t>(static_cast<unsigned char>(s.at(at)) |
                                    static_cast<unsigned char>(s.at(at + 1)) << 8);
}

// A 24-bit bitmap of w × h whose every pixel is (b, g, r) = (seed, seed + 1,
// seed + 2); sizeImage as given (0 is allowed for uncompressed rows).
std::string Bitmap(int w, int h, int seed, bool sizeImageZero = false) {
  // Rows are padded to a multiple of four bytes by integer division: for w = 5, (120 + 31) / 32 =
  // 4, times 4 gives 16 bytes for 15 bytes of colour.
  const std::uint32_t stride = (static_cast<std::uint32_t>(w) * 24 + 31) / 32 * 4;
  const std::uint32_t pixels = stride * static_cast<std::uint32_t>(h);
  std::string s = "BM";
  // The 14-byte file header and the 40-byte info header come before the pixels, hence 54 here and
  // again as the pixel offset.
  Put32(s, 54 + pixels);
  Put32(s, 0);
  Put32(s, 54);
  Put32(s, 40);
  Put32(s, static_cast<std::uint32_t>(w));
  Put32(s, static_cast<std::uint32_t>(h));
  Put16(s, 1);
  Put16(s, 24);
  Put32(s, 0);
  Put32(s, sizeImageZero ? 0 : pixels);
  Put32(s, 3780);
  Put32(s, 3780);
  Put32(s, 0);
  Put32(s, 0);
  for (int y = 0; y < h; ++y) {
    std::string row;
    for (int x = 0; x < w; ++x) {
      row.push_back(static_cast<char>(seed));
      row.push_back(static_cast<char>(seed + 1));
      row.push_back(static_cast<char>(seed + 2));
    }
    row.resize(stride, '\0');
    s += row;
  }
  return s;
}

void WriteBytes(const fs::path& p, const std::string& bytes) {
  // The stream is a temporary that closes at the end of the statement, so the bytes are on file
  // before the next call reads them. Binary mode keeps newline bytes as they are.
  std::ofstream(p, std::ios::binary) << bytes;
}
std::string ReadBytes(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Records what the writer reports, and can play the user who presses stop. It does not own the
// settings it points to; they must outlive the run.
class NoWindow : public WriteProgress {
 public:
  void ShowStatus(const std::string& text) override { status = text; }
  void ShowProgress(double percent) override { progress.push_back(percent); }
  void Yield() override {
    ++yields;
    // The count is raised first, so stopAtYield counts from 1, and its default of -1 can never
    // match.
    if (stopAtYield == yields && settings) settings->StopRequest = -1;
  }
  std::string status;
  std::vector<double> progress;
  int yields = 0;
  int stopAtYield = -1;
  AviSettings* settings = nullptr;
};

class AviWriterTest : public ::testing::Test {
 protected:

  // Frames Test_0000.bmp ... of w × h in the test folder.
  AviSettings Frames(int count, int w, int h, int playTime, bool sizeImageZero = false) {
    AviSettings s;
    s.AviFolder = dir_.string();
    s.AviFileName = "film.avi";
    s.PlayTime = playTime;
    s.FrameCount = count;
    for (int k = 0; k < count; ++k) {
      const fs::path p = dir_ / FrameFileName("Test", k);
      // Seeds three apart give neighbouring frames no byte in common (0, 1, 2 and then 3, 4, 5),
      // so a swapped or repeated frame shows up when pixels are compared.
      WriteBytes(p, Bitmap(w, h, k * 3, sizeImageZero));
      s.FrameFiles.push_back(p.string());
    }
    return s;
  }
  fs::path Avi() const { return dir_ / "film.avi"; }

  testsupport::TempFolder folder_{"avi_writer_test"};
  // Must stay below folder_: members are initialised in the order of their declaration, and this
  // one reads the path of the folder.
  const fs::path dir_ = folder_.Path();
};

// The chunks of a RIFF list, by fourcc, with their data offsets; the parser
// is independent of the writer: it walks sizes only.
struct Chunk {
  std::string id;
  std::size_t data = 0;
  std::uint32_t size = 0;
};
std::vector<Chunk> Chunks(const std::string& f, std::size_t from, std::size_t to) {
  std::vector<Chunk> out;
  std::size_t at = from;
  while (at + 8 <= to) {
    Chunk c{f.substr(at, 4), at + 8, Get32(f, at + 4)};
    out.push_back(c);
    // RIFF pads a chunk of odd length with one byte that its size field does not count: a size of
    // 5 moves the walk on by 6.
    at = c.data + c.size + (c.size & 1);
  }
  EXPECT_EQ(at, to) << "chunks do not end where their list ends";
  return out;
}

// ---- Timing ----------------------------------------------------------------

TEST(AviTimingTest, ThePlayTimeAsAskedAsAReducedFractionAtMostThirtyFramesPerSecond) {
  struct Case {
    std::int32_t frames, seconds;
    std::uint32_t rate, scale;
    double played;
  };
  // A rate above 30 is capped and the film runs longer than asked: 1000 frames in 10 s would need
  // 100 a second, so they play for 33.3 s. 301 in 10 s is just over the cap, 300 exactly on it.
  const Case cases[] = {
      {100, 5, 20, 1, 5},  {10, 20, 1, 2, 20},  {5, 2, 5, 2, 2},    {7, 2, 7, 2, 2},
      {3, 10, 3, 10, 10},  {1000, 10, 30, 1, 1000.0 / 30},         {300, 10, 30, 1, 10},
      {301, 10, 30, 1, 301.0 / 30}, {1, 1, 1, 1, 1}, {9999, 9999, 1, 1, 9999},
  };
  for (const Case& c : cases) {
    const FrameTiming t = TimingFor(c.frames, c.seconds);
    EXPECT_EQ(t, (FrameTiming{c.rate, c.scale})) << c.frames << " frames in " << c.seconds << " s";
    EXPECT_DOUBLE_EQ(t.Seconds(c.frames), c.played) << c.frames << " frames in " << c.seconds << " s";
    EXPECT_LE(t.FramesPerSecond(), 30.0);
  }
}

// ---- Bitmap headers ----------------------------------------------------------

TEST(BitmapHeaderTest, ASizeImageOfZeroIsSizedFromStrideTimesHeight) {
  const std::optional<BitmapHeader> h = ReadBitmapHeader(Bitmap(5, 3, 0, true));
  ASSERT_TRUE(h);
  EXPECT_EQ(h->SizeImage, 0u);
  EXPECT_EQ(h->PixelBytes(), 16u * 3);  // 15 bytes a row, padded to 16
  EXPECT_EQ(h->OffBits, 54u);
  EXPECT_EQ(h->Format.size(), 40u);
}

TEST(BitmapHeaderTest, DamagedHeadersAreRefused) {
  const std::string good = Bitmap(4, 4, 0);
  std::string notBm = good;
  notBm[0] = 'X';
  std::string offTooSmall = good;
  // Byte 10 is the low byte of the pixel offset; 20 would place the pixels inside the headers.
  offTooSmall[10] = 20;
  std::string zeroWidth = good;
  zeroWidth.replace(18, 4, std::string(4, '\0'));
  std::string shortInfo = good;
  // Byte 14 is the low byte of the info header's size, lowered from 40 to 12.
  shortInfo[14] = 12;
  for (const std::string& bad : {good.substr(0, 30), notBm, offTooSmall, zeroWidth, shortInfo}) {
    EXPECT_FALSE(ReadBitmapHeader(bad));
  }
  // The unspoiled header passes, so each refusal above comes from its one change.
  EXPECT_TRUE(ReadBitmapHeader(good));
}

// ---- Frame names -------------------------------------------------------------

TEST(FrameFilesTest, NamesAndThePrefixRule) {
  EXPECT_EQ(FrameFileName("Zenk3DAvi", 0), "Zenk3DAvi_0000.bmp");
  EXPECT_EQ(FrameFileName("Zenk3DAvi", 99), "Zenk3DAvi_0099.bmp");
  EXPECT_EQ(FrameFileName("Zenk3DAvi", 9998), "Zenk3DAvi_9998.bmp");
  for (const char* ok : {"Zenk3DAvi", "a", "frame-1", "x_y", "アニメ"}) EXPECT_TRUE(IsPlainFilePrefix(ok)) << ok;
  for (const char* bad : {"", "*", "?x", "../foo", "..\\foo", "a b", "a.b", "a/b", "a:b"}) {
    EXPECT_FALSE(IsPlainFilePrefix(bad)) << bad;
  }
  EXPECT_TRUE(IsFrameFileName("P_0012.bmp", "P"));
  EXPECT_TRUE(IsFrameFileName("P_0012.BMP", "P"));
  // Exactly four digits are required after the prefix and an underscore; only the case of the
  // extension is free.
  for (const char* other : {"P_12.bmp", "P_00123.bmp", "PX_0012.bmp", "P_0012.bmp.txt", "P-0012.bmp", "P_00a2.bmp",
                            "Q_0012.bmp", "P.bmp"}) {
    EXPECT_FALSE(IsFrameFileName(other, "P")) << other;
  }
}

TEST_F(AviWriterTest, OnlyTheFramesOfThePrefixAreDeleted) {
  for (const char* name : {"P_0000.bmp", "P_0001.bmp", "P_0002.BMP", "P_extra.bmp", "PX_0000.bmp", "P_0001.txt",
                           "other.bmp"}) {
    WriteBytes(dir_ / name, "x");
  }
  fs::create_directories(dir_ / "P_0003.bmp");  // a folder of that name stays
  RemoveFrameFiles(dir_.string(), "P");
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(dir_)) left.push_back(e.path().filename().string());
  // A directory iterator promises no order. After sorting, PX comes before P_ because 'X' has a
  // lower code than '_'.
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"PX_0000.bmp", "P_0001.txt", "P_0003.bmp", "P_extra.bmp", "other.bmp"}));
  EXPECT_TRUE(FrameFilesIn((dir_ / "missing").string(), "P").empty());
}

// ---- The writer --------------------------------------------------------------

TEST_F(AviWriterTest, HeaderFieldsIndexAndFramesAsWritten) {
  AviSettings s = Frames(5, 5, 3, 2);  // odd row bytes: padded rows
  NoWindow window;
  WriteAviFromBitmaps(s, window);
  ASSERT_EQ(s.Status, WriteStatus::Done);
  EXPECT_EQ(window.status, kWritingStatus);
  ASSERT_EQ(window.progress.size(), 5u);
  EXPECT_DOUBLE_EQ(window.progress.front(), 50);

  const std::string f = ReadBytes(Avi());
  ASSERT_GE(f.size(), 12u);
  EXPECT_EQ(f.substr(0, 4), "RIFF");
  // The RIFF size leaves out its own eight bytes of fourcc and size.
  EXPECT_EQ(Get32(f, 4), f.size() - 8);
  EXPECT_EQ(f.substr(8, 4), "AVI ");
  const std::vector<Chunk> top = Chunks(f, 12, f.size());
  ASSERT_EQ(top.size(), 3u);
  EXPECT_EQ(top[0].id, "LIST");
  EXPECT_EQ(f.substr(top[0].data, 4), "hdrl");
  EXPECT_EQ(f.substr(top[1].data, 4), "movi");
  EXPECT_EQ(top[2].id, "idx1");

  // The data of a LIST begins with its four-byte type, so its inner chunks start four bytes
  // further on.
  const std::vector<Chunk> hdrl = Chunks(f, top[0].data + 4, top[0].data + top[0].size);
  ASSERT_EQ(hdrl.size(), 2u);
  ASSERT_EQ(hdrl[0].id, "avih");
  const std::size_t avih = hdrl[0].data;
  const std::uint32_t frameBytes = 16 * 3;
  // The field holds microseconds per frame: 5 frames in 2 s are 2.5 a second, and 1,000,000 / 2.5
  // = 400,000.
  EXPECT_EQ(Get32(f, avih + 0), 400000u);  // 2.5 frames per second
  EXPECT_EQ(Get32(f, avih + 12) & 0x10, 0x10u);  // has an index
  EXPECT_EQ(Get32(f, avih + 16), 5u);
  EXPECT_EQ(Get32(f, avih + 24), 1u);
  EXPECT_EQ(Get32(f, avih + 28), frameBytes);
  EXPECT_EQ(Get32(f, avih + 32), 5u);
  EXPECT_EQ(Get32(f, avih + 36), 3u);

  const std::vector<Chunk> strl = Chunks(f, hdrl[1].data + 4, hdrl[1].data + hdrl[1].size);
  ASSERT_EQ(strl.size(), 2u);
  const std::size_t strh = strl[0].data;
  EXPECT_EQ(f.substr(strh, 4), "vids");
  EXPECT_EQ(Get32(f, strh + 4), 0u);
  EXPECT_EQ(Get32(f, strh + 20), 2u);  // scale
  EXPECT_EQ(Get32(f, strh + 24), 5u);  // rate
  EXPECT_EQ(Get32(f, strh + 32), 5u);  // length
  EXPECT_EQ(Get32(f, strh + 36), frameBytes);
  // The stream's frame rectangle is kept as 16-bit values, unlike the other sizes; these two are
  // its right and bottom edges.
  EXPECT_EQ(Get16(f, strh + 52), 5u);
  EXPECT_EQ(Get16(f, strh + 54), 3u);
  EXPECT_EQ(strl[1].id, "strf");
  EXPECT_EQ(strl[1].size, 40u);
  EXPECT_EQ(Get32(f, strl[1].data + 4), 5u);

  const std::vector<Chunk> movi = Chunks(f, top[1].data + 4, top[1].data + top[1].size);
  ASSERT_EQ(movi.size(), 5u);
  ASSERT_EQ(top[2].size, 5u * 16);
  for (std::size_t k = 0; k < 5; ++k) {
    EXPECT_EQ(movi[k].id, "00db");
    EXPECT_EQ(movi[k].size, frameBytes);
    // The expected pixels are made again from the frame's seed, and the 54 header bytes are cut
    // off, since the film stores only the rows.
    EXPECT_EQ(f.substr(movi[k].data, frameBytes), Bitmap(5, 3, static_cast<int>(k) * 3).substr(54)) << k;
    const std::size_t entry = top[2].data + 16 * k;
    EXPECT_EQ(f.substr(entry, 4), "00db");
    EXPECT_EQ(Get32(f, entry + 4), 0x10u);  // key frame
    // The offset points at the chunk's header, eight bytes before its data. Frame 0 is at 4, right
    // after the fourcc, and frame 1 at 4 + 8 + 48 = 60.
    EXPECT_EQ(Get32(f, entry + 8), movi[k].data - 8 - top[1].data) << "offset from the movi fourcc";
    EXPECT_EQ(Get32(f, entry + 12), frameBytes);
  }
}

TEST_F(AviWriterTest, StatusCodesAndTheOldFileKeptOnEveryFailure) {
  // What the failure names: the frame that could not be read, or the film
  // with the system's reason (none for a film that was never begun).
  struct Case {
    const char* what;
    std::function<void(AviSettings&)> spoil;
    WriteStatus status;
    std::string failureNames;
  };
  const auto frame = [this](int k) { return (dir_ / FrameFileName("Test", k)).string(); };
  // An empty last entry demands an empty Failure; other texts need only occur in it. The frame cut
  // to 60 bytes keeps its whole header but only 6 of its 48 pixel bytes, so the fault appears only
  // when the pixels are read.
  const std::vector<Case> cases = {
      {"no frames", [](AviSettings& s) { s.FrameCount = 0; }, WriteStatus::NoFrames, ""},
      {"no play time", [](AviSettings& s) { s.PlayTime = 0; }, WriteStatus::NoPlayTime, ""},
      {"frame 0 missing", [](AviSettings& s) { fs::remove(s.FrameFiles[0]); }, WriteStatus::Other, frame(0)},
      {"a later frame missing", [](AviSettings& s) { fs::remove(s.FrameFiles[2]); }, WriteStatus::Other, frame(2)},
      {"a later frame cut short", [](AviSettings& s) { WriteBytes(s.FrameFiles[3], Bitmap(4, 4, 0).substr(0, 60)); },
       WriteStatus::Other, frame(3)},
      {"too few frame files", [](AviSettings& s) { s.FrameFiles.resize(3); }, WriteStatus::Other, ""},
      {"no folder", [](AviSettings& s) { s.AviFolder += "/missing"; }, WriteStatus::OpenFailed, "/missing/"},
  };
  for (const Case& c : cases) {
    WriteBytes(Avi(), "old film");
    // All five bitmaps are written anew for each case, so a frame removed or cut by the case
    // before is whole again when this one is spoiled.
    AviSettings s = Frames(5, 4, 4, 1);
    c.spoil(s);
    NoWindow window;
    WriteAviFromBitmaps(s, window);
    EXPECT_EQ(s.Status, c.status) << c.what;
    if (c.failureNames.empty()) {
      EXPECT_EQ(s.Failure, "") << c.what;
    } else {
      EXPECT_NE(s.Failure.find(c.failureNames), std::string::npos) << c.what << ": " << s.Failure;
    }
    EXPECT_EQ(ReadBytes(Avi()), "old film") << c.what;
    for (const auto& e : fs::directory_iterator(dir_)) {
      // The writer's temporary file is recognised by a name that starts with a dot; none may
      // remain after a failure.
      EXPECT_NE(e.path().filename().string().front(), '.') << c.what << ": a temporary file left";
    }
  }
}

TEST_F(AviWriterTest, AStopKeepsTheOldFileAndReportsNoFailure) {
  WriteBytes(Avi(), "old film");
  AviSettings s = Frames(5, 4, 4, 1);
  NoWindow window;
  // The same object the writer is given, so a stop raised inside Yield reaches it while it runs.
  window.settings = &s;
  window.stopAtYield = 3;
  WriteAviFromBitmaps(s, window);
  // Done does not prove that a film was written: a stopped run ends with the same status. Exactly
  // three yields show that the writer quits at once.
  EXPECT_EQ(s.Status, WriteStatus::Done);
  EXPECT_EQ(window.yields, 3);
  EXPECT_EQ(ReadBytes(Avi()), "old film");
}

TEST_F(AviWriterTest, FramesWithASizeImageOfZeroAreWritten) {
  AviSettings s = Frames(3, 7, 2, 1, true);
  NoWindow window;
  WriteAviFromBitmaps(s, window);
  ASSERT_EQ(s.Status, WriteStatus::Done);
  const std::string f = ReadBytes(Avi());
  // Seven pixels are 21 bytes, padded to 24, in two rows. The size computed in advance must match
  // the real file to the byte, as the size limit is judged by that figure.
  EXPECT_EQ(f.size(), AviFileBytes(3, 24 * 2, 40));
}

TEST_F(AviWriterTest, AFileThatWouldReachOneGigabyteIsRefusedUpFront) {
  EXPECT_LT(AviFileBytes(100, Rgb24FrameBytes(200, 200), 40), kMaxAviBytes);
  EXPECT_GE(AviFileBytes(9999, Rgb24FrameBytes(320, 320), 40), kMaxAviBytes);
  AviSettings s = Frames(1, 4, 4, 1);
  // Frame 0 names a size that 9999 frames cannot hold below 1 GB.
  WriteBytes(s.FrameFiles[0], Bitmap(400, 400, 0));
  // The pixels alone come to 9999 × 480,000 = 4,799,520,000 bytes. That is more than 32 bits hold:
  // wrapped round it would be about 505 million and look small enough, so the total needs a wider
  // type.
  s.FrameCount = 9999;
  // Every entry names the same bitmap, so one file on disk is enough for 9999 frames.
  s.FrameFiles.resize(9999, s.FrameFiles[0]);
  NoWindow window;
  WriteAviFromBitmaps(s, window);
  EXPECT_EQ(s.Status, WriteStatus::TooLarge);
  EXPECT_FALSE(fs::exists(Avi()));
}

// ---- A real reader -------------------------------------------------------------

using testsupport::ToolOutput;


TEST_F(AviWriterTest, FfprobeReadsFrameCountSizeRateAndDurationAndFfmpegDecodesEveryFrame) {
  ASSERT_TRUE(testsupport::Installed("ffprobe", "ffmpeg"));
  ASSERT_TRUE(testsupport::Installed("ffmpeg", "ffmpeg"));
  struct Case {
    int frames, seconds;
    const char* rate;
    double duration;
  };
  // The last case meets the cap: 40 frames asked for in 1 s play at 30 a second for 1.33 s. The
  // later cases also write over the film of the case before.
  for (const Case& c : {Case{10, 2, "5/1", 2.0}, Case{7, 2, "7/2", 2.0}, Case{40, 1, "30/1", 40.0 / 30}}) {
    AviSettings s = Frames(c.frames, 6, 4, c.seconds);
    NoWindow window;
    WriteAviFromBitmaps(s, window);
    ASSERT_EQ(s.Status, WriteStatus::Done);
    const auto fields = testsupport::ProbeVideo(Avi().string());
    EXPECT_EQ(fields.at("codec_name"), "rawvideo");
    EXPECT_EQ(fields.at("width"), "6");
    EXPECT_EQ(fields.at("height"), "4");
    EXPECT_EQ(fields.at("r_frame_rate"), c.rate);
    EXPECT_EQ(fields.at("nb_read_frames"), std::to_string(c.frames));
    EXPECT_NEAR(std::stod(fields.at("duration")), c.duration, 1e-3);
    // ffmpeg decodes the whole film and throws the pictures away. It prints errors only, and 2>&1
    // brings them into the captured text, so an empty text means that it reported none.
    const std::string errors = ToolOutput("ffmpeg -v error -i '" + Avi().string() + "' -f null - 2>&1");
    EXPECT_EQ(errors, "") << c.frames << " frames";
  }
}

}  // namespace
}  // namespace avi
