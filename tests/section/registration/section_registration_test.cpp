// Registration into the section library: a built-up section calculated and
// registered, then read back with the library readers the frame and beam
// programs use (the shape list, the size row as they split it, the outline
// drawing); the questions asked before anything is written; a failure part
// way leaving the library as it was; the values refused or completed; two
// registrations at once from two processes keeping every row, one that
// cannot have the folder refused with nothing written, and a reader that
// waits for a registration going on.

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "common/basic/number_text.h"
#include "common/sections/library_lock.h"
#include "common/sections/section_library_lists.h"
#include "common/sections/section_outline_dxf.h"
#include "common/sections/section_sizes.h"
#include "common/textfile/file_error.h"
#include "common/textfile/line_source.h"
#include "common/textfile/temp_file_beside.h"
#include "common/textfile/text_file.h"
#include "section/analysis/section_calculation.h"
#include "section/buildup/buildup_templates.h"
#include "section/registration/section_registration.h"
#include "tests/support/killed_writer.h"
#include "tests/support/temp_folder.h"

namespace section {
namespace {

namespace fs = std::filesystem;

SectionModel RegCalculated(BuildUpKind kind) {
  SectionModel model;
  EXPECT_TRUE(GenerateBuildUpOutline(kind, DefaultBuildUpDims().Of(kind), model.Shape));
  const CalcOutcome out = Calculate(model, CalcMethod::LineIntegral, CalcInputs{});
  EXPECT_EQ(out.status, CalcStatus::Done) << out.message;
  return model;
}

RegistrationRequest RegReady(RegistrationInput in) {
  RegistrationQuestions q(std::move(in));
  RegistrationStep s = q.Start();
  while (s.kind == RegistrationStep::Kind::Question) s = q.Answer(RegistrationReply::Yes);
  EXPECT_EQ(s.kind, RegistrationStep::Kind::Ready) << s.text;
  return q.Request();
}

std::string RegSlurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(SectionRegistration, RegisteredSectionReadsBackThroughTheLibraryReaders) {
  testsupport::TempFolder dir("section_registration");
  const std::string folder = dir.Path().string();
  SectionModel model = RegCalculated(BuildUpKind::T1);
  model.Result.ShearAreaY = 25000;
  model.Result.ShearAreaZ = 36000;
  const RegistrationValues values = RegistrationValuesOf(model);
  ASSERT_TRUE(values.values) << values.refusal;
  const SectionResult& r = model.Result;
  RegistrationInput in{folder, "tees", "ビルドT", "T1_500x600x50x60", false, true,
                       basic::PlainNumberText(r.ShearAreaY), basic::PlainNumberText(r.ShearAreaZ)};
  const RegistrationRequest req = RegReady(in);
  EXPECT_EQ(req.fileName, "tees.csv");
  WriteRegistration(req, *values.values, model.Shape, {"BM-shape", "BM-second"});

  // The shape list of the frame and beam programs offers it.
  std::vector<std::string> skipped;
  const sections::SectionLibrary lib = sections::ReadZaiCsvList({folder}, skipped);
  EXPECT_TRUE(skipped.empty());
  ASSERT_EQ(lib.Entries.size(), 2u);  // the shape and the free section
  EXPECT_EQ(lib.Entries[0], (sections::SectionListEntry{"ビルドT", "0", "tees.csv"}));

  // The size row, split and read the way their section dialogs read it.
  textfile::LineSource src = textfile::LineSource::Open(folder + "/tees.csv");
  EXPECT_EQ(src.Next(), "ビルドT");
  EXPECT_EQ(src.Next(), sections::kSectionSizeHeader);
  const textfile::RecordFields f = textfile::SplitRecordAtEveryComma(src.Next());
  EXPECT_TRUE(src.Eof());
  ASSERT_EQ(f.Count(), 11);
  EXPECT_EQ(f[1], "T1_500x600x50x60");
  const double want[] = {r.Area, r.IyB, r.IzB, r.ivB, r.ZyB, r.ZzB, r.IxB, r.ZxB, 25000, 36000};
  for (int k = 0; k < 10; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(f[k + 2].front(), ' ');
    EXPECT_NEAR(basic::Val(f[k + 2]), want[k], 1e-14 * std::abs(want[k]));  // 15 digits, not the display's
  }
  EXPECT_EQ(basic::Val(f[2]), 61000);
  // The axes are principal for a T: the principal radius is the smaller.
  EXPECT_NEAR(r.ivB, std::min(r.iyB, r.izB), 1e-9);

  // The images beside it, and the outline drawing the pictures draw.
  EXPECT_EQ(RegSlurp(dir.Path() / "tees.bmp"), "BM-shape");
  EXPECT_EQ(RegSlurp(dir.Path() / "Znt_tees.bmp"), "BM-second");
  const std::string dxf = folder + "/" + sections::SectionDxfNameFor("tees.csv");
  const std::vector<sections::OutlineSegment> segs = sections::ReadOutlineSegments(dxf);
  ASSERT_EQ(segs.size(), 8u);
  for (int k = 1; k <= 8; ++k) {
    const ShapeLine& l = model.Shape.Lines[k];
    const sections::OutlineSegment s{(l.x1 - 250) / 250, (l.y1 - 325) / 325, (l.x2 - 250) / 250, (l.y2 - 325) / 325};
    EXPECT_NEAR(segs[static_cast<std::size_t>(k - 1)].X1, s.X1, 1e-9);
    EXPECT_NEAR(segs[static_cast<std::size_t>(k - 1)].Y1, s.Y1, 1e-9);
    EXPECT_NEAR(segs[static_cast<std::size_t>(k - 1)].X2, s.X2, 1e-9);
    EXPECT_NEAR(segs[static_cast<std::size_t>(k - 1)].Y2, s.Y2, 1e-9);
  }

  // A second size appended: line 1 stays whatever name is typed now.
  in.shapeName = "";
  in.size = "second";
  const RegistrationRequest again = RegReady(in);
  EXPECT_TRUE(again.append);
  WriteRegistration(again, *values.values, model.Shape, {"BM-new", "BM-new2"});
  const std::vector<std::string> lines = textfile::ReadLines(folder + "/tees.csv");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "ビルドT");
  EXPECT_EQ(lines[3].substr(0, 7), "second,");
  EXPECT_EQ(lines[3].substr(6), lines[2].substr(16));
  EXPECT_EQ(RegSlurp(dir.Path() / "tees.bmp"), "BM-new");
}

TEST(SectionRegistration, ArcsOfABulbFlatInTheDrawing) {
  testsupport::TempFolder dir("section_registration_arcs");
  SectionModel model = RegCalculated(BuildUpKind::B1);
  const RegistrationValues values = RegistrationValuesOf(model);
  ASSERT_TRUE(values.values) << values.refusal;
  const std::string text = RegistrationDxfText(model.Shape, {});
  std::size_t arcs = 0;
  for (std::size_t at = text.find("\r\nARC\r\n"); at != std::string::npos; at = text.find("\r\nARC\r\n", at + 1)) ++arcs;
  EXPECT_EQ(arcs, 3u);
  const RegistrationRequest req = RegReady({dir.Path().string(), "bulb.CSV", "球平", "B1", true, true, "", ""});
  EXPECT_EQ(req.base, "bulb");
  EXPECT_EQ(req.imageName, "bulb-B1.bmp");
  WriteRegistration(req, *values.values, model.Shape, {"a", "b"});
  EXPECT_TRUE(fs::exists(dir.Path() / "bulb.CSV"));
  EXPECT_TRUE(fs::exists(dir.Path() / "Znt_bulb-B1.bmp"));
  // The arcs come back as chords, within the drawing's extent.
  const auto segs = sections::ReadOutlineSegments((dir.Path() / "bulb.dxf").string());
  EXPECT_GT(segs.size(), 9u);
  for (const auto& s : segs) {
    EXPECT_LE(std::abs(s.X1), 1 + 1e-12);
    EXPECT_LE(std::abs(s.Y1), 1 + 1e-12);
  }
  // No ".0" fields and no shear areas: they are written as 0.
  const std::vector<std::string> lines = textfile::ReadLines((dir.Path() / "bulb.CSV").string());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2].substr(lines[2].size() - 6), ", 0, 0");
}

