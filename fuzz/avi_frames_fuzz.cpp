// Any bytes as a frame bitmap: its header read as the AVI writer reads it,
// then (for a frame of at most a megabyte) three copies of it packed into an
// AVI file in a folder of the run's own. The header is either refused or
// names a pixel size above 0 and a format block that ends where the pixel
// rows begin; the writer always returns a status. A crash, a hang or a
// sanitizer report is a fault.

#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <fstream>
#include <string>
#include <string_view>

#include "common/avi/avi_writer.h"

namespace {

class NoWindow : public avi::WriteProgress {
 public:
  void ShowStatus(const std::string&) override {}
  void ShowProgress(double) override {}
  void Yield() override {}
};

const std::filesystem::path& Folder() {
  static const std::filesystem::path folder = [] {
    const auto f = std::filesystem::temp_directory_path() / ("avi_frames_fuzz." + std::to_string(::getpid()));
    std::filesystem::create_directories(f);
    return f;
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const std::optional<avi::BitmapHeader> h = avi::ReadBitmapHeader(bytes);
  if (!h) return 0;
  if (h->PixelBytes() == 0 || h->Format.size() + 14 != h->OffBits) std::abort();
  constexpr std::uint32_t kMaxFuzzFrame = 1 << 20;
  if (h->PixelBytes() > kMaxFuzzFrame) return 0;

  avi::AviSettings s;
  s.AviFolder = Folder().string();
  s.AviFileName = "fuzz.avi";
  s.FrameCount = 3;
  s.PlayTime = 1;
  const std::string frame = (Folder() / "frame.bmp").string();
  std::ofstream(frame, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  s.FrameFiles.assign(3, frame);
  NoWindow window;
  avi::WriteAviFromBitmaps(s, window);
  return 0;
}
