#pragma once
// The system's print queue: a finished print document handed over as one
// job, and the queue's answer read back. A job the queue does not take (a
// queue that does not accept jobs, a printer that is gone) is a print that
// did not print, and the answer says why; a queue that takes the job and
// holds it (a paused printer) has taken it, and it comes out later.
//
// While a ScriptedPrintQueue lives, jobs go to it instead of the system:
// for tests, which answer as a refusing queue does.

#include <string>
#include <utility>
#include <vector>

namespace platform {

// The job's options by name, as the print system takes them ("media" "A4").
using PrintJobOptions = std::vector<std::pair<std::string, std::string>>;

struct PrintJobAnswer {
  int JobId = 0;        // the queue's number of the job; 0 when not taken
  std::string Refusal;  // why the job was not taken, as the print system says it
  bool Taken() const { return JobId > 0; }
};

// Hands the document at documentPath to the queue of printer as one job
// named title.
PrintJobAnswer SubmitPrintJob(const std::string& printer, const std::string& documentPath, const std::string& title,
                              const PrintJobOptions& options);

class ScriptedPrintQueue {
 public:
  struct Job {
    std::string Printer, Title;
    PrintJobOptions Options;
    std::string Document;  // the bytes of the document handed over
  };

  ScriptedPrintQueue();
  ~ScriptedPrintQueue();
  ScriptedPrintQueue(const ScriptedPrintQueue&) = delete;
  ScriptedPrintQueue& operator=(const ScriptedPrintQueue&) = delete;

  // From now on every job is refused with this text ("" takes them again).
  void RefuseJobs(std::string refusal) { refusal_ = std::move(refusal); }
  // The jobs handed over, taken or not, in order.
  const std::vector<Job>& Jobs() const { return jobs_; }

  static ScriptedPrintQueue* Current();
  PrintJobAnswer Submit(Job job);

 private:
  std::string refusal_;
  std::vector<Job> jobs_;
  ScriptedPrintQueue* previous_;
};

}  // namespace platform
