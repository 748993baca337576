// The continuous calculation's logic: output names, the order of the steps
// and what a failed calculation, a failed output, a stop or a refusal does
// to the run, the existing-file marks and the log file, on summaries of
// eight columns and of five.

#include "common/batch/batch_run.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "tests/support/temp_folder.h"

namespace batch {
namespace {

using EightColumns = SummaryTable<8>;

// ---- Names ------------------------------------------------------------------

struct NameCase {
  const char* title;
  int pattern;
  const char* name;
  // True puts the pattern number and an underscore before the name inside the parentheses.
  bool addNumber;
  const char* expected;
};

// The result is the title followed by the pattern name in parentheses. Each separator or reserved
// character becomes one underscore, so "a:b*c" turns into "a_b_c", while dots inside the name
// stay. An empty name with the number on still keeps the underscore, as in "12_".
TEST(BatchNames, BaseNameIsOneSafeComponent) {
  const NameCase cases[] = {
      {"frame1", 3, "長期", true, "frame1(3_長期)"},
      {"frame1", 3, "長期", false, "frame1(長期)"},
      {"frame1", 12, "", true, "frame1(12_)"},
      // Separators and reserved characters of a name read from a data file
      // would leave the chosen folder or fail.
      {"frame1", 1, "X/Y方向", false, "frame1(X_Y方向)"},
      {"frame1", 1, "..\\..\\etc", false, "frame1(.._.._etc)"},
      {"frame1", 1, "a:b*c?d\"e<f>g|h", false, "frame1(a_b_c_d_e_f_g_h)"},
      {"frame1", 1, "tab\there", false, "frame1(tab_here)"},
      // A name of many bytes per character keeps its characters.
      {"構造", 2, "地震＋Ｘ", true, "構造(2_地震＋Ｘ)"},
  };
  for (const NameCase& c : cases) {
    EXPECT_EQ(BaseName(c.title, c.pattern, c.name, c.addNumber), c.expected) << c.name;
  }
}

// An empty component becomes an underscore, and one that ends in a dot or a blank gets an
// underscore added. Windows drops such endings from file names, and "." and ".." name folders. In
// "a/../b" just the separators change, since the dots are no longer at the end.
TEST(BatchNames, ComponentsThatNameAFolderAreMadeFileNames) {
  EXPECT_EQ(SafeNameComponent(""), "_");
  EXPECT_EQ(SafeNameComponent("."), "._");
  EXPECT_EQ(SafeNameComponent(".."), ".._");
  EXPECT_EQ(SafeNameComponent("name."), "name._");
  EXPECT_EQ(SafeNameComponent("name "), "name _");
  EXPECT_EQ(SafeNameComponent("a/../b"), "a_.._b");
}

TEST(BatchNames, DuplicateNamesAmongNamedPatternsOnly) {
  // One element more than there are patterns, so that a pattern number is the index directly and
  // element 0 stays unused.
  std::array<std::string, kMaxPatterns + 1> names{};
  EXPECT_FALSE(HasDuplicatePatternNames(names));  // empty names never clash
  names[1] = "長期";
  names[7] = "短期";
  EXPECT_FALSE(HasDuplicatePatternNames(names));
  names[50] = "長期";
  EXPECT_TRUE(HasDuplicatePatternNames(names));
}

// Looks for the file that each ticked pattern would write for each ticked file output, and reports
// the patterns hit, the kinds hit and whether there was a hit at all. The three rounds change the
// ticks and the number option step by step on the same choice, so their order matters.
TEST(BatchNames, ExistingFilesMarkTickedPatternsOfFileOutputs) {
  std::array<std::string, kMaxPatterns + 1> names{};
  names[1] = "A";
  names[2] = "B";
  names[3] = "C";
  const OutputFolderOf folders = [](Output o) -> std::string {
    switch (o) {
      case Output::Pdf: return "/p";
      case Output::Csv: return "/c";
      case Output::Bitmap: return "/b";
      default: return "/elsewhere";
    }
  };
  // Without numbers, pattern 1 has a PDF, pattern 2 a bitmap and pattern 3 a CSV. With numbers,
  // only pattern 2 has a file, its CSV.
  const std::set<std::string> present{"/p/t(A).pdf", "/c/t(C).csv", "/c/t(2_B).csv", "/b/t(B).bmp"};
  // The search asks this function and not the disk, so the paths need not exist.
  const auto exists = [&](const std::string& path) { return present.count(path) > 0; };

  RunChoice ticked;
  ticked.Patterns[1] = ticked.Patterns[2] = ticked.Patterns[3] = true;
  // Print writes no file in a chosen folder, so ticking it must add nothing to Kinds.
  ticked.Outputs[static_cast<int>(Output::Print)] = true;
  ticked.Outputs[static_cast<int>(Output::Csv)] = true;
  ExistingOutputs found = FindExistingOutputs(ticked, names, "t", folders, exists);
  EXPECT_FALSE(found.Patterns[1]);  // its PDF exists, but PDF is not ticked
  EXPECT_FALSE(found.Patterns[2]);
  EXPECT_TRUE(found.Patterns[3]);
  EXPECT_EQ(found.Kinds, "CSV");

  ticked.Outputs[static_cast<int>(Output::Pdf)] = true;
  ticked.Outputs[static_cast<int>(Output::Bitmap)] = true;
  found = FindExistingOutputs(ticked, names, "t", folders, exists);
  EXPECT_TRUE(found.Patterns[1]);
  EXPECT_TRUE(found.Patterns[2]);
  // The kinds come in a fixed order and not in the order of ticking: CSV was ticked first but is
  // named last.
  EXPECT_EQ(found.Kinds, "PDF,BMP,CSV");

  // With the number in the names other files are meant.
  ticked.AddNumber = true;
  ticked.Patterns[3] = false;
  found = FindExistingOutputs(ticked, names, "t", folders, exists);
  EXPECT_FALSE(found.Patterns[1]);
  EXPECT_TRUE(found.Patterns[2]);
  EXPECT_EQ(found.Kinds, "CSV");
  EXPECT_TRUE(found.Any);

  // Only pattern 1 is left, and its numbered names, such as "t(1_A).pdf", are not in the set.
  ticked.Patterns[2] = false;
  EXPECT_FALSE(FindExistingOutputs(ticked, names, "t", folders, exists).Any);
}

// ---- The run ------------------------------------------------------------------

RunChoice Choice(std::vector<int> patterns, std::vector<Output> outputs) {
  RunChoice c;
  // Patterns are marked by number and outputs by enum value, so the order of the lists is lost:
  // {9, 2, 5} makes the same choice as {2, 5, 9}.
  for (int p : patterns) c.Patterns[static_cast<std::size_t>(p)] = true;
  for (Output o : outputs) c.Outputs[static_cast<std::size_t>(o)] = true;
  return c;
}

std::array<std::string, 8> Row(const std::string& name, const std::string& disp = " 1.5") {
  // Element 0 stays empty because the log writes the row's index in that column. The name stands
  // in element 1, and an empty name marks a row as unused.
  return {"", name, disp, " 100", " 20", " 3", "-4", " 1000"};
}

// A compact trace of the steps a run asks for: "S2" show pattern 2, "C2"
// calculate, "M2" summary, "R2" work files, "O2:PDF出力" an output.
std::string Code(const Step& s) {
  const std::string n = std::to_string(s.Pattern);
  switch (s.Kind) {
    case StepKind::ShowPattern: return "S" + n;
    case StepKind::Calculate: return "C" + n;
    case StepKind::Summary: return "M" + n;
    case StepKind::ReportFiles: return "R" + n;
    case StepKind::Output: return "O" + n + ":" + OutputName(s.Output);
  }
  // Reached only by a value outside the enum; it gives every path a return value.
  return "?";
}

// Carries a run out, every step succeeding unless `act` handles it;
// returns the trace.
template <class Act>
std::vector<std::string> Drive(BatchRun& run, Act act) {
  std::vector<std::string> trace;
  // The limit keeps a run that does not move on from hanging the test: it ends after 1000 steps
  // and the trace comparison fails.
  for (int guard = 0; guard < 1000 && run.Current(); ++guard) {
    // A copy, because answering the step moves the run on while `act` may still read the step, as
    // the progress test does.
    const Step s = *run.Current();
    trace.push_back(Code(s));
    // True means that `act` has already reported the outcome to the run. A second answer here
    // would be taken for the next step.
    if (act(s)) continue;
    if (s.Kind == StepKind::Summary) {
      // A summary step is answered with its row of values, not with StepDone. The name "P2" given
      // here for pattern 2 also turns up later in the notes.
      run.SummaryDone(Row("P" + std::to_string(s.Pattern)));
    } else {
      run.StepDone();
    }
  }
  return trace;
}

TEST(BatchRunOrder, ChosenPatternsAscendingWithTheirOutputsInDialogOrder) {
  EightColumns log;
  log.Texts[40] = Row("stale");  // of an earlier run: cleared at the start
  // The patterns are listed out of order on purpose, and CSV before PDF; the trace must still
  // ascend and put PDF first.
  BatchRun run(Choice({9, 2, 5}, {Output::Csv, Output::Pdf}), log, Row("headings"));
  // Each pattern counts 120 units, so three patterns make 360.
  EXPECT_EQ(run.ProgressMax(), 360);
  std::vector<int> ordinals;
  const std::vector<std::string> trace = Drive(run, [&](const Step& s) {
    // The ordinal counts the chosen patterns and is not the pattern number: pattern 9 is the
    // third, so it gets 3.
    if (s.Kind == StepKind::ShowPattern) ordinals.push_back(s.Ordinal);
    return false;
  });
  const std::vector<std::string> expected{
      "S2", "C2", "M2", "R2", "O2:PDF出力", "O2:CSV出力", "S5", "C5", "M5", "R5", "O5:PDF出力", "O5:CSV出力",
      "S9", "C9", "M9", "R9", "O9:PDF出力", "O9:CSV出力"};
  EXPECT_EQ(trace, expected);
  EXPECT_EQ(ordinals, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(run.End(), End::Completed);
  EXPECT_EQ(run.ProgressValue(), 360);
  EXPECT_EQ(log.Flag, 1);
  // Row 0 holds the headings, so the row of a pattern has the pattern's own number as its index.
  EXPECT_EQ(log.Texts[0][1], "headings");
  EXPECT_EQ(log.Texts[5][1], "P5");
  EXPECT_TRUE(log.Texts[40][1].empty());
  EXPECT_TRUE(run.Notes().empty());
  EXPECT_TRUE(run.WroteOutput(Output::Pdf));
  EXPECT_FALSE(run.WroteOutput(Output::Bitmap));
}

TEST(BatchRunOrder, ProgressMovesByTheUnitsOfEachStep) {
  EightColumns log;
  BatchRun run(Choice({1, 2}, {Output::Print, Output::Pdf, Output::Bitmap, Output::Csv,
                               Output::Html, Output::Spreadsheet}),
               log, Row(""));
  std::vector<int> second;  // the bar after each step of the second pattern
  Drive(run, [&](const Step& s) {
    // Every step is answered here and true is returned, so that the bar can be read directly after
    // the answer and before the next step.
    if (s.Kind == StepKind::Summary) {
      run.SummaryDone(Row("x"));
    } else {
      run.StepDone();
    }
    // The 120 units of pattern 1 are included: 228 after printing is 120 + 108. HTML leaves the
    // bar at 237, and the last output brings it to the full 240.
    if (s.Pattern == 2) second.push_back(run.ProgressValue());
    return true;
  });
  // Shown, calculated, summary, work files, then print 108, PDF 111,
  // bitmap 114, CSV 117 and 120 units of the pattern once it is done.
  EXPECT_EQ(second, (std::vector<int>{120, 220, 220, 225, 228, 231, 234, 237, 237, 240}));
}

// The work files are a step of their own and do not depend on a ticked output.
TEST(BatchRunOrder, NoOutputsStillCalculatesAndWritesTheWorkFiles) {
  EightColumns log;
  BatchRun run(Choice({4}, {}), log, Row(""));
  EXPECT_EQ(Drive(run, [](const Step&) { return false; }), (std::vector<std::string>{"S4", "C4", "M4", "R4"}));
  EXPECT_EQ(log.Flag, 1);
}

TEST(BatchRunFailures, AFailedCalculationIsMarkedAndGetsNoOutputs) {
  EightColumns log;
  BatchRun run(Choice({1, 2, 3}, {Output::Pdf}), log, Row(""));
  const std::vector<std::string> trace = Drive(run, [&](const Step& s) {
    if (s.Kind == StepKind::Calculate && s.Pattern == 2) {
      // Reporting the failure also moves the run on, so S3 follows C2 directly, without summary,
      // work files or output. The name has to be passed in because no summary row exists yet to
      // supply it.
      run.CalculationFailed("風荷重", "不安定構造");
      return true;
    }
    return false;
  });
  EXPECT_EQ(trace, (std::vector<std::string>{"S1", "C1", "M1", "R1", "O1:PDF出力", "S2", "C2", "S3", "C3", "M3", "R3",
                                             "O3:PDF出力"}));
  EXPECT_EQ(run.End(), End::Completed);
  EXPECT_EQ(run.FailedPatterns(), std::vector<int>{2});
  EXPECT_EQ(log.Texts[2][1], "風荷重");
  // The mark takes the first value column and the reason the one after it, so a failed pattern
  // still fills a normal row of the table.
  EXPECT_EQ(log.Texts[2][2], kFailedMark);
  EXPECT_EQ(log.Texts[2][3], "不安定構造");
  ASSERT_EQ(run.Notes().size(), 1u);
  // Only the pattern's label is searched for, so the rest of the wording may change without
  // breaking this test.
  EXPECT_NE(run.Notes()[0].find("荷重パターン2（風荷重）"), std::string::npos) << run.Notes()[0];
}

// A pattern whose data the check refuses is marked like a failed
// calculation and the run goes on; the end of the run names every pattern
// that failed, the data check's refusal with it.
TEST(BatchRunFailures, ADataCheckFailureIsMarkedAndTheRunGoesOn) {
  EightColumns log;
  BatchRun run(Choice({1, 2, 3}, {Output::Csv}), log, Row(""));
  EXPECT_TRUE(run.FailedPatternsLine().empty());
  const std::vector<std::string> trace = Drive(run, [&](const Step& s) {
    // False leaves the step to Drive, so pattern 2 runs normally between the two that fail.
    if (s.Kind != StepKind::Calculate || s.Pattern == 2) return false;
    if (s.Pattern == 1) run.DataCheckFailed("地震", "台形分布荷重で未設定の節点番号が使われています.");
    // With an empty name the closing line shows the bare pattern number, with no parentheses after
    // it.
    if (s.Pattern == 3) run.CalculationFailed("", "不安定構造");
    return true;
  });
  EXPECT_EQ(trace, (std::vector<std::string>{"S1", "C1", "S2", "C2", "M2", "R2", "O2:CSV出力", "S3", "C3"}));
  EXPECT_EQ(run.End(), End::Completed);
  EXPECT_EQ(log.Flag, 1);
  EXPECT_EQ(run.FailedPatterns(), (std::vector<int>{1, 3}));
  EXPECT_EQ(log.Texts[1][1], "地震");
  EXPECT_EQ(log.Texts[1][2], kFailedMark);
  // The row gets a fixed short reason, while the full message of the check goes only into the
  // note.
  EXPECT_EQ(log.Texts[1][3], kDataCheckReason);
  EXPECT_EQ(log.Texts[2][1], "P2");
  ASSERT_EQ(run.Notes().size(), 2u);
  EXPECT_EQ(run.Notes()[0],
            "荷重パターン1（地震）：データチェックで計算できなかったため出力しませんでした．"
            "（台形分布荷重で未設定の節点番号が使われています.）");
  // Both kinds of failure are counted together, in pattern order.
  EXPECT_EQ(run.FailedPatternsLine(), "計算できなかった荷重パターンが2個あります：荷重パターン1（地震）、荷重パターン3");
}

TEST(BatchRunFailures, AFailedOutputNamesItselfAndTheRunGoesOn) {
  EightColumns log;
  BatchRun run(Choice({1, 2}, {Output::Pdf, Output::Csv}), log, Row(""));
  const std::vector<std::string> trace = Drive(run, [&](const Step& s) {
    if (s.Kind == StepKind::Output && s.Output == Output::Pdf && s.Pattern == 1) {
      // For an output, StepFailed skips just that one: the CSV of pattern 1 still follows. The
      // pattern name in the note, P1, comes from the summary row filled before.
      run.StepFailed("ディスクがいっぱいです");
      return true;
    }
    return false;
  });
  // Two patterns with six steps each: show, calculate, summary, work files and two outputs.
  EXPECT_EQ(trace.size(), 12u);  // every step of both patterns
  ASSERT_EQ(run.Notes().size(), 1u);
  EXPECT_EQ(run.Notes()[0], "荷重パターン1（P1）：PDF出力に失敗しました．（ディスクがいっぱいです）");
  EXPECT_TRUE(run.WroteOutput(Output::Pdf));  // pattern 2's
}

TEST(BatchRunFailures, FailedWorkFilesSkipThePatternsOutputs) {
  EightColumns log;
  BatchRun run(Choice({1, 2}, {Output::Pdf}), log, Row(""));
  const std::vector<std::string> trace = Drive(run, [&](const Step& s) {
    if (s.Kind == StepKind::ReportFiles && s.Pattern == 1) {
      // The same call as for a failed output reaches further here: all outputs of pattern 1 are
      // dropped, and the run goes on with pattern 2.
      run.StepFailed("書き込み禁止");
      return true;
    }
    return false;
  });
  EXPECT_EQ(trace, (std::vector<std::string>{"S1", "C1", "M1", "R1", "S2", "C2", "M2", "R2", "O2:PDF出力"}));
  ASSERT_EQ(run.Notes().size(), 1u);
  EXPECT_NE(run.Notes()[0].find("作業ファイルの書き込みに失敗しました"), std::string::npos);
}

TEST(BatchRunFailures, AnOutputNotInThisBuildIsNotedOncePerRun) {
  EightColumns log;
  BatchRun run(Choice({1, 2, 3}, {Output::Html, Output::Spreadsheet}), log, Row(""));
  Drive(run, [&](const Step& s) {
    if (s.Kind == StepKind::Output) {
      // Called six times, for two outputs in three patterns, yet one note per output is left.
      // These notes name no pattern.
      run.OutputUnavailable();
      return true;
    }
    return false;
  });
  ASSERT_EQ(run.Notes().size(), 2u);
  EXPECT_EQ(run.Notes()[0], "HTML出力はこの環境では利用できないため出力しませんでした．");
  EXPECT_EQ(run.Notes()[1], "EXCEL出力はこの環境では利用できないため出力しませんでした．");
  EXPECT_FALSE(run.WroteOutput(Output::Html));
}

struct StopCase {
  const char* name;
  StepKind at;  // the stop comes after this step of pattern 2
  std::vector<std::string> trace;
};

TEST(BatchRunStop, StopEndsTheRunAfterTheStepGoingOn) {
  const StopCase cases[] = {
      {"after the calculation", StepKind::Calculate, {"S1", "C1", "M1", "R1", "O1:CSV出力", "S3", "C3"}},
      {"during the outputs", StepKind::Output, {"S1", "C1", "M1", "R1", "O1:CSV出力", "S3", "C3", "M3", "R3",
                                                      "O3:CSV出力"}},
  };
  for (const StopCase& c : cases) {
    EightColumns log;
    BatchRun run(Choice({1, 3, 6}, {Output::Csv}), log, Row(""));
    const std::vector<std::string> trace = Drive(run, [&](const Step& s) {
      // Pattern 3 is the second of the chosen 1, 3 and 6, so there is finished work before the
      // stop and a pattern after it that must not start.
      if (s.Pattern == 3 && s.Kind == c.at) {
        // The output is reported as done before the stop. After a calculation the stop itself is
        // the only answer, and no summary step follows, so the trace ends at C3.
        if (s.Kind == StepKind::Output) run.StepDone();
        run.Stop();
        return true;
      }
      return false;
    });
    EXPECT_EQ(trace, c.trace) << c.name;
    EXPECT_EQ(run.End(), End::Stopped) << c.name;
    EXPECT_EQ(log.Flag, 1) << c.name;  // the summary of what was done is shown
    EXPECT_EQ(log.Texts[1][1], "P1") << c.name;
    // Pattern 6 was never reached, so its row stays empty.
    EXPECT_TRUE(log.Texts[6][1].empty()) << c.name;
  }
}

TEST(BatchRunStop, ARefusedCalculationEndsTheCommandAndKeepsTheFlag) {
  EightColumns log;
  // Set explicitly so that the check below shows the run left it alone; a run that completes or is
  // stopped sets it to 1.
  log.Flag = 0;
  BatchRun run(Choice({1, 2}, {Output::Pdf}), log, Row(""));
  Drive(run, [&](const Step& s) {
    if (s.Kind == StepKind::Calculate && s.Pattern == 2) {
      // Unlike a failed calculation, which costs one pattern, a refusal ends the whole run at once
      // and marks no row as failed.
      run.Refuse();
      return true;
    }
    return false;
  });
  EXPECT_EQ(run.End(), End::Refused);
  EXPECT_EQ(log.Flag, 0);
  EXPECT_EQ(log.Texts[1][1], "P1");  // the rows filled so far stay
  // No step is offered after the end, and this is what ends a loop over Current.
  EXPECT_FALSE(run.Current());
}

// ---- Log --------------------------------------------------------------------

TEST(BatchLogFile, StampAndProposedNameWorkOnACopyOfTheTitle) {
  std::tm t{};
  // std::tm counts years from 1900 and months from 0, so 124 and 2 mean March 2024. The stamp has
  // two digits for each part from year to second, which turns 14:07:09 into 140709.
  t.tm_year = 124;
  t.tm_mon = 2;
  t.tm_mday = 5;
  t.tm_hour = 14;
  t.tm_min = 7;
  t.tm_sec = 9;
  EXPECT_EQ(RunStamp(t), "240305140709");
  const std::string title = "plan.2024";
  // The dot and what follows it are cut before the suffix is added; a title without a dot is used
  // whole.
  EXPECT_EQ(LogProposedName(title, "240305140709"), "plan_Batch240305140709");
  EXPECT_EQ(LogProposedName("frame1", "240305140709"), "frame1_Batch240305140709");
  EXPECT_EQ(title, "plan.2024");
}

TEST(BatchLogFile, NamedRowsOfTheLastRunInPatternOrderWithEightFields) {
  EightColumns log;
  // The first heading is empty here and the log writes "No" in its place.
  log.Texts[0] = {"", "荷重パターン名", "変位(mm)", "曲げ応力(N/mm2)", "せん断応力(N/mm2)", "圧縮軸力(N)",
                  "引張軸力(N)", "総反力(N)"};
  // The comma in this name would split the field, so the log writes it as a full-width one. Row 7
  // is filled before row 2 to show that the log goes by index and not by time of filling.
  log.Texts[7] = Row("短期,X");
  // The failed row has fewer values than the table has columns; the rest stay empty and give the
  // run of commas at the end of its line.
  log.SetRow(2, FailedRow("長期", "不安定構造"));
  const std::vector<std::string> lines = LogLines(log, "frame1");
  const std::vector<std::string> expected{
      "VORMINDゼンク構造解析12連続計算ログ",
      "データファイル名=,frame1",
      "No,荷重パターン名,変位(mm),曲げ応力(N/mm2),せん断応力(N/mm2),圧縮軸力(N),引張軸力(N),総反力(N)",
      " 2,長期,計算失敗,不安定構造,,,,",
      " 7,短期，X, 1.5, 100, 20, 3,-4, 1000",
  };
  EXPECT_EQ(lines, expected);
  // Starts at the headings, since the title line and the file name line above them have other
  // field counts. Seven commas make eight fields.
  for (std::size_t i = 2; i < lines.size(); ++i) {
    EXPECT_EQ(std::count(lines[i].begin(), lines[i].end(), ','), 7) << lines[i];
  }
  // A run stopped before its first row: the three lines at the top.
  EXPECT_EQ(LogLines(EightColumns{}, "frame1").size(), 3u);
}

// A program whose summary has five columns (the number, the name and three
// maxima): the run fills them, a failed pattern's row fits them, and the log
// writes five fields a line.
TEST(BatchSummaryWidth, AFiveColumnSummaryRunsAndLogsInItsOwnWidth) {
  SummaryTable<5> log;
  const std::array<std::string, 5> headings{"", "荷重パターン名", "最大たわみ(mm)", "最大曲げﾓｰﾒﾝﾄ(kN･m)", "最大曲げ応力(N/mm2)"};
  BatchRun run(Choice({1, 2}, {}), log, headings);
  // Drive cannot be used here because it answers summaries with rows of eight values.
  while (const std::optional<Step> s = run.Current()) {
    if (s->Kind == StepKind::Summary) {
      // Only pattern 1 gets here: pattern 2 fails in its calculation and is offered no summary
      // step.
      run.SummaryDone(std::array<std::string, 5>{"", "長期,A", " 1.5", " 2", " 30"});
    } else if (s->Kind == StepKind::Calculate && s->Pattern == 2) {
      run.CalculationFailed("短期", "不安定構造");
    } else {
      run.StepDone();
    }
  }
  EXPECT_EQ(log.Flag, 1);
  // The same failed row as in the wide table, cut to this width: after the reason just one empty
  // column is left.
  EXPECT_EQ(log.Texts[2], (std::array<std::string, 5>{"", "短期", kFailedMark, "不安定構造", ""}));
  const std::vector<std::string> expected{
      "VORMINDゼンク構造解析12連続計算ログ",
      "データファイル名=,beam1",
      "No,荷重パターン名,最大たわみ(mm),最大曲げﾓｰﾒﾝﾄ(kN･m),最大曲げ応力(N/mm2)",
      " 1,長期，A, 1.5, 2, 30",
      " 2,短期,計算失敗,不安定構造,",
  };
  EXPECT_EQ(LogLines(log, "beam1"), expected);
  EXPECT_EQ(BaseName("beam1", 12, "A", true), "beam1(12_A)");
  // An empty title leaves only the part in parentheses.
  EXPECT_EQ(BaseName("", 1, "case1", false), "(case1)");
}

// The answer comes from trying: a probe file is written and removed, so the folder must be empty
// again afterwards. A missing folder and an empty path both give false and not an error.
TEST(BatchFolders, AFolderIsWritableWhenAFileCanBeWrittenAndRemovedThere) {
  const testsupport::TempFolder dir("zenk_batchfolder");
  EXPECT_TRUE(CanWriteInto(dir.Path().string()));
  EXPECT_TRUE(std::filesystem::is_empty(dir.Path())) << "the probe is removed again";
  EXPECT_FALSE(CanWriteInto((dir.Path() / "missing").string()));
  EXPECT_FALSE(CanWriteInto(""));
}

}  // namespace
}  // namespace batch
