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

// The settings tried for a refusal at (accuracy, type), in order: at a
// limit the lower accuracies of the type, highest first, then the other
// types from the accuracy down (標準 before the other), and at the node
// limit then the higher accuracies of the type; at a mesher fault the
// other types at the accuracy, then the accuracies beside it, nearest
// first, of the type.
std::vector<MeshSetting> RemedyOrder(MeshRefusal refusal, int accuracy, GridType type);

// The first setting of RemedyOrder with which meshes(setting) is true.
MeshRemedy FindMeshRemedy(MeshRefusal refusal, int accuracy, GridType type,
                          const std::function<bool(const MeshSetting&)>& meshes);

// The refusal's text: the limit's own opening ("節点数が規定値を超えました．"
// or "要素数が規定値を超えました．"), or the mesher's fault text and its
// place, then what helps.
std::string MeshRefusalText(MeshRefusal refusal, const std::string& opening, const MeshSetting& chosen,
                            const MeshRemedy& remedy);

}  // namespace section
