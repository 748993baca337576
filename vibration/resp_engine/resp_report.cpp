#include "vibration/resp_engine/resp_report.h"

#include <cmath>
#include <string_view>
#include <condition_variable>
#include <cstdint>
#include <exception>
#include <initializer_list>
#include <mutex>
#include <system_error>
#include <thread>

#include "common/basic/number_text.h"
#include "common/basic/string_functions.h"
#include "vibration/resp_model/resp_report_layout.h"

namespace vibration {

using basic::WriteField;

namespace {

const std::string kH55(resp_report::kLongRule, '-');
const std::string kH46(resp_report::kShortRule, '-');

// A record of one text, as the blocks of every step repeat it: made once.
std::string TextRecord(const std::string& text) { return RecordLine({WriteField::QuotedText(text)}); }

}  // namespace

std::string RecordLine(const std::vector<WriteField>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    line += fields[i].Form();
  }
  return line;
}

void PadTo(std::string& line, std::size_t column) {
  const std::size_t length = basic::Len(line);
  if (length < column) line.append(column - length, ' ');
}

// The output steps gathered for the line maker: for each line what it is
// and where its numbers stand.
struct RespReport::Steps {
  enum class Kind : std::uint8_t {
    Text,     // a record made once (text)
    StepHead, // "＜時間メッシュ番号、時間＞", the step (number) and its time (one value)
    ElemHead, // "［要素番号］" and the element (number)
    Numbers,  // number values joined by ",  ", each with its leading blank
  };
  struct Line {
    Kind kind = Kind::Text;
    std::int32_t number = 0;  // the step or element; the values of a Numbers line
    const std::string* text = nullptr;
  };
  std::vector<Line> lines;
  std::vector<double> values;

  void Text(const std::string& record) { lines.push_back({Kind::Text, 0, &record}); }
  // A plain line of the values that follow it.
  void Numbers(std::initializer_list<double> first, const double* rest = nullptr, int restCount = 0) {
    lines.push_back({Kind::Numbers, static_cast<std::int32_t>(first.size()) + restCount, nullptr});
    values.insert(values.end(), first);
    if (rest != nullptr) values.insert(values.end(), rest, rest + restCount);
  }
  bool Empty() const { return lines.empty(); }
  void Clear() {
    lines.clear();
    values.clear();
  }
  // The lines into text, one after the other, and where each ends.
  void MakeText(std::string& text, std::vector<std::size_t>& ends) const {
    text.clear();
    ends.clear();
    std::size_t v = 0;
    for (const Line& l : lines) {
      switch (l.kind) {
        case Kind::Text:
          text += *l.text;
          break;
        case Kind::StepHead:
          text += "\"＜時間メッシュ番号、時間＞\",";
          text += basic::CStr(l.number);
          text += ',';
          basic::AppendPlainNumberText(text, values[v++]);
          break;
        case Kind::ElemHead:
          text += "\"";
          text += resp_report::kElemHead;
          text += "\",";
          text += basic::CStr(l.number);
          break;
        case Kind::Numbers:
          basic::AppendStr(text, values[v++]);
          for (std::int32_t k = 1; k < l.number; ++k) {
            text += ",  ";
            basic::AppendStr(text, values[v++]);
          }
          break;
      }
      ends.push_back(text.size());
    }
  }
};

namespace {

// The lines made of a set of steps, given to the sink one by one.
void GiveLines(RespReportSink& sink, const std::string& text, const std::vector<std::size_t>& ends) {
  std::size_t from = 0;
  for (const std::size_t end : ends) {
    sink.Line(std::string_view(text).substr(from, end - from));
    from = end;
  }
}

}  // namespace

// Makes the lines of the sets of steps handed to it on threads of its own,
// a set each in turn, and gives them to the sink in the order the sets came
// while the next ones are gathered. Without a thread to be had it makes
// them at once.
class RespReport::LineMaker {
 public:
  LineMaker(RespReportSink& sink, int threads) : sink_(sink), workers_(static_cast<std::size_t>(threads)) {
    try {
      for (Worker& w : workers_) w.thread = std::thread([this, &w] { MakeInTurn(w); });
    } catch (const std::system_error&) {
      Stop();
      workers_.clear();
    }
  }
  ~LineMaker() { Stop(); }
  LineMaker(const LineMaker&) = delete;
  LineMaker& operator=(const LineMaker&) = delete;

