#pragma once
// The frame program's sample model handed over through the exchange file,
// as the frame program writes it and the vibration programs read it.

#include <gtest/gtest.h>

#include <functional>

#include "common/basic/seq_file.h"
#include "common/textfile/line_source.h"
#include "frame/document/frame_doc.h"
#include "frame/files/model_files.h"
#include "frame/files/vib_exchange_file.h"
#include "tests/support/test_paths.h"
#include "vibration/exchange/vib_exchange_reader.h"

namespace vibtest {

// edit changes the sample (its units, say) before it is handed over.
inline vibration::VibStructTables FrameSampleTables(const vibration::VibReadOptions& options = {},
                                                    const std::function<void(frame::FrameDoc&)>& edit = {}) {
  frame::FrameDoc doc;
  frame::ReadDataFile(doc.Model, testsupport::ProgramDir() + "/Sample", "sample.ZS12");
  if (edit) edit(doc);
  basic::SeqWriter out;
  frame::WriteVibTmpText(doc.Model, doc.Session.Settings.SectionUnitLabels, doc.Session.Outlines, "Zenk3D12 - [sample.ZS12]", 1, out);
  textfile::LineSource in("ZENK3DVIB.TMP", out.Lines());
  vibration::VibStructTables t;
  EXPECT_EQ(vibration::ReadVibTmp(in, t, options), vibration::VibReadOutcome::Structure);
  return t;
}

}  // namespace vibtest
