#pragma once
// The structure exchange file that hands the model to the vibration
// programs: the structure form (the model with the current pattern's loads)
// or the one-line open form that asks them to open a saved result. The
// caller saves the text as ZENK3DVIB.TMP in the work folder; the file's
// name, forms and layout are declared once, in common/exchange, for this
// writer and the vibration programs' reader.

#include <string>

#include "common/basic/seq_file.h"
#include "common/exchange/vib_exchange_layout.h"
#include "frame/document/model_tables.h"
#include "frame/document/section_library.h"
#include "frame/document/unit_labels.h"

namespace frame {

struct FrameModel;

// The data name from the main window caption: the text after the first
// "- [" up to the next "]", "NO_NAME" without "- [".
std::string VibDataName(const std::string& caption);

// The single condition the vibration programs read for a joint.
std::string VibJointCondition(const JointRecord& joint);

// Density with the material's added mass spread over its section area.
double EffectiveDensity(const MaterialRecord& m);

// A node mass in kg to three decimals (masses held as weights in N are
// divided by g).
double VibMassKg(double mass, bool massInNewton);

// Mode 1 writes the structure form; any other mode the open form. The
// material columns carry the section-property unit captions the user chose
// and the outline file of each material's section.
void WriteVibTmpText(const FrameModel& model, const SectionUnitCaptions& sectionUnits, const SectionOutlines& outlines,
                     const std::string& windowCaption, int mode, basic::SeqWriter& out);

}  // namespace frame
