#include "frame/report/report_data_reader.h"

#include <string_view>
#include <vector>

namespace frame {
namespace {

using textfile::LineSource;

// The fields of the file one after the other, across line ends.
class FieldStream {
 public:
  explicit FieldStream(LineSource& in) : in_(in) {}

  // True when no field is left: the last line is used up.
  bool AtEnd() const { return !pending_ && in_.Eof(); }

  ReportField Next() {
    if (!pending_) {
      if (in_.Eof()) in_.Fail("ファイルが途中で終わっています");
      line_ = in_.Next();
      pos_ = 0;
      pending_ = true;
    }
    ReportField f;
    if (pos_ < line_.size() && line_[pos_] == '"') {
      f.Text = Quoted();
    } else {
      const std::size_t comma = line_.find(',', pos_);
      const std::size_t end = comma == std::string::npos ? line_.size() : comma;
      f.Text = line_.substr(pos_, end - pos_);
      f.Bare = true;
      pos_ = end;
    }
    // A comma leaves a further field on the line; the line end ends it.
    if (pos_ < line_.size()) {
      if (line_[pos_] != ',') in_.Fail("閉じた引用符の後に区切りのない文字があります");
      ++pos_;
    } else {
      pending_ = false;
    }
    return f;
  }

 private:
  // The text of a quoted field from its opening quote at pos_; pos_ ends
  // after the closing quote. A line end inside the quotes is part of the
  // text.
  std::string Quoted() {
    std::string text;
    ++pos_;
    for (;;) {
      const std::size_t quote = line_.find('"', pos_);
      if (quote == std::string::npos) {
        text.append(line_, pos_, std::string::npos);
        if (in_.Eof()) in_.Fail("引用符が閉じないままファイルが終わっています");
        text += "\r\n";
        line_ = in_.Next();
        pos_ = 0;
        continue;
      }
      text.append(line_, pos_, quote - pos_);
      if (quote + 1 < line_.size() && line_[quote + 1] == '"') {
        text += '"';
        pos_ = quote + 2;
        continue;
      }
      pos_ = quote + 1;
      return text;
    }
  }

  LineSource& in_;
  std::string line_;
  std::size_t pos_ = 0;
  bool pending_ = false;  // line_ still holds a field
};

int RowOfTag(const std::vector<int>& rows, std::string_view tag) {
  for (const int r : rows) {
    if (kReportSections[static_cast<std::size_t>(r)].Tag == tag) return r;
  }
  return 0;
}

// The fields after the tag, up to and with the end tag.
void ReadSection(FieldStream& fields, LineSource& in, ReportDataSection& s) {
  const ReportSectionShape& shape = kReportSections[static_cast<std::size_t>(s.Row)];
  const std::string endTag = s.Tag + "_END";
  auto next = [&]() {
    if (fields.AtEnd()) in.Fail("区分「" + s.Tag + "」の終わり「" + endTag + "」がありません");
    return fields.Next();
  };
  const auto columns = static_cast<std::size_t>(shape.Columns);
  if (shape.Heading > 0) {
    ReportField title = next();
    if (title.Text == endTag) return;
    s.HasTitle = true;
    s.Title = std::move(title.Text);
  }
  for (int h = 0; h < shape.HeaderRows; ++h) {
    ReportRow header;
    while (header.size() < columns) {
      ReportField f = next();
      if (f.Text == endTag) {
        if (!header.empty()) s.Headers.push_back(std::move(header));
        return;
      }
      header.push_back(std::move(f));
    }
    s.Headers.push_back(std::move(header));
  }
  ReportRow row;
  for (;;) {
    ReportField f = next();
    if (f.Text == endTag) {
      if (!row.empty()) s.Rows.push_back(std::move(row));
      return;
    }
    row.push_back(std::move(f));
    if (row.size() == columns) {
      s.Rows.push_back(std::move(row));
      row.clear();
    }
  }
}

}  // namespace

ReportDataFile ReadReportData(LineSource& in, int kind) {
  FieldStream fields(in);
  ReportDataFile file;
  std::string opening[4];
  for (std::string& f : opening) {
    if (fields.AtEnd()) in.Fail("計算タイトルと作成日付の4項目がそろっていません");
    f = fields.Next().Text;
  }
  file.Title = std::move(opening[1]);
  file.FileDateLine = std::move(opening[3]);

  const std::vector<int> rows = ReportSectionRows(kind);
  if (rows.empty()) return file;
  while (!fields.AtEnd()) {
    const ReportField tag = fields.Next();
    const int row = RowOfTag(rows, tag.Text);
    if (row == 0) in.Fail("「" + tag.Text + "」はこの報告の区分の見出しではありません");
    ReportDataSection& s = file.Sections.emplace_back();
    s.Row = row;
    s.Tag = tag.Text;
    ReadSection(fields, in, s);
  }
  return file;
}

ReportDataFile ReadReportDataFile(const std::string& path, int kind) {
  LineSource in = LineSource::Open(path);
  return ReadReportData(in, kind);
}

}  // namespace frame
