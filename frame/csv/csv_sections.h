#pragma once
// What the sections of one CSV export share, and the sections themselves.

#include "frame/csv/csv_export.h"
#include "frame/report/input_data_tables.h"
#include "frame/report/table_export_build.h"

namespace frame {

// The sections write their records through the suite's CSV writer.
using csv::CsvFile;
using csv::CsvRecord;

struct CsvBuild : TableExportBuild<CsvExportInputs> {
  using TableExportBuild::TableExportBuild;

  CsvFile out;

  bool Complete() const { return in.Complete; }
  // The template leaves out section group k (never in the complete variant).
  bool Omitted(int k) const { return !Complete() && flags.NotOutFlg.at(static_cast<std::size_t>(k)) != 0; }
  // The heading record of heading group h, when the template variant shows it.
  void Heading(int h);
  void Add(const CsvRecord& r) { out.Add(r); }
  // A row of a table described once: texts quoted, numbers bare.
  void Add(const tables::Row& cells);
};

void CsvInputSections(CsvBuild& b);       // headings 1 to 5
void CsvNodeResultSections(CsvBuild& b);  // headings 6, 7, 8 and 41
void CsvResultMaxima(CsvBuild& b);       // heading 9
void CsvMemberSections(CsvBuild& b);     // headings 10 to 16
void CsvClosingSection(CsvBuild& b);      // heading 17: conditions, units, comment

}  // namespace frame