  // Takes the steps (leaving an emptied set in their place) for the next
  // thread in turn once it is free; raises a failure of the sink met so far.
  void Take(std::unique_ptr<Steps>& steps) {
    if (workers_.empty()) {
      steps->MakeText(text_, ends_);
      GiveLines(sink_, text_, ends_);
      steps->Clear();
      return;
    }
    Worker& w = workers_[static_cast<std::size_t>(handed_ % workers_.size())];
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&w] { return !w.busy; });
    if (failure_) std::rethrow_exception(failure_);
    std::swap(steps, w.steps);
    steps->Clear();
    w.ticket = handed_++;
    w.busy = true;
    lock.unlock();
    changed_.notify_all();
  }
  // Waits until the lines of every set taken are given; raises a failure
  // of the sink.
  void Finish() {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [this] { return given_ == handed_; });
    if (failure_) std::rethrow_exception(failure_);
  }
  bool Failed() {
    const std::lock_guard<std::mutex> lock(mutex_);
    return failure_ != nullptr;
  }

 private:
  struct Worker {
    std::unique_ptr<Steps> steps = std::make_unique<Steps>();
    std::uint64_t ticket = 0;  // the set's place in the order
    bool busy = false;
    std::string text;
    std::vector<std::size_t> ends;
    std::thread thread;
  };
  void Stop() {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    changed_.notify_all();
    for (Worker& w : workers_) {
      if (w.thread.joinable()) w.thread.join();
    }
  }
  void MakeInTurn(Worker& w) {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
      changed_.wait(lock, [&] { return w.busy || stopping_; });
      if (!w.busy) return;
      lock.unlock();
      std::exception_ptr failure;
      try {
        w.steps->MakeText(w.text, w.ends);
      } catch (...) {
        failure = std::current_exception();
      }
      lock.lock();
      // The sets are given in their order; after a failure none is.
      changed_.wait(lock, [&] { return given_ == w.ticket; });
      if (failure && !failure_) failure_ = failure;
      if (!failure_) {
        lock.unlock();
        try {
          GiveLines(sink_, w.text, w.ends);
        } catch (...) {
          failure = std::current_exception();
        }
        lock.lock();
        if (failure && !failure_) failure_ = failure;
      }
      ++given_;
      w.busy = false;
      changed_.notify_all();
    }
  }

  RespReportSink& sink_;
  std::vector<Worker> workers_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::uint64_t handed_ = 0, given_ = 0;  // sets handed over, sets whose lines are given
  bool stopping_ = false;
  std::exception_ptr failure_;
  std::string text_;  // without threads
  std::vector<std::size_t> ends_;
};

namespace {

// The threads that make the lines: most of a run's time goes into the
// number texts, a few threads keep up with the calculation.
int LineMakerThreads() {
  const unsigned hardware = std::thread::hardware_concurrency();
  return hardware >= 4 ? 3 : 1;
}

}  // namespace

// Numbers of the steps gathered before they are handed over: a few
// output steps of a small model, a part of one of a large model.
constexpr std::size_t kValuesToHandOver = std::size_t{1} << 15;

RespReport::RespReport(const RespCalcInput& input, RespReportSink& sink)
    : in_(input),
      sink_(sink),
      steps_(std::make_unique<Steps>()),
      maker_(std::make_unique<LineMaker>(sink, LineMakerThreads())) {}

RespReport::~RespReport() {
  try {
    if (!steps_->Empty() && !maker_->Failed()) maker_->Take(steps_);
    maker_->Finish();
  } catch (...) {
    // The run ends with what failed first; nothing more is said.
  }
}

void RespReport::HandOver() {
  if (!steps_->Empty()) maker_->Take(steps_);
}

void RespReport::Head(const RespReportHead& h) {
  auto text = [&](const std::string& s) { sink_.Line(RecordLine({WriteField::QuotedText(s)})); };
  auto value = [&](const char* label, double v) {
    sink_.Line(RecordLine({WriteField::QuotedText(label), WriteField::Number(v)}));
  };
  text(h.EqType == 0 ? resp_report::kUndampedType : resp_report::kDampedType);
  text(in_.Title);
  sink_.Line(RecordLine({WriteField::QuotedText(resp_report::kMatrixFileCaption), WriteField::QuotedText(h.MatrixPath)}));
  text(resp_report::kParameters);
  value(resp_report::kEndTime, h.EndTime);
  value(resp_report::kTimeStep, h.TimeStep);
  value(resp_report::kForceEvery, 1);
  value(resp_report::kOutputEvery, h.OutputEvery);
  value(resp_report::kOutputKind, 0);
  text(kH55);
  text(resp_report::kResults);
  value(resp_report::kMassMax, h.MaxM);
  if (h.EqType == 1) value(resp_report::kDampMax, h.MaxC);
  value(resp_report::kStiffMax, h.MaxK);
}

