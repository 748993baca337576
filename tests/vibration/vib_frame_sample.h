#pragma once
// The frame program's sample as the frame hands it over: written by the
// frame's own exchange-file writer and read back by the vibration reader.

#include <gtest/gtest.h>

#include "common/textfile/line_source.h"
#include "frame/document/frame_doc.h"
#include "frame/files/model_files.h"
#include "frame/files/vib_exchange_file.h"
#include "tests/support/test_paths.h"
#include "vibration/exchange/vib_exchange_reader.h"

namespace vibtest {

// The exchange file's lines of the sample.
inline std::vector<std::string> FrameSampleExchangeLines() {
  frame::FrameDoc doc;
  frame::ReadDataFile(doc, testsupport::ProgramDir() + "/Sample", "sample.ZS12");
  basic::SeqWriter out;
  frame::WriteVibTmpText(doc, doc.Settings.SectionUnitLabels, doc.Outlines, "Zenk3D12 - [sample.ZS12]", 1, out);
  return out.Lines();
}

inline vibration::VibStructTables FrameSampleTables() {
  textfile::LineSource in("ZENK3DVIB.TMP", FrameSampleExchangeLines());
  vibration::VibStructTables t;
  EXPECT_EQ(vibration::ReadVibTmp(in, t), vibration::VibReadOutcome::Structure);
  return t;
}

}  // namespace vibtest
