#pragma once
// A small pool of threads for one long computation made of many short
// steps: each step is a number of tasks that the threads share, the thread
// that makes the pool taking its part. The calling thread waits for the
// tasks only, never for a thread that has not come round to the step: a
// thread the system keeps waiting holds up only a task it has taken. Tasks
// touch only the data they are given; nothing that runs on a worker calls
// back into the user interface.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace solver {

class WorkerPool {
 public:
  // A pool of `threads` threads (at least 1) counting the calling thread;
  // fewer when the system starts no more (Size tells), down to the calling
  // thread alone. Never throws for a thread not started.
  explicit WorkerPool(int threads);
  ~WorkerPool();
  WorkerPool(const WorkerPool&) = delete;
  WorkerPool& operator=(const WorkerPool&) = delete;

  int Size() const { return static_cast<int>(threads_.size()) + 1; }

  // Runs task(0) .. task(count - 1), each once, on the threads of the
  // pool. The calling thread first runs `own` (when given) and then takes
  // tasks too; Run returns when every task is done. Neither may throw.
  void Run(std::int64_t count, const std::function<void(std::int64_t)>& task,
           const std::function<void()>& own = {});

  // The threads the machine runs at once (at least 1).
  static int HardwareThreads();

 private:
  struct Step {
    std::int64_t count = 0;
    const std::function<void(std::int64_t)>* task = nullptr;
    std::atomic<std::int64_t> next{0};      // the next task to hand out
    std::atomic<std::int64_t> finished{0};  // tasks done
  };
  static void TakeTasks(Step& step);
  void Work();

  std::vector<std::thread> threads_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::shared_ptr<Step> step_;              // the current step; a late thread keeps its own
  std::atomic<std::uint64_t> generation_{0};  // counts the steps handed out
  bool stopping_ = false;
};

}  // namespace solver