void RespReport::ForceAndDisplacements(int step, double t, bool forceActs,
                                       const std::vector<std::array<double, 7>>& applied,
                                       const DisplacementOf& displacement) {
  static const std::string separator = TextRecord(kH55), forces = TextRecord("＜振動外力データ＞"),
                           forceCaption = TextRecord("時間、節点番号、各方向外力（X,Y,Z,θx,θy,θz）"),
                           none = TextRecord("  なし"), disp = TextRecord(resp_report::kDispMarker),
                           dispCaption = TextRecord(resp_report::kDispCaption);
  Steps& s = *steps_;
  s.Text(separator);
  s.lines.push_back({Steps::Kind::StepHead, static_cast<std::int32_t>(step), nullptr});
  s.values.push_back(t);
  s.Text(forces);
  if (forceActs) {
    s.Text(forceCaption);
    for (std::size_t j = 1; j < in_.ForceNodes.size(); ++j) {
      s.Numbers({t, static_cast<double>(in_.ForceNodes[j].Node)}, applied[j].data() + 1, 6);
      for (int k = 1; k <= 6; ++k) {
        const double v = applied[j][static_cast<std::size_t>(k)];
        if (std::abs(v) > std::abs(forceMax_[static_cast<std::size_t>(k)])) {
          forceMax_[static_cast<std::size_t>(k)] = v;
          forceMaxNode_[static_cast<std::size_t>(k)] = in_.ForceNodes[j].Node;
          forceMaxTime_[static_cast<std::size_t>(k)] = t;
        }
      }
    }
  } else {
    s.Text(none);
  }
  s.Text(disp);
  s.Text(dispCaption);
  const int nodes = in_.NodeCount();
  for (int c = 1; c <= nodes; ++c) {
    std::array<double, 7> d{};
    for (int k = 1; k <= 6; ++k) d[static_cast<std::size_t>(k)] = displacement(c, k);
    d[0] = std::sqrt(d[1] * d[1] + d[2] * d[2] + d[3] * d[3]);
    s.Numbers({t, static_cast<double>(c)}, d.data() + 1, 6);
    for (std::size_t i = 0; i <= 6; ++i) {
      if (std::abs(d[i]) > std::abs(dispMax_[i])) {
        dispMax_[i] = d[i];
        dispMaxNode_[i] = c;
        dispMaxTime_[i] = t;
      }
    }
  }
  if (s.values.size() >= kValuesToHandOver) HandOver();
}

void RespReport::MemberForces(double t, const EndForcesOf& endForces) {
  static const std::string separator = TextRecord(kH46), title = TextRecord(resp_report::kForceTitle),
                           caption = TextRecord(resp_report::kForceCaption);
  Steps& s = *steps_;
  s.Text(separator);
  s.Text(title);
  s.Text(caption);
  for (int e = 1; e <= in_.ElemCount(); ++e) {
    Vector12 f{};
    double area = 0;
    endForces(e, f, area);
    // The axial force of the start end turned, so that tension is positive
    // at both ends.
    f[0] = -f[0];
    s.lines.push_back({Steps::Kind::ElemHead, static_cast<std::int32_t>(e), nullptr});
    for (int c = 0; c < 2; ++c) {
      const int node = c == 0 ? in_.Elems[static_cast<std::size_t>(e)].Node1 : in_.Elems[static_cast<std::size_t>(e)].Node2;
      const std::size_t g = static_cast<std::size_t>(c * 6);
      std::array<double, 7> b{};
      b[0] = f[g] / area;
      for (std::size_t i = 1; i <= 6; ++i) b[i] = f[g + i - 1];
      s.Numbers({t, static_cast<double>(node)}, b.data(), 7);
      for (std::size_t i = 0; i <= 6; ++i) {
        if (!memberSeen_) {
          memMax_[i] = memMin_[i] = b[i];
          memMaxElem_[i] = memMinElem_[i] = 1;
          memMaxNode_[i] = memMinNode_[i] = node;
          memMaxTime_[i] = memMinTime_[i] = t;
        } else if (b[i] < memMin_[i]) {
          memMin_[i] = b[i];
          memMinElem_[i] = e;
          memMinNode_[i] = node;
          memMinTime_[i] = t;
        } else if (b[i] > memMax_[i]) {
          memMax_[i] = b[i];
          memMaxElem_[i] = e;
          memMaxNode_[i] = node;
          memMaxTime_[i] = t;
        }
      }
      memberSeen_ = true;
    }
  }
  if (s.values.size() >= kValuesToHandOver) HandOver();
}