bool RegAllExist(const std::string&) { return true; }
bool RegNoneExist(const std::string&) { return false; }
bool RegOnlyCsvExists(const std::string& p) { return p.size() > 4 && p.substr(p.size() - 4) == ".csv"; }

TEST(SectionRegistration, ChecksAndQuestionsBeforeAnythingIsWritten) {
  using K = RegistrationStep::Kind;
  const RegistrationInput base{"/lib", "shape", "形", "100x50", false, true, "", ""};
  struct Case {
    const char* what;
    RegistrationInput in;
    std::string warning;
  };
  auto with = [&base](auto change) {
    RegistrationInput in = base;
    change(in);
    return in;
  };
  const Case warnings[] = {
      {"no file name", with([](RegistrationInput& i) { i.fileName = ""; }), "ファイル名がありません．"},
      {"reserved file", with([](RegistrationInput& i) { i.fileName = "znt_Maru.csv"; }), "このファイルには登録できません．"},
      {"reserved file without extension", with([](RegistrationInput& i) { i.fileName = "ZNT_PIPE"; }),
       "このファイルには登録できません．"},
      {"a separator in the file name", with([](RegistrationInput& i) { i.fileName = "../x"; }),
       "ファイル名に使えない文字があります．"},
      {"reserved shape name", with([](RegistrationInput& i) { i.shapeName = "丸鋼"; }),
       "この形状名称は使えません．別の名称に変更してください。"},
      {"no size", with([](RegistrationInput& i) { i.size = ""; }), "サイズがありません。何か入力してください。"},
      {"a comma in the size", with([](RegistrationInput& i) { i.size = "100,50"; }), "サイズに「,」は使えません．"},
      {"no shape name for a new file", with([](RegistrationInput& i) { i.shapeName = ""; }),
       "形状名称がありません．何か入力してください。"},
  };
  for (const Case& c : warnings) {
    RegistrationQuestions q(c.in, &RegNoneExist);
    const RegistrationStep s = q.Start();
    EXPECT_EQ(s.kind, K::Warning) << c.what;
    EXPECT_EQ(s.text, c.warning) << c.what;
  }
  // Everything there already: the append, image and drawing questions in
  // turn; Cancel at any of them leaves the dialog open with nothing decided.
  for (int cancelAt = 0; cancelAt <= 3; ++cancelAt) {
    RegistrationQuestions q(base, &RegAllExist);
    RegistrationStep s = q.Start();
    const char* titles[] = {"同名ファイルチェック", "断面形状イメージＢＭＰファイルチェック", "断面表示用ＤＸＦファイルチェック"};
    for (int k = 0; k < 3; ++k) {
      ASSERT_EQ(s.kind, K::Question);
      EXPECT_EQ(s.title, titles[k]);
      EXPECT_EQ(s.yesNoCancel, k > 0);
      if (k == cancelAt) break;
      s = q.Answer(k == 1 ? RegistrationReply::No : RegistrationReply::Yes);
    }
    if (cancelAt < 3) {
      EXPECT_EQ(q.Answer(RegistrationReply::Cancel).kind, K::Stay);
      continue;
    }
    ASSERT_EQ(s.kind, K::Ready);
    EXPECT_TRUE(q.Request().append);
    EXPECT_FALSE(q.Request().writeImage);  // No keeps both images
    EXPECT_FALSE(q.Request().writeSecondImage);
    EXPECT_EQ(q.Request().dxfName, "shape.dxf");
  }
  // Appending needs no shape name; the drawing switched off asks nothing.
  RegistrationInput quiet = base;
  quiet.shapeName = "";
  quiet.writeDxf = false;
  quiet.shearAreaY = " 12.5";
  quiet.shearAreaZ = "abc";
  RegistrationQuestions q(quiet, &RegOnlyCsvExists);
  ASSERT_EQ(q.Start().kind, K::Question);
  ASSERT_EQ(q.Answer(RegistrationReply::Yes).kind, K::Ready);
  EXPECT_TRUE(q.Request().writeImage);
  EXPECT_TRUE(q.Request().dxfName.empty());
  EXPECT_EQ(q.Request().shearAreaY, 12.5);
  EXPECT_EQ(q.Request().shearAreaZ, 0);
}

