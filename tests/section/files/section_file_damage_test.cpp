// A file the program opens, it saves so that it opens again to the same
// model: every kind of section data file, with every one of its lines
// damaged in the ways a hand edit or another program leaves a line (only a
// blank, empty, a tab, blanks around its value, a tab after it), is either
// refused at its first open or read, written in its kind, read again to
// the same content, and written again to the same lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "common/solver/worker_pool.h"
#include "common/textfile/file_error.h"
#include "common/textfile/line_source.h"
#include "common/textfile/text_file.h"
#include "section/files/section_data_file.h"
#include "tests/section/section_test_models.h"

namespace section::file_damage {
namespace {

SectionFileContent Parse(const std::vector<std::string>& lines, bool withMesh) {
  textfile::LineSource in("damaged", lines);
  return ParseSectionFile(in, withMesh);
}

struct Damage {
  const char* name;
  std::function<std::string(const std::string&)> apply;
};

TEST(SectionFileDamage, EveryKindWithAnyLineDamagedIsRefusedOrSavedSoThatItOpensAgain) {
  const SectionFileContent fixture = test::FixtureSection();
  const Damage damages[] = {{"one blank", [](const std::string&) { return std::string(" "); }},
                            {"empty", [](const std::string&) { return std::string(); }},
                            {"a tab", [](const std::string&) { return std::string("\t"); }},
                            {"padded", [](const std::string& l) { return "  " + l + "  "; }},
                            {"a tab after it", [](const std::string& l) { return l + "\t"; }}};
  const SectionFileKind kinds[] = {SectionFileKind::ZC12, SectionFileKind::ZC11, SectionFileKind::ZC10,
                                   SectionFileKind::Z9C,  SectionFileKind::Z8C,  SectionFileKind::ZC3,
                                   SectionFileKind::ZC2,  SectionFileKind::Snapshot};
  struct Task {
    SectionFileKind kind;
    std::size_t line;
    const Damage* damage;
  };
  std::vector<std::vector<std::string>> texts;
  std::vector<Task> tasks;
  for (SectionFileKind kind : kinds) {
    texts.push_back(SectionFileText(fixture, kind).Lines());
    for (std::size_t i = 0; i < texts.back().size(); ++i)
      for (const Damage& d : damages) tasks.push_back({kind, i, &d});
  }
  // Each damaged file: refused at its first open (0), or read and saved so
  // that it opens again to the same (1), or what went wrong.
  std::vector<std::string> outcome(tasks.size());
  solver::WorkerPool pool(solver::WorkerPool::HardwareThreads());
  pool.Run(static_cast<std::int64_t>(tasks.size()), [&](std::int64_t k) {
    const Task& t = tasks[static_cast<std::size_t>(k)];
    const auto kindIndex = static_cast<std::size_t>(std::find(std::begin(kinds), std::end(kinds), t.kind) - std::begin(kinds));
    const std::vector<std::string>& lines = texts[kindIndex];
    const bool mesh = t.kind == SectionFileKind::ZC12 || t.kind == SectionFileKind::ZC11 || t.kind == SectionFileKind::Snapshot;
    std::vector<std::string> damaged = lines;
    damaged[t.line] = t.damage->apply(lines[t.line]);
    std::string& out = outcome[static_cast<std::size_t>(k)];
    SectionFileContent first;
    try {
      first = Parse(damaged, mesh);
    } catch (const textfile::FileError&) {
      out = "0";
      return;
    }
    const std::vector<std::string> once = SectionFileText(first, t.kind).Lines();
    try {
      const SectionFileContent again = Parse(once, mesh);
      if (!(again == first)) out = "opens again to another section";
      else if (SectionFileText(again, t.kind).Lines() != once) out = "written again to other lines";
      else out = "1";
    } catch (const textfile::FileError& e) {
      out = std::string("the saved file is refused: ") + e.what();
    }
  });
  int read = 0, refused = 0;
  for (std::size_t k = 0; k < tasks.size(); ++k) {
    const Task& t = tasks[k];
    if (outcome[k] == "0") ++refused;
    else if (outcome[k] == "1") ++read;
    else
      ADD_FAILURE() << "kind " << static_cast<int>(t.kind) << ", line " << t.line + 1 << ", " << t.damage->name << ": "
                    << outcome[k];
  }
  // Both ways are met: the damages are not all refused, nor all taken.
  EXPECT_GT(read, 100);
  EXPECT_GT(refused, 100);
}


TEST(SectionFileDamage, TheFuzzersFindOfAValueLineOfBlanksIsRefusedAtTheFirstOpen) {
  // The file the round-trip check of the fuzz target found (a mutated
  // sample whose one-value lines hold blanks, a CR and an LF mixed): read
  // as it was, it would have been saved with an empty line that no read
  // takes.
  const std::string bytes =
      "VORMIND\x83""[\x83""\x93""\x83""N\x8d""\x5c""\x91""\xa2""\x89""\xf0""\x90""\xcd""12\x81""|\x92""f\x96""\xca""\x90""\xab""\x94""\x5c""\x8c""v\x8e""Z\x0d""\x0a"""
      "ZC12\x0d""\x0a"""
      "\x0d""\x0a"""
      "\x22""L\x22"",0,0,200,0\x0d""\x0a"""
      "\x22""L\x22"",200,0,200,200\x0d""\x0a"""
      "\x22""L\x22"",200,200,0,200\x0d""\x0a"""
      "\x22""L\x22"",0,200,0,0\x0d""\x0a"""
      "\x22""L\x22"",9,9,9,191\x0d""\x0a"""
      "\x22""L\x22"",9,191,191,191\x0d""\x0a"""
      "\x22""L\x22"",191,191,191,9\x0d""\x0a"""
      "\x22""L\x22"",191,9,9,9\x0d""\x0a"""
      "\x22""KEIJO_END\x22""\x0d""\x0a"""
      " 0 \x0d""\x0a"""
      "0\x0d""\x0a"""
      " 0 \x0d""\x0a"""
      "0\x0d""\x0a"""
      "\x22""NODE_DATA\x22""\x0d""\x0a"""
      "\x22""NODE_DATA_END\x22""\x0d""\x0a"""
      "\x22""ELEM_DATA\x22""\x0d""\x0a"""
      "\x22""ELEM_DATA_END\x22""\x0d""\x0a"""
      "\x22""DIM_DATA\x22""\x0d""\x0a"""
      " 2 \x0d""\x0a"""
      "1,0,0,200,0,0,-20,200,-20,\x22""L\x22"",\x22""200\x22""\x0d""\x0a"""
      "2,0,0,9,0,0,220,9,220,\x22""L\x22"",\x22""9\x22""\x0d""\x0a"""
      "\x22""DIM_DATA_END\x22""\x0d""\x0a"""
      " 0 \x0d""\x0a"""
      "3\x0d""\x0a"""
      "3\x0d""\x0a"""
      "\x94""C\x88""\xd3""\x0d""\x0a"""
      "79000\x0d""\x0a"""
      "1000\x0d""\x0a"""
      "1000\x0d""\x0a"""
      " 1 \x0d""\x0a"""
      " 1 \x0d""\x0a"""
      " 00 \x0a"""
      " \x0d""\x0a"""
      "4\x0d"" \x0d""\x0a"""
      "20\x0d""\x0a"""
      " 0 \x0d""\x0a"""
      " 0 \x0d""\x0a"""
      " 0 \x0d""\x0a"""
      " 0 \x0d""\x0a"""
      " 0 \x0d""\x0a"""
      "\x91""g\x97""\xa7""\x94""\xa0""\x8c""`\x92""f\x96""\xca"" \x81""\xa0""-200\xa2""\x81""~200\x81""~9\x0d""\x0a"""
      "\x94""\xc2""\x8c""\xfa""9mm\x82""\xcc""\x8e""l\x96""\x87""\x82""\xcc""\x94""\xc2""\x82""\xf0""\x91""g\x82""\xdd""\x97""\xa7""\x82""\xc4""\x82""\xbd""\x94""\xa0""\x8c""`\x92""f\x96""\xca""\x82""\xc5""\x82""\xb7""\x81""D\x0d""\x0a""";
  const std::vector<std::string> lines = textfile::SplitLines(textfile::FromCp932(bytes));
  EXPECT_THROW(Parse(lines, true), textfile::FileError);
}

}  // namespace
}  // namespace section::file_damage
