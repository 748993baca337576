#pragma once
// The empty model that New, start-up and every file read begin from.

#include "frame/document/model_settings.h"
#include "frame/document/model_tables.h"

namespace frame {

// Every count 0, joints and forced displacements back to their default
// texts, materials and load patterns reset (each pattern with the
// accelerations of the self-weight texts and the inclined-member option),
// the working copy emptied, pattern 1 current. The unit codes, the mass unit,
// the grade group, the title and the comment stay: the first three belong to
// the window, and the title and comment are also the report's, kept from the
// last run; a file read replaces them.
void ResetModel(ModelTables& model, const ClcSettings& clc);

// The part of the reset that differs from newly made tables: the
// accelerations and inclined-member option of every pattern.
void SetResetDefaults(ModelTables& fresh, const ClcSettings& clc);

}  // namespace frame
