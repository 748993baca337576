#pragma once
// The input pages of the beam window, pages 0 to 3 of TabMain: nodes and
// supports, materials and sections, load patterns, moving conditions. The
// grids and row editors of these pages come with the input work; until
// then the pages stand empty and the part keeps what the commands of the
// window ask of the input: a new beam and the refill of the grids.

#include <QObject>
#include <array>

#include "platform/qt/form_kit.h"

namespace beam {

struct BeamDoc;

class InputPages : public QObject {
 public:
  static constexpr int kNodePage = 0;
  static constexpr int kMaterialPage = 1;
  static constexpr int kLoadPage = 2;
  static constexpr int kMovePage = 3;

  InputPages(const std::array<QWidget*, 4>& pages, platform::FormKit& kit, BeamDoc& doc);

  // A new beam (InitBolkData): the tables emptied, the materials kept when
  // the New command was told to keep them, every pattern's gravity factor
  // the one the load page shows.
  void InitBolkData();
  // The input grids refilled from the model (DspGridNode); nothing while
  // the grid-refresh lock is set.
  void DspGridNode();
  // Commits the row being edited in every input grid (none yet).
  void CommitEditors();

  std::array<QWidget*, 4> Pages{};

 private:
  BeamDoc& doc_;
};

}  // namespace beam