void RespReport::NodalForcesAndReactions(double t, const NodalForcesOf& nodalForces,
                                         const std::vector<std::array<double, 7>>& supportLoad) {
  nodalForces(forces_);
  std::vector<std::array<double, 7>> reactions(in_.Restraints.size());
  for (std::size_t k = 1; k < in_.Restraints.size(); ++k) {
    const RestraintEntry& r = in_.Restraints[k];
    for (int l = 1; l <= 6; ++l) {
      if (r.Flag[static_cast<std::size_t>(l)] <= 0) continue;
      const std::size_t g = static_cast<std::size_t>((r.Node - 1) * 6 + l - 1);
      reactions[k][static_cast<std::size_t>(l)] = forces_[g] - supportLoad[k][static_cast<std::size_t>(l)];
      forces_[g] = supportLoad[k][static_cast<std::size_t>(l)];
    }
  }
  static const std::string caption = TextRecord("＜時間、節点番号，Ｆx、Ｆy、Ｆz、Ｍx、Ｍy、Ｍz"),
                           separator = TextRecord(kH46), loads = TextRecord("＊＊ 全節点の荷重出力 ＊＊"),
                           reactionsTitle = TextRecord("＊＊ 拘束節点の反力 ＊＊");
  Steps& s = *steps_;
  s.Text(separator);
  s.Text(loads);
  s.Text(caption);
  for (int i = 1; i <= in_.NodeCount(); ++i) {
    s.Numbers({t, static_cast<double>(i)}, forces_.data() + static_cast<std::size_t>((i - 1) * 6), 6);
  }
  s.Text(separator);
  s.Text(reactionsTitle);
  s.Text(caption);
  for (std::size_t k = 1; k < in_.Restraints.size(); ++k) {
    s.Numbers({t, static_cast<double>(in_.Restraints[k].Node)}, reactions[k].data() + 1, 6);
  }
  if (s.values.size() >= kValuesToHandOver) HandOver();
}

void RespReport::Maxima() {
  // The steps' lines first, all of them.
  HandOver();
  maker_->Finish();
  auto text = [&](const std::string& s) { sink_.Line(RecordLine({WriteField::QuotedText(s)})); };
  text(kH55);
  text("＜振動外力と変位の最大値データ＞");
  text("注）絶対値の最大。");
  text("変数項目、  最大値、          節点番号、   時間");
  auto row = [&](const std::string& label, double value, int node, double time) {
    std::string line = label + ",  ";
    PadTo(line, 10);
    line += basic::Str(value) + ",  ";
    PadTo(line, 36);
    line += basic::Str(node) + ",  ";
    PadTo(line, 44);
    line += basic::Str(time);
    sink_.Line(line);
  };
  static const char* const kForceLabels[7] = {"", "Ｆvx", "Ｆvy", "Ｆvz", "Ｍvx", "Ｍvy", "Ｍvz"};
  for (std::size_t k = 1; k <= 6; ++k) {
    if (forceMax_[k] != 0) row(kForceLabels[k], forceMax_[k], forceMaxNode_[k], forceMaxTime_[k]);
  }
  static const char* const kDispLabels[7] = {"全δ", "δX", "δY", "δZ", "θx", "θy", "θz"};
  for (std::size_t k = 0; k <= 6; ++k) row(kDispLabels[k], dispMax_[k], dispMaxNode_[k], dispMaxTime_[k]);
  text(kH55);
  text("＜軸力等の最大・最小値データ＞");
  text("注）正負の最大、最小。");
  text("変数項目、    変数値、          要素番号、  節点番号、   時間");
  static const char* const kMemberLabels[7] = {"軸σ", "軸力", "剪断ＦyB", "剪断ＦzB", "捩りＭxB", "曲げＭyB", "曲げＭzB"};
  for (std::size_t i = 0; i <= 6; ++i) {
    for (int which = 0; which < 2; ++which) {
      const bool max = which == 0;
      std::string line = std::string(kMemberLabels[i]) + (max ? "max,  " : "min,  ");
      PadTo(line, 12);
      line += basic::Str(max ? memMax_[i] : memMin_[i]) + ",  ";
      PadTo(line, 36);
      line += basic::Str(max ? memMaxElem_[i] : memMinElem_[i]) + ",  ";
      PadTo(line, 44);
      line += basic::Str(max ? memMaxNode_[i] : memMinNode_[i]) + ",  ";
      PadTo(line, 56);
      line += basic::Str(max ? memMaxTime_[i] : memMinTime_[i]);
      sink_.Line(line);
    }
  }
}

}  // namespace vibration