TEST(SectionRegistration, AFailurePartWayLeavesTheLibraryAsItWas) {
  testsupport::TempFolder dir("section_registration_fail");
  const std::string folder = dir.Path().string();
  SectionModel model = RegCalculated(BuildUpKind::T1);
  const LibraryValues values = *RegistrationValuesOf(model).values;
  {
    std::ofstream(dir.Path() / "box.csv", std::ios::binary) << "old\r\nheader\r\nrow\r\n";
    std::ofstream(dir.Path() / "box.bmp", std::ios::binary) << "old image";
  }
  fs::create_directory(dir.Path() / "box.dxf");  // the drawing cannot be put there
  RegistrationRequest req = RegReady({folder, "box.csv", "", "s", false, true, "", ""});
  ASSERT_TRUE(req.append);
  ASSERT_TRUE(req.writeImage);
  EXPECT_THROW(WriteRegistration(req, values, model.Shape, {"new image", "new second"}), textfile::FileError);
  EXPECT_EQ(RegSlurp(dir.Path() / "box.csv"), "old\r\nheader\r\nrow\r\n");
  EXPECT_EQ(RegSlurp(dir.Path() / "box.bmp"), "old image");
  EXPECT_FALSE(fs::exists(dir.Path() / "Znt_box.bmp"));
  std::size_t files = 0;
  for (const auto& e : fs::directory_iterator(dir.Path())) files += e.path().filename() != sections::kLibraryLockName;
  EXPECT_EQ(files, 3u);  // no temporary file left
}

