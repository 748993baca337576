// Any bytes as a DXF drawing to import: the parse must refuse with a
// message or give a drawing, and the import of a drawing must keep the
// model within its tables, for every combination of the options the first
// byte chooses. A crash, a hang or a sanitizer report is a fault.

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "common/textfile/text_file.h"
#include "frame/generate/dxf_import.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const unsigned plan = data[0];
  const std::string text = textfile::FromCp932(std::string_view(reinterpret_cast<const char*>(data + 1), size - 1));
  const frame::DxfParse parsed = frame::ParseDxf(text);
  if (!parsed.Drawing) {
    if (parsed.Error.empty()) throw std::logic_error("refused without a message");
    return 0;
  }
  static frame::ModelTables model;
  model = frame::ModelTables{};
  model.Nodes.Count = static_cast<std::int16_t>(plan & 8u ? 2 : 0);
  model.Nodes.Rec[2].X = 1000;
  frame::DxfImportOptions o;
  o.ElemKind = static_cast<std::int16_t>(plan & 1u);
  o.Plane = static_cast<std::int16_t>((plan >> 1) % 3);
  o.OriginAtLowerLeft = (plan & 16u) != 0;
  o.Update = (plan & 32u) != 0;
  o.UseLayerMaterials = (plan & 64u) != 0;
  o.PlaneCoord = 250;
  for (const std::string& layer : frame::DxfLayers(*parsed.Drawing)) o.Layers.push_back({layer, "3", "45", layer});
  static const char* const kPlanes[] = {"", "XZ"};
  const double factor = plan & 128u ? 0.001 : 1;
  frame::ImportDxf(model, *parsed.Drawing, o, factor, kPlanes[(plan >> 2) & 1u]);
  if (model.Nodes.Count < 0 || model.Nodes.Count > frame::kMaxNodes || model.Elems.Count > frame::kMaxElems) {
    throw std::logic_error("table bound passed");
  }
  for (int e = 1; e <= model.Elems.Count; ++e) {
    const frame::ElemRecord& r = model.Elems.Rec[e];
    if (r.StartNode < 1 || r.EndNode > model.Nodes.Count || r.StartNode == r.EndNode) {
      throw std::logic_error("member end outside the node table");
    }
  }
  return 0;
}
