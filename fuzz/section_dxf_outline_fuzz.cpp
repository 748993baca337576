// Any bytes as a DXF drawing whose outline the section program imports:
// the layer scan and the read must refuse with a file error or give an
// outline within the shape tables, which the import, the topology pass and
// the outline check then take without fault. A crash, a hang or a
// sanitizer report is a fault.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/textfile/file_error.h"
#include "common/textfile/text_file.h"
#include "section/analysis/dxf_outline.h"
#include "section/analysis/shape_topology.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const bool oneLayer = (data[0] & 1u) != 0;
  const std::string text = textfile::FromCp932(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  static auto model = std::make_unique<section::SectionModel>();
  try {
    const section::DxfLayerScan scan = section::ScanDxfLayers(text, "fuzz.dxf");
    if (scan.layers.size() > static_cast<std::size_t>(section::kMaxDxfLayerNames)) throw std::logic_error("too many layers");
    const std::string layer = oneLayer && !scan.layers.empty() ? scan.layers.front() : std::string();
    const section::DxfOutline outline = section::ReadDxfOutline(text, "fuzz.dxf", layer);
    const auto room = static_cast<std::size_t>(section::kMaxShapeElems);
    if (outline.shape.lines.size() > room || outline.shape.arcs.size() > room || outline.shape.circles.size() > room)
      throw std::logic_error("table bound passed");
    *model = section::SectionModel{};
    section::ApplyDxfOutline(*model, outline);
    section::RunTopologyPass(*model, 0);
  } catch (const textfile::FileError& e) {
    if (std::string(e.what()).empty()) throw std::logic_error("refused without a message");
  }
  return 0;
}