// A shape file the engineer's group may write stays so after a size is
// added; one marked read-only is refused with its name before any picture
// or drawing is replaced.
TEST(SectionRegistration, AReadOnlyShapeFileIsRefusedAndAReplacedFileKeepsItsMode) {
  testsupport::TempFolder dir("section_registration_modes");
  const std::string folder = dir.Path().string();
  SectionModel model = RegCalculated(BuildUpKind::T1);
  const LibraryValues values = *RegistrationValuesOf(model).values;
  WriteRegistration(RegReady({folder, "box", "箱", "s1", false, true, "", ""}), values, model.Shape, {"old", "old2"});
  const fs::path csv = dir.Path() / "box.csv";
  fs::permissions(csv, fs::perms(0660));
  fs::permissions(dir.Path() / "box.bmp", fs::perms(0640));
  WriteRegistration(RegReady({folder, "box", "", "s2", false, true, "", ""}), values, model.Shape, {"new", "new2"});
  EXPECT_EQ(textfile::ReadLines(csv.string()).size(), 4u);
  EXPECT_EQ(fs::status(csv).permissions(), fs::perms(0660));
  EXPECT_EQ(fs::status(dir.Path() / "box.bmp").permissions(), fs::perms(0640));

  fs::permissions(csv, fs::perms(0444));
  const std::string before = RegSlurp(csv);
  const RegistrationRequest third = RegReady({folder, "box", "", "s3", false, true, "", ""});
  ASSERT_TRUE(third.writeImage);
  try {
    WriteRegistration(third, values, model.Shape, {"third", "third2"});
    ADD_FAILURE() << "a read-only shape file was replaced";
  } catch (const textfile::FileError& e) {
    EXPECT_EQ(e.File(), csv.string());
    EXPECT_NE(std::string(e.what()).find(csv.string()), std::string::npos) << e.what();
    EXPECT_NE(std::string(e.what()).find("読み取り専用"), std::string::npos) << e.what();
  }
  EXPECT_EQ(RegSlurp(csv), before);
  EXPECT_EQ(RegSlurp(dir.Path() / "box.bmp"), "new");
  EXPECT_EQ(RegSlurp(dir.Path() / "Znt_box.bmp"), "new2");
}

