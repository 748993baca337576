#pragma once
// Nodes and members from the ENTITIES section of an ASCII DXF drawing:
// POINT entities become nodes, LINE entities members. The drawing is read
// as (group code, value) pairs; a file that does not parse as such pairs is
// refused before the model is touched. Drawing units are millimetres; the
// drawing plane goes onto the model's X-Y, X-Z or Y-Z plane at a given
// coordinate, optionally shifted so that its lower-left corner is the
// origin, and is scaled to the model's length unit.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "frame/document/model_tables.h"

namespace frame {

// Layer names are listed up to this many.
inline constexpr int kMaxDxfLayers = 100;

// One row of the per-layer settings: texts as typed.
struct DxfLayerRow {
  std::string Name;
  std::string MatNo;    // empty = layer not imported
  std::string Angle;    // degrees
  std::string MatName;  // name given to the material
  bool operator==(const DxfLayerRow&) const = default;
};

struct DxfImportOptions {
  std::int16_t ElemKind = 0;      // 0 points become nodes, 1 lines become members
  std::int16_t Plane = 0;         // 0 X-Y, 1 X-Z, 2 Y-Z
  double PlaneCoord = 0;          // along the axis normal to the plane, model unit
  bool OriginAtLowerLeft = false;
  bool UseLayerMaterials = false;  // lines only; the layer filter is then not used
  std::string LayerFilter;         // empty = every layer
  bool Update = false;             // replace the model's structure instead of adding
  std::vector<DxfLayerRow> Layers;
};

// The parsed ENTITIES section: the entities the import knows, in file order.
struct DxfEntity {
  enum class Kind { Point, Line, Other } Type = Kind::Other;
  std::string Layer;
  double P1[3] = {0, 0, 0};
  double P2[3] = {0, 0, 0};
  bool Listed = false;  // LINE, POLYLINE, LWPOLYLINE, ARC or CIRCLE: its layer is listed
};

struct DxfDrawing {
  std::vector<DxfEntity> Entities;
};

// Parses the drawing's text (UTF-8): the message that refuses a malformed
// text (the file error's, with the line), or the drawing. A drawing
// without an ENTITIES section has no entities.
struct DxfParse {
  std::optional<DxfDrawing> Drawing;
  std::string Error;
};
DxfParse ParseDxf(std::string_view text);
// The drawing of a DXF file (code page 932); a file that cannot be read or
// is malformed throws textfile::FileError at its line.
DxfDrawing ReadDxfFile(const std::string& path);

// The layers of lines, polylines, arcs and circles in the order first met,
// at most kMaxDxfLayers.
std::vector<std::string> DxfLayers(const DxfDrawing& drawing);

// The material number a text names: the rounded value of its leading
// number (halves to even), limited to the material table; 0 when it names
// none (empty, letters, 0 or below, an exponent beyond a double's range).
int DxfMaterialNumber(std::string_view text);
// The material number of a layer row; 0 when the layer is not imported.
int DxfLayerMaterial(const DxfLayerRow& row);

// The outcome of an import. Nothing is changed unless Changed is set. An
// import that reads nothing leaves the model as it was, and Empty tells the
// caller to say so when the model has no nodes.
struct DxfImportResult {
  bool Changed = false;
  bool Empty = false;  // the model has no node after the reading
  int NodesAdded = 0, MembersAdded = 0;
};

// Builds the drawing into the model. lengthFactor is model length units per
// millimetre; framePlane ("XY", "XZ", "YZ" or empty) zeroes the axis the
// plane build does not have before points are compared, so coincident
// points become one node.
DxfImportResult ImportDxf(ModelTables& model, const DxfDrawing& drawing, const DxfImportOptions& options,
                          double lengthFactor, const std::string& framePlane);

// Per-layer material names: whether some named row would overwrite another
// non-empty name of its material, and writing the names (later rows win).
bool DxfNamesReplaceExisting(const MatTable& materials, const std::vector<DxfLayerRow>& rows);
void WriteDxfLayerNames(MatTable& materials, const std::vector<DxfLayerRow>& rows);

}  // namespace frame
