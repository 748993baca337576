/*
 * Builds the records of the report data file from what the window shows and saves them. A save
 * function first turns away a model with too few nodes; then a build function creates one
 * ReportBuild, fills the opening record and passes it to the section functions, which append to
 * the same file in call order. The build functions take the session as const and only return the
 * report kind, which Save stores once the file is written.
 */
#include "frame/report/report_data_writer.h"

#include <cmath>

#include "common/basic/seq_file.h"
#include "common/basic/string_functions.h"
#include "common/format/number_format.h"
#include "frame/report/report_data_sections.h"
#include "frame/report/report_files.h"

namespace frame {

// ---- What the sections share ------------------------------------------------

ReportBuild::ReportBuild(const FrameModel& m, const FrameSession& s, const ShownView& v, const ReportDataInputs& i)
    : model(m),
      session(s),
      shown(v),
      in(i),
      tpl(ReadDataFileTemplate(s.OutTemplate)),
      units(MakeUnitLabels(m.Model.Units, MassUnitLabel(m.Model), s.Settings.SectionUnitLabels)) {
  const report::ReportSettings& pre = s.Settings.PreView;
  spacer = pre.ChkInsKaragyo == 1;
  repeatHeaders = pre.ChkInsKoumoku == 1;
  // Choices 0 to 4 stand for 10 to 50 rows, so 2 gives (2 + 1) * 10 = 30; a value outside them
  // falls back to 10.
  interval = pre.ComboInsKoumokuID >= 0 && pre.ComboInsKoumokuID <= 4 ? (pre.ComboInsKoumokuID + 1) * 10 : 10;
  largeSuffix = tpl.LargeColour ? " CBIG" : "";
  maxSuffix = tpl.MaxColour ? " CMAX" : "";

  const GradeGroups& grades = m.Grades;
  // Without a valid current group the caption stays empty, so the test for 長期 below fails and the
  // factor stays 1.0 even for a short-term pattern.
  if (grades.Current >= 0 && grades.Current < static_cast<int>(grades.Groups.size())) {
    strengthCaption = grades.Groups[static_cast<std::size_t>(grades.Current)].StrengthTitle;
  }
  const LoadPatternTable& patterns = m.Model.Patterns;
  const bool shortTerm = patterns.Current >= 1 && patterns.Current <= kMaxLoadPatterns &&
                         patterns.Rec[patterns.Current].SafetyClass == 1;
  if (shortTerm && basic::Left(strengthCaption, 2) == "長期") {
    strengthCaption = "短期" + basic::Mid(strengthCaption, 3);
    strengthFactor = 1.5;
  }
}

// The catalogue row names the heading to take from the template; the checked at() calls throw
// std::out_of_range for a row or heading that does not exist.
ReportDataSection& ReportBuild::Section(int row) {
  return AddSection(file, row, tpl.Headings.at(static_cast<std::size_t>(kReportSections.at(static_cast<std::size_t>(row)).Heading)));
}

void ReportBuild::Spacer(ReportDataSection& s) const {
  // The empty row has the section's full column count, because the reader groups fields by that
  // count and a shorter row would shift the rows after it.
  if (spacer) AddRow(s, EmptyRow(kReportSections[static_cast<std::size_t>(s.Row)].Columns));
}

bool ReportBuild::NodeShown(int n) const { return NodeInDisplayGroup(session.Settings.View, n); }

bool ReportBuild::ElemShown(int e) const { return ElemInDisplayGroup(session.Settings.View, e); }

std::string ReportBuild::Fat(double v) { return format::FormatAutoTrim(v); }

std::string ReportBuild::Fsd(double v) const {
  const ZaiSeleSettings& z = session.Settings.ZaiSele;
  return format::FormatSigDigits(v, z.MatSigDigits, z.MatExpForm);
}

std::string TrussKindText(int kind, const char* none) {
  if (kind == 1) return "トラス部材";
  if (kind == 2) return "ブレース材";
  return none;
}

std::string GradeSymbol(const std::string& grade) {
  const std::size_t blank = basic::InStr(grade, " ");
  return blank >= 2 ? basic::Left(grade, blank - 1) : grade;
}

std::string BareUnit(const std::string& unit) {
  // Cuts the first and last character whatever they are; the length test also keeps size() - 2
  // from wrapping round for a shorter text.
  return unit.size() >= 2 ? unit.substr(1, unit.size() - 2) : std::string();
}

bool AbovePercent(double v, double max, int percent) { return std::fabs(v) > percent * max / 100; }

// For a maximum of 50, 49.96 is off by 0.0008 and counts, 49.9 is off by 0.002 and does not. A
// maximum of 0 marks nothing and is never divided by.
bool AtMaximum(double v, double max) { return max > 0 && std::fabs(std::fabs(v) / max - 1) < 0.001; }

bool HeaderRepeat::Due(int count, int left, int step) {
  // With interval and step 10, count 10 is due when 6 rows are left but not when 5 are. Count 0 is
  // never due, as last_ starts at 0, and step is tested before the remainder is taken. Since last_
  // never goes back, a table that counts from the start again needs its own HeaderRepeat.
  if (!on_ || !(last_ < count) || step <= 0 || count % step != 0 || !(left > interval_ * 0.5)) return false;
  last_ = count;
  return true;
}

// ---- The writers -------------------------------------------------------------

namespace {

void Open(ReportBuild& b) {
  b.file.Title = b.model.Model.Title;
  b.file.FileDateLine =
      MakeFileNameDateLine(b.session.Settings.PreView, b.session.CaptionFileName, b.in.PatternNameText, b.in.Today);
}

void FullReport(ReportBuild& b) {
  BaseSection(b);
  NodeSections(b, false);
  ElemSection(b);
  MaterialSections(b, true);
  LoadPatternSection(b, false);
  LoadSections(b);
  DisplacementSections(b);
  ReactionSections(b);
  MemberSections(b);
  RemarksSection(b, 26);
}

void MaterialWiseReport(ReportBuild& b) {
  const int material = b.shown.ResultPages.Sel.selZaiNo;
  BaseSectionMaterialWise(b, material);
  MaterialSectionsMaterialWise(b, material);
  LoadPatternSection(b, true);
  MemberSectionsMaterialWise(b);
  RemarksSection(b, 26);
}

ReportFileOutcome Save(FrameSession& session, const BuiltReportData& built) {
  basic::SeqWriter out;
  WriteReportDataLines(built.File, out);
  out.SaveAs(ReportDataPath(session.Paths.WorkDir));
  // Stored after SaveAs, so an exception from the write leaves the session's kind as it was.
  if (built.KindSet) session.Settings.PreView.ReportKind = static_cast<std::int16_t>(built.Kind);
  return ReportFileOutcome::Written;
}

}  // namespace

BuiltReportData BuildPreViewData(const FrameModel& model, const FrameSession& session, const ShownView& shown,
                                 const ReportDataInputs& in) {
  ReportBuild b(model, session, shown, in);
  Open(b);
  BuiltReportData built;
  const ShownPages& p = in.Pages;
  // The comment goes to row 27 unless the element detail (38) or the quantity summary (40) is
  // written. When no branch below applies, for instance on a result page without results, the file
  // holds the opening record and the comment section, and KindSet stays false.
  int commentRow = 27;
  auto kind = [&built](int k) {
    built.Kind = k;
    built.KindSet = true;
  };
  if (p.TabMain < 2 && session.ResultShown) {
    if (p.TabPost < 2) {
      kind(kReportFull);
      FullReport(b);
    } else if (p.TabPost == 2) {
      if (p.TabShosai == 0) {
        kind(kReportElementDetail);
        ElementDetailSections(b);
        commentRow = 38;
      } else {
        kind(kReportGridLine);
        GridLineDetailSections(b);
      }
    } else if (p.TabPost == 3) {
      kind(kReportMaterialWise);
      MaterialWiseReport(b);
    }
  }
  if (p.TabMain == 2) {
    kind(kReportQuantity);
    QuantitySection(b);
    commentRow = 40;
  }
  CommentSection(b, commentRow);
  built.File = std::move(b.file);
  return built;
}

BuiltReportData BuildPreViewData_Base(const FrameModel& model, const FrameSession& session, const ShownView& shown,
                                      const ReportDataInputs& in) {
  ReportBuild b(model, session, shown, in);
  Open(b);
  BuiltReportData built;
  built.KindSet = true;
  // The input page decides the kind alone; the sections written below are the same for every page.
  switch (in.Pages.TabPre) {
    case 4:
      built.Kind = kReportInputElements;
      break;
    case 5:
      built.Kind = kReportInputMaterials;
      break;
    default:  // the node page, and the pages whose tables the node report holds
      built.Kind = kReportInputNodes;
      break;
  }
  NodeSections(b, true);
  ElemSection(b);
  MaterialSections(b, false);
  built.File = std::move(b.file);
  return built;
}

ReportFileOutcome SavePreViewData(const FrameModel& model, FrameSession& session, const ShownView& shown,
                                  const ReportDataInputs& in) {
  if (NothingToReport(model)) {
    RemoveReportFiles(session.Paths.WorkDir);
    return ReportFileOutcome::NothingToReport;
  }
  return Save(session, BuildPreViewData(model, session, shown, in));
}

ReportFileOutcome SavePreViewData_Base(const FrameModel& model, FrameSession& session, const ShownView& shown,
                                       const ReportDataInputs& in) {
  if (NothingToReport(model)) {
    RemoveReportFiles(session.Paths.WorkDir);
    return ReportFileOutcome::NothingToReport;
  }
  return Save(session, BuildPreViewData_Base(model, session, shown, in));
}

ReportFileOutcome WriteReportData(const FrameModel& model, FrameSession& session, const ShownView& shown,
                                  const ReportDataInputs& in) {
  // TabMain 0 goes to the input-only report here, although BuildPreViewData would also accept it
  // when called directly.
  return in.Pages.TabMain == 0 ? SavePreViewData_Base(model, session, shown, in)
                               : SavePreViewData(model, session, shown, in);
}

}  // namespace frame
