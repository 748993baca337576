#pragma once
// What helps where the mesh command stops at the node or element limit or
// its mesher fails on a cell: the settings next to the chosen one are tried
// on a copy of the section, in the order a user would try them, and the
// first with which the mesh is made is named in the refusal. A lower
// accuracy is named only where one meshes; where none of the settings
// does, the refusal says so and names what else helps (fewer lines).

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "section/analysis/grid_placement.h"

namespace section {

// The singular-point type as its option button shows it.
const char* GridTypeCaption(GridType type);

enum class MeshRefusal : std::uint8_t { NodeLimit, ElementLimit, MesherFault };

struct MeshSetting {
  int accuracy = 0;
  GridType type = GridType::Standard;
};

struct MeshRemedy {
  bool found = false;
  MeshSetting setting;
};

// The singular-point types other than the one given, 標準 first.
std::vector<GridType> OtherTypes(GridType type);

// A setting with which meshes(setting) is true, for a refusal at
// (accuracy, type). At a limit: the highest lower accuracy of the type
// (found by halving between the lowest and the refused one, each named
// setting having meshed), then the other types (標準 first) at the
// accuracy or their highest lower one, and at the node limit then the
// higher accuracies of the type. At a fault of the mesher: the setting
// itself on a grid laid afresh (the lines moved by hand set aside), the
// other types at the accuracy, then the other accuracies, nearest first,
// of the type and then of the others.
MeshRemedy FindMeshRemedy(MeshRefusal refusal, int accuracy, GridType type,
                          const std::function<bool(const MeshSetting&)>& meshes);

// The refusal's text: the limit's own opening ("節点数が規定値を超えました．"
// or "要素数が規定値を超えました．"), or the mesher's fault text and its
// place, then what helps.
std::string MeshRefusalText(MeshRefusal refusal, const std::string& opening, const MeshSetting& chosen,
                            const MeshRemedy& remedy);

}  // namespace section
