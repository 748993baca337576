// Every result cell passes through the significant-digit formatting: a full
// member-force grid at the table bounds is 999 members x 2 ends x 36 values.
// Every number of a solver's report passes through the BASIC number texts
// and their reading, beside the C library doing the same work.

#include <benchmark/benchmark.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/basic/number_text.h"
#include "common/format/number_format.h"

namespace {

std::vector<double> ResultValues() {
  std::vector<double> values;
  values.reserve(999 * 2 * 36);
  for (int i = 0; i < 999 * 2 * 36; ++i) values.push_back(std::sin(i * 0.37) * std::pow(10.0, i % 9 - 3));
  return values;
}

void FormatSigOfAForceGrid(benchmark::State& state) {
  const std::vector<double> values = ResultValues();
  for (auto _ : state) {
    std::size_t length = 0;
    for (double v : values) length += format::FormatSig(v, 4).size();
    benchmark::DoNotOptimize(length);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}
BENCHMARK(FormatSigOfAForceGrid);

void FormatAutoTrimOfAForceGrid(benchmark::State& state) {
  const std::vector<double> values = ResultValues();
  for (auto _ : state) {
    std::size_t length = 0;
    for (double v : values) length += format::FormatAutoTrim(v).size();
    benchmark::DoNotOptimize(length);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}
BENCHMARK(FormatAutoTrimOfAForceGrid);

}  // namespace

namespace {

// The numbers of a response report's lines: displacements and rotations of
// 15 digits, forces of every size, the times of the steps and whole node
// numbers, in the proportions of a member-force block.
std::vector<double> ReportValues() {
  std::vector<double> values;
  values.reserve(1 << 20);
  for (int i = 0; values.size() < (1u << 20); ++i) {
    values.push_back(i * 0.005);                                  // the time
    values.push_back(1 + i % 16);                                 // the node
    values.push_back(std::sin(i * 0.37) * 3.1e-3);                // displacements
    values.push_back(std::cos(i * 0.11) * 2.7e-5);                // rotations
    for (int k = 0; k < 5; ++k) values.push_back(std::sin(i * 0.7 + k) * std::pow(10.0, k));  // forces
  }
  return values;
}

// The report's form of each number, appended to a line.
void ReportNumberTexts(benchmark::State& state) {
  const std::vector<double> values = ReportValues();
  std::string line;
  line.reserve(64);
  for (auto _ : state) {
    std::size_t length = 0;
    for (double v : values) {
      line.clear();
      basic::AppendStr(line, v);
      length += line.size();
    }
    benchmark::DoNotOptimize(length);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}
BENCHMARK(ReportNumberTexts);

// The reference: the C library's 15 significant digits of each number
// ("%.14E"), the work under every report text, without its layout.
void ReportNumberTextsByPrintf(benchmark::State& state) {
  const std::vector<double> values = ReportValues();
  for (auto _ : state) {
    std::size_t length = 0;
    char text[40];
    for (double v : values) length += static_cast<std::size_t>(std::snprintf(text, sizeof text, "%.14E", v));
    benchmark::DoNotOptimize(length);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(values.size()));
}
BENCHMARK(ReportNumberTextsByPrintf);

std::vector<std::string> ReportTexts() {
  std::vector<std::string> texts;
  for (double v : ReportValues()) texts.push_back(basic::PlainNumberText(v));
  return texts;
}

// The reading of the report's number texts.
void ReadReportNumbers(benchmark::State& state) {
  const std::vector<std::string> texts = ReportTexts();
  for (auto _ : state) {
    double sum = 0;
    for (const std::string& t : texts) {
      double v = 0;
      basic::ParsePlainNumber(t, v);
      sum += v;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(texts.size()));
}
BENCHMARK(ReadReportNumbers);

// The references: the C library's strtod, and std::from_chars.
void ReadReportNumbersByStrtod(benchmark::State& state) {
  const std::vector<std::string> texts = ReportTexts();
  for (auto _ : state) {
    double sum = 0;
    for (const std::string& t : texts) sum += std::strtod(t.c_str(), nullptr);
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(texts.size()));
}
BENCHMARK(ReadReportNumbersByStrtod);

void ReadReportNumbersByFromChars(benchmark::State& state) {
  const std::vector<std::string> texts = ReportTexts();
  for (auto _ : state) {
    double sum = 0;
    for (const std::string& t : texts) {
      double v = 0;
      std::from_chars(t.data(), t.data() + t.size(), v);
      sum += v;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(texts.size()));
}
BENCHMARK(ReadReportNumbersByFromChars);

// The readers' way: the numbers of a report's text lines (a member end's
// time, node and seven values, ",  " between them) read in place.
std::vector<std::string> ReportLines() {
  const std::vector<double> values = ReportValues();
  std::vector<std::string> lines;
  for (std::size_t i = 0; i + 9 <= values.size(); i += 9) {
    std::string line;
    for (std::size_t k = 0; k < 9; ++k) {
      if (k > 0) line += ",  ";
      basic::AppendStr(line, values[i + k]);
    }
    lines.push_back(line);
  }
  return lines;
}

void ReadReportLineFields(benchmark::State& state) {
  const std::vector<std::string> lines = ReportLines();
  for (auto _ : state) {
    double sum = 0;
    for (const std::string& line : lines) {
      double v[9];
      basic::PlainNumberFields(line, {1, 2, 3, 4, 5, 6, 7, 8, 9}, v);
      sum += v[8];
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(lines.size()) * 9);
}
BENCHMARK(ReadReportLineFields);

// The reference: strtod over the same fields (each ends at its comma).
void ReadReportLineFieldsByStrtod(benchmark::State& state) {
  const std::vector<std::string> lines = ReportLines();
  for (auto _ : state) {
    double sum = 0;
    for (const std::string& line : lines) {
      const char* p = line.c_str();
      for (int k = 0; k < 9; ++k) {
        char* end = nullptr;
        sum += std::strtod(p, &end);
        p = end + (*end == ',' ? 1 : 0);
      }
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(lines.size()) * 9);
}
BENCHMARK(ReadReportLineFieldsByStrtod);

}  // namespace