// The files of a library folder a reader sees: every name with its bytes
// and mode, the temporary files a killed writer left (hidden, and removed
// by the next save into the folder) left out.
using RegFolderState = std::map<std::string, std::pair<std::string, fs::perms>>;
RegFolderState RegStateOf(const fs::path& folder) {
  RegFolderState state;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string name = e.path().filename().string();
    if (textfile::IsTempFileOfEndedProcess(name)) continue;
    state[name] = {RegSlurp(e.path()), e.status().permissions()};
  }
  return state;
}
void RegPutState(const fs::path& folder, const RegFolderState& state) {
  for (const auto& e : fs::directory_iterator(folder)) fs::remove_all(e.path());
  for (const auto& [name, file] : state) {
    std::ofstream(folder / name, std::ios::binary) << file.first;
    fs::permissions(folder / name, file.second);
  }
}

// A registration killed at every step it takes (a child process that
// kills itself there): once a program reads the library, the folder holds
// the registration before it, or this one whole, never the row of one and
// the pictures or drawing of the other.
TEST(SectionRegistration, AKillAtAnyStepLeavesTheOldRegistrationOrTheNewOneWhole) {
  testsupport::TempFolder dir("section_registration_kill");
  const fs::path folder = dir.Path();
  SectionModel model = RegCalculated(BuildUpKind::T1);
  const LibraryValues values = *RegistrationValuesOf(model).values;
  WriteRegistration(RegReady({folder.string(), "box", "箱", "s1", false, true, "", ""}), values, model.Shape,
                    {"old shape", "old second"});
  fs::permissions(folder / "box.csv", fs::perms(0660));
  const RegFolderState old = RegStateOf(folder);
  // The second size, its pictures and drawing replacing the first's.
  const RegistrationRequest request = RegReady({folder.string(), "box", "", "s2", false, true, "", ""});
  ASSERT_TRUE(request.append && request.writeImage && request.writeSecondImage && !request.dxfName.empty());
  LibraryValues second = values;
  second.A *= 2;
  const auto write = [&](const textfile::FileSetStep& step) {
    WriteRegistration(request, second, model.Shape, {"new shape", "new second"}, {}, step);
  };
  const int steps = testsupport::CountWriterSteps(write);
  const RegFolderState whole = RegStateOf(folder);
  ASSERT_NE(whole, old);
  EXPECT_EQ(whole.at("box.csv").second, fs::perms(0660));

  int oldSeen = 0, newSeen = 0;
  for (int k = 1; k <= steps; ++k) {
    SCOPED_TRACE(k);
    RegPutState(folder, old);
    ASSERT_EQ(testsupport::RunWriterKilledAfterStep(write, k), testsupport::WriterEnd::Killed);
    // A program lists the library, as each does when it starts.
    std::vector<std::string> skipped;
    const sections::SectionLibrary lib = sections::ReadZaiCsvList({folder.string()}, skipped);
    EXPECT_TRUE(skipped.empty());
    ASSERT_EQ(lib.Entries.size(), 2u);
    const RegFolderState now = RegStateOf(folder);
    const std::size_t rows = sections::ReadSectionSizes((folder / "box.csv").string(), 100).size();
    if (now == old) {
      EXPECT_EQ(rows, 1u);
      ++oldSeen;
    } else {
      EXPECT_EQ(now, whole) << "a mix of two registrations";
      EXPECT_EQ(rows, 2u);
      ++newSeen;
    }
  }
  // Killed before the change was decided, and after.
  EXPECT_GT(oldSeen, 0);
  EXPECT_GT(newSeen, 0);
}

