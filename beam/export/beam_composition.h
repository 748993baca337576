#pragma once
// The beam picture as the drawing files carry it (the CAD drawing file and
// the DXF file): the beam, its flags, supports and springs, loads, moving
// conditions, section figures, masses, the deflection, moment and shear
// diagrams with their values, the node, moving-condition and material
// numbers, the reactions and the two captions, item by item on the 16
// layer rows of the layer settings, in model coordinates times the
// drawing scale (y upward from the beam's axis). The sizes of symbols and
// texts follow the beam's length: u = scale × length / 100 and every text
// (1.6 − 0.3 × font step) × 0.8 × u high.

#include <cstddef>
#include <string>
#include <vector>

#include "beam/document/beam_last_run_settings.h"
#include "beam/document/beam_model.h"
#include "beam/document/beam_settings.h"
#include "beam/drawing/section_figures.h"
#include "beam/results/result_table.h"
#include "common/basic/seq_file.h"
#include "common/cad/vector_canvas.h"

namespace beam {

// The layer rows, by what they carry.
enum class BeamLayer : std::size_t {
  Beam = 0,
  Supports = 1,
  PointLoads = 2,
  Moments = 3,
  DistLoads = 4,
  Deflection = 5,
  MomentDiagram = 6,
  ShearDiagram = 7,
  NodeNumbers = 8,
  MaterialNumbers = 9,
  Sections = 10,
  MoveNodeNumbers = 11,
  MoveSupports = 12,
  MovePointLoads = 13,
  MoveMoments = 14,
  Captions = 15,
  // The DXF file's shear values without the line colour: row 7's layer in
  // colour 7 (BeamVectorLayers adds it after the 16 rows).
  ShearValuesBlack = 16,
};

// The 16 layer rows of the settings, then the layer of the DXF's shear
// values in colour 7.
std::vector<cad::VectorLayer> BeamVectorLayers(const picture_settings::LayerSettings<kBeamLayerItems>& layers);

struct BeamCompositionInput {
  const BeamModel* Model = nullptr;
  const BeamImgSettings* Img = nullptr;
  double Scale = 1;         // the layer settings' drawing scale
  // The beam's length of the last redraw (largest minus smallest node X);
  // nothing is drawn while it is 0.
  double TotalLength = 0;
  // The current pattern's results are shown: its result table's reaction
  // texts and the diagrams.
  bool ResultShown = false;
  const ResultTable* Results = nullptr;
  // The figures as the picture last sized them; none draws none.
  const SectionFigureTable* Figures = nullptr;
  std::string GVText = "1";      // TxtGV
  std::string MMaxCaption;       // LblMMax
  std::string PatternCaption;    // the current pattern's entry of the pattern list
  BeamClcSettings Accuracy;      // its name and divisions make the accuracy caption
  // The DXF file's departures: the reactions on the point-load row, and the
  // shear values' colour 7 as a layer of its own instead of a pen record.
  bool DxfForm = false;
};

// The whole composition into out; nothing when the length is 0.
void ComposeBeamPicture(cad::VectorCanvas& out, const BeamCompositionInput& in);

// The composition as the lines of the CAD drawing file (one record value a
// line) and of the DXF file (its header, the entities, its end), for the
// layer settings given; each file is saved whole by SeqWriter::SaveAs.
basic::SeqWriter BeamCadDrawingLines(const BeamCompositionInput& in,
                                     const picture_settings::LayerSettings<kBeamLayerItems>& layers);
basic::SeqWriter BeamDxfLines(BeamCompositionInput in, const picture_settings::LayerSettings<kBeamLayerItems>& layers);

// The load size factor of a value v whose largest magnitude is vmax: with
// the load scale on |v / vmax| above 0.5 as it is, below that
// 0.8·|r| + 0.1, and 1 for a maximum of 0; off, 1 or −1 by the sign; the
// sign is the value's.
double LoadSizeFactor(double v, double vmax, bool loadScale);

}  // namespace beam
