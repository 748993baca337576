#pragma once
// Shared ground of the tests of the older plane-frame readers: a document
// with the built-in strength ratios and self-weight texts, the hand-written
// fixtures (tests/data/model_files/plane, code page 932 with CR LF), reads
// of lines or files into a fresh model, and damaged copies of a fixture.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/textfile/text_file.h"
#include "frame/document/frame_doc.h"
#include "frame/files/loaded_model.h"
#include "frame/files/record_io.h"
#include "tests/support/test_paths.h"

namespace frame::planetest {

using PlaneReader = void (*)(LineSource&, const std::string&, LoadedModel&);

// A document as the program starts: built-in ratios and self-weight texts,
// and a title, comment and calculation settings left by the last run.
inline std::unique_ptr<FrameDoc> MakeDoc() {
  auto doc = std::make_unique<FrameDoc>();
  ClcSettings& c = doc->Model.ClcSet;
  c.StrengthRatios = {1.0, 1.0, 1.0, 0.78, 0.67};
  c.SelfWeightFactors = {"0", "0", "-1"};
  c.InclinedLengthOption = 1;
  c.ComboSeido = 1;
  c.SeidoName = "低";
  c.TxtBunkatu = 4;
  doc->Model.Model.Title = "前回の題名";
  doc->Model.Model.Comment = "前回のコメント";
  return doc;
}

inline std::string PlaneFixturePath(const std::string& name) {
  return testsupport::TestDataDir() + "/model_files/plane/" + name;
}

inline std::vector<std::string> PlaneFixtureLines(const std::string& name) {
  return textfile::ReadLines(PlaneFixturePath(name));
}

inline LoadedModel ReadLines(const FrameDoc& doc, PlaneReader read, const std::string& fileName,
                             std::vector<std::string> lines) {
  LoadedModel out = StartRead(doc.Model);
  LineSource src(fileName, std::move(lines));
  read(src, fileName, out);
  return out;
}

inline LoadedModel ReadFixture(const FrameDoc& doc, PlaneReader read, const std::string& name) {
  LoadedModel out = StartRead(doc.Model);
  LineSource src = LineSource::Open(PlaneFixturePath(name));
  read(src, name, out);
  return out;
}

// A damaged copy of a fixture: line `line` (1-based) replaced, removed,
// preceded by an inserted line, or the file cut before it.
struct PlaneDamage {
  const char* what;
  int line;
  enum Kind { Replace, Remove, Insert, CutBefore } kind;
  std::string text;
  int failLine;           // the line the refusal names
  std::string causePart;  // text the cause holds
};

inline std::vector<std::string> Damaged(std::vector<std::string> lines, const PlaneDamage& d) {
  const auto at = lines.begin() + (d.line - 1);
  switch (d.kind) {
    case PlaneDamage::Replace: *at = d.text; break;
    case PlaneDamage::Remove: lines.erase(at); break;
    case PlaneDamage::Insert: lines.insert(at, d.text); break;
    case PlaneDamage::CutBefore: lines.erase(at, lines.end()); break;
  }
  return lines;
}

inline void ExpectRefusedLines(const FrameDoc& doc, PlaneReader read, const std::string& fileName,
                               const std::vector<std::string>& lines, int failLine, const std::string& causePart) {
  try {
    ReadLines(doc, read, fileName, lines);
    ADD_FAILURE() << "read without a refusal";
  } catch (const textfile::FileError& e) {
    EXPECT_EQ(e.File(), fileName);
    EXPECT_EQ(e.Line(), failLine) << e.what();
    EXPECT_NE(e.Cause().find(causePart), std::string::npos) << e.what();
  }
}

inline void ExpectPlaneRefused(const FrameDoc& doc, PlaneReader read, const std::string& fixture, const PlaneDamage& d) {
  SCOPED_TRACE(d.what);
  ExpectRefusedLines(doc, read, fixture, Damaged(PlaneFixtureLines(fixture), d), d.failLine, d.causePart);
}

}  // namespace frame::planetest