// The request of a registration with every question answered yes, or
// none (for a child process, which reports no test failure of its own).
std::optional<RegistrationRequest> RegAnswered(const RegistrationInput& in) {
  RegistrationQuestions q(in);
  RegistrationStep s = q.Start();
  while (s.kind == RegistrationStep::Kind::Question) s = q.Answer(RegistrationReply::Yes);
  if (s.kind != RegistrationStep::Kind::Ready) return std::nullopt;
  return q.Request();
}

bool RegMadeSince(const textfile::FileError& e) { return std::string(e.what()).find("別の登録で作られました") != std::string::npos; }

// Two programs registering into one shape file at the same moment, each
// from a process of its own: each registers its sizes one after the other
// as fast as it can, both starting together; the first size of each may
// meet the shape file the other has just made, and is then registered
// again, as the engineer told so does. Every size reported as registered
// is a row of the file, once, and every size is registered. Without the
// folder's lock the two read, add to and replace the file over each other
// and rows go while both report success.
TEST(SectionRegistration, TwoRegistrationsAtOnceFromTwoProcessesKeepEveryRow) {
  SectionModel model = RegCalculated(BuildUpKind::T1);
  const LibraryValues values = *RegistrationValuesOf(model).values;
  constexpr int kRounds = 12;
  constexpr int kEach = 8;
  for (int round = 0; round < kRounds; ++round) {
    SCOPED_TRACE(round);
    testsupport::TempFolder dir("section_registration_two");
    const std::string folder = dir.Path().string();
    int start[2], results[2];
    ASSERT_EQ(pipe(start), 0);
    ASSERT_EQ(pipe(results), 0);
    std::vector<pid_t> children;
    for (const char program : {'a', 'b'}) {
      const pid_t child = fork();
      ASSERT_GE(child, 0);
      if (child == 0) {
        close(start[1]);
        close(results[0]);
        char c;
        (void)!read(start[0], &c, 1);  // returns when the parent closes its end: both start together
        std::string report;
        for (int i = 0; i < kEach; ++i) {
          const std::string size = std::string(1, program) + std::to_string(i);
          for (int attempt = 0; attempt < 3; ++attempt) {
            const std::optional<RegistrationRequest> request = RegAnswered({folder, "box", "箱", size, false, true, "", ""});
            if (!request) break;
            try {
              WriteRegistration(*request, values, model.Shape, {"shape " + size, "second " + size});
              report += size + "\n";
              break;
            } catch (const textfile::FileError& e) {
              if (!RegMadeSince(e)) {
                report += std::string("! ") + e.what() + "\n";
                break;
              }
            }
          }
        }
        (void)!write(results[1], report.data(), report.size());
        _exit(0);
      }
      children.push_back(child);
    }
    close(start[0]);
    close(results[1]);
    close(start[1]);  // go
    std::string reported;
    char buf[4096];
    for (ssize_t n; (n = read(results[0], buf, sizeof buf)) > 0;) reported.append(buf, static_cast<std::size_t>(n));
    close(results[0]);
    for (const pid_t child : children) {
      int status = 0;
      waitpid(child, &status, 0);
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    std::vector<std::string> registered = textfile::SplitLines(reported);
    std::vector<std::string> rows;
    for (const sections::SectionSizeRow& row : sections::ReadSectionSizes((dir.Path() / "box.csv").string(), 1000)) {
      rows.push_back(row.Name);
    }
    std::sort(registered.begin(), registered.end());
    std::sort(rows.begin(), rows.end());
    EXPECT_EQ(rows, registered) << "the rows of the file are not the sizes registered";
    EXPECT_EQ(registered.size(), 2u * kEach) << reported;
    EXPECT_EQ(textfile::ReadLines((dir.Path() / "box.csv").string()).front(), "箱");
  }
}

// Another program's registration holding a library folder: a child process
// that has the folder's lock and keeps it until it is killed, as a program
// may end.
class RegOtherHolder {
 public:
  explicit RegOtherHolder(const std::string& folder) {
    int ready[2];
    if (pipe(ready) != 0) return;
    pid_ = fork();
    if (pid_ == 0) {
      close(ready[0]);
      char got = 'o';
      lock::FolderLock held;
      try {
        held = sections::LockLibraryForWriting(folder, std::chrono::milliseconds(0));
        got = 'L';
      } catch (...) {
      }
      (void)!write(ready[1], &got, 1);
      for (;;) pause();
    }
    close(ready[1]);
    if (pid_ > 0 && read(ready[0], &got_, 1) != 1) got_ = 0;
    close(ready[0]);
  }
  ~RegOtherHolder() { Kill(); }
  RegOtherHolder(const RegOtherHolder&) = delete;
  RegOtherHolder& operator=(const RegOtherHolder&) = delete;
  bool Holds() const { return got_ == 'L'; }
  void Kill() {
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  pid_t pid_ = -1;
  char got_ = 0;
};

// While another process holds the folder, a registration waits for it and,
// after its wait, or when its waiting is stopped, is refused in words with
// nothing written; the readers read the folder as it stands meanwhile. The
// holder killed, the folder is free at once. Nothing here rests on file
// permissions, so that it holds as root too.
TEST(SectionRegistration, ARegistrationThatCannotHaveTheFolderIsRefusedWithNothingWritten) {
  testsupport::TempFolder dir("section_registration_held");
  const std::string folder = dir.Path().string();
  SectionModel model = RegCalculated(BuildUpKind::T1);
  const LibraryValues values = *RegistrationValuesOf(model).values;
  WriteRegistration(RegReady({folder, "box", "箱", "s1", false, true, "", ""}), values, model.Shape, {"one", "one2"});
  const RegFolderState before = RegStateOf(dir.Path());
  const RegistrationRequest request = RegReady({folder, "box", "", "s2", false, true, "", ""});
  ASSERT_TRUE(request.append && request.writeImage);

  RegOtherHolder other(folder);
  ASSERT_TRUE(other.Holds());
  try {
    WriteRegistration(request, values, model.Shape, {"two", "two2"}, {}, {}, {std::chrono::milliseconds(300), {}});
    ADD_FAILURE() << "registered while another held the folder";
  } catch (const textfile::FileError& e) {
    EXPECT_EQ(e.File(), folder);
    EXPECT_NE(std::string(e.what()).find("別の登録がこのフォルダに書き込んでいます．1秒待っても終わらないため，登録をやめました．何も書き込んでいません．"),
              std::string::npos)
        << e.what();
  }
  EXPECT_EQ(RegStateOf(dir.Path()), before);

  // The waiting is told each time it looks again, and may stop the wait.
  std::vector<std::chrono::milliseconds> told;
  const lock::FolderLockWaiting waiting = [&told](std::chrono::milliseconds waited) {
    told.push_back(waited);
    return told.size() < 4;
  };
  try {
    WriteRegistration(request, values, model.Shape, {"two", "two2"}, {}, {}, {sections::kRegistrationWait, waiting});
    ADD_FAILURE() << "registered while another held the folder";
  } catch (const textfile::FileError& e) {
    EXPECT_NE(std::string(e.what()).find("待たずに，登録をやめました．何も書き込んでいません．"), std::string::npos) << e.what();
  }
  ASSERT_EQ(told.size(), 4u);
  EXPECT_TRUE(std::is_sorted(told.begin(), told.end()));
  EXPECT_GT(told.back(), told.front());
  EXPECT_EQ(RegStateOf(dir.Path()), before);
  // A reader is not kept from the library by a registration that hangs.
  EXPECT_EQ(sections::ReadSectionSizes((dir.Path() / "box.csv").string(), 100).size(), 1u);

  other.Kill();
  WriteRegistration(request, values, model.Shape, {"two", "two2"}, {}, {}, {std::chrono::milliseconds(0), {}});
  EXPECT_EQ(sections::ReadSectionSizes((dir.Path() / "box.csv").string(), 100).size(), 2u);
  EXPECT_EQ(RegSlurp(dir.Path() / "box.bmp"), "two");
}

// A reader started while a registration holds the folder reads the shape
// file once the registration has put its row in.
TEST(SectionRegistration, AReaderWaitsForTheRegistrationGoingOn) {
  testsupport::TempFolder dir("section_registration_reader");
  const std::string folder = dir.Path().string();
  const fs::path csv = dir.Path() / "box.csv";
  textfile::WriteLines(csv.string(), {"箱", sections::kSectionSizeHeader, "s1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0"});
  lock::FolderLock registering = sections::LockLibraryForWriting(folder);
  std::size_t rows = 0;
  std::thread reader([&] { rows = sections::ReadSectionSizes(csv.string(), 100).size(); });
  // Time for the reader to meet the lock; a reader that does not respect it
  // has read the file of one row by now.
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  textfile::WriteLines(csv.string(), {"箱", sections::kSectionSizeHeader, "s1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0", "s2, 2, 2, 2, 2, 2, 2, 2, 2, 0, 0"});
  registering.Release();
  reader.join();
  EXPECT_EQ(rows, 2u);
}

TEST(SectionRegistration, ValuesRefusedOrCompleted) {
  SectionModel model = RegCalculated(BuildUpKind::T1);
  struct Case {
    const char* what;
    void (*spoil)(SectionResult&);
  };
  const Case refused[] = {
      {"no calculation", [](SectionResult& r) { r.Valid = false; }},
      {"no torsion constant", [](SectionResult& r) { r.IxB = 0; }},
      {"a torsion modulus marked as missing", [](SectionResult& r) { r.ZxB = -999999; }},
      {"no section modulus", [](SectionResult& r) { r.ZzB = std::nan(""); }},
  };
  for (const Case& c : refused) {
    SectionModel m = model;
    c.spoil(m.Result);
    const RegistrationValues v = RegistrationValuesOf(m);
    EXPECT_FALSE(v.values) << c.what;
    EXPECT_FALSE(v.refusal.empty()) << c.what;
  }
  // An unequal angle whose principal radius was not kept: computed from the
  // outline, smaller than either axis radius.
  SectionModel angle;
  const double pts[][2] = {{0, 0}, {100, 0}, {100, 10}, {10, 10}, {10, 150}, {0, 150}};
  for (int k = 0; k < 6; ++k) angle.Shape.AddLine(pts[k][0], pts[k][1], pts[(k + 1) % 6][0], pts[(k + 1) % 6][1]);
  ASSERT_EQ(Calculate(angle, CalcMethod::LineIntegral, CalcInputs{}).status, CalcStatus::Done);
  const double kept = angle.Result.ivB;
  angle.Result.ivB = 0;
  const RegistrationValues v = RegistrationValuesOf(angle);
  ASSERT_TRUE(v.values) << v.refusal;
  EXPECT_NEAR(v.values->iv, kept, 1e-12 * kept);
  EXPECT_LT(v.values->iv, 0.9 * std::min(angle.Result.iyB, angle.Result.izB));
}

// With the size in the pictures' names the display drawing keeps the shape
// file's name: one drawing per shape file, where the frame and the beam look
// for it (the library entry's file name with "dxf" for its last three
// letters).
TEST(SectionRegistration, SizeInPictureNamesLeavesTheDrawingNamedForTheShapeFile) {
  RegistrationInput in{"/lib", "Shape.CSV", "形", "100x50", true, true, "", ""};
  RegistrationQuestions q(in, &RegNoneExist);
  ASSERT_EQ(q.Start().kind, RegistrationStep::Kind::Ready);
  EXPECT_EQ(q.Request().imageName, "Shape-100x50.bmp");
  EXPECT_EQ(q.Request().dxfName, "Shape.dxf");
  EXPECT_EQ(sections::SectionDxfNameFor(q.Request().fileName), q.Request().dxfName);
}

}  // namespace
}  // namespace section
