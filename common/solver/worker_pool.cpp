#include "common/solver/worker_pool.h"

#include <algorithm>
#include <system_error>

namespace solver {
namespace {

// Steps follow each other within a fraction of a millisecond: a thread
// looks for the next one this many times before it sleeps until woken.
constexpr int kSpins = 2000;

void Pause() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#else
  std::this_thread::yield();
#endif
}

}  // namespace

// A thread the system will not start (a limit of processes, or no room for
// its stack under a limit of memory) leaves the pool with those it has: the
// calling thread takes the tasks no other thread is there for.
WorkerPool::WorkerPool(int threads) {
  const int others = std::max(threads, 1) - 1;
  threads_.reserve(static_cast<std::size_t>(others));
  for (int w = 1; w <= others; ++w) {
    try {
      threads_.emplace_back([this] { Work(); });
    } catch (const std::system_error&) {
      break;
    }
  }
}

WorkerPool::~WorkerPool() {
  {
    const std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  for (std::thread& t : threads_) t.join();
}

int WorkerPool::HardwareThreads() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

// Takes tasks of the step until none is left. A thread that comes late
// finds none and touches nothing of the step's caller.
void WorkerPool::TakeTasks(Step& step) {
  for (std::int64_t p = step.next.fetch_add(1, std::memory_order_relaxed); p < step.count;
       p = step.next.fetch_add(1, std::memory_order_relaxed)) {
    (*step.task)(p);
    if (step.finished.fetch_add(1, std::memory_order_acq_rel) + 1 == step.count) step.finished.notify_all();
  }
}

void WorkerPool::Run(std::int64_t count, const std::function<void(std::int64_t)>& task,
                     const std::function<void()>& own) {
  auto step = std::make_shared<Step>();
  step->count = count;
  step->task = &task;
  if (!threads_.empty() && count > 0) {
    {
      const std::lock_guard<std::mutex> lock(mutex_);
      step_ = step;
      generation_.fetch_add(1, std::memory_order_release);
    }
    wake_.notify_all();
  }
  if (own) own();
  TakeTasks(*step);
  for (int spin = 0;; ++spin) {
    const std::int64_t done = step->finished.load(std::memory_order_acquire);
    if (done == count) break;
    if (spin < kSpins) {
      Pause();
    } else {
      step->finished.wait(done, std::memory_order_acquire);
    }
  }
}

void WorkerPool::Work() {
  std::uint64_t seen = 0;
  for (;;) {
    for (int spin = 0; spin < kSpins && generation_.load(std::memory_order_acquire) == seen; ++spin) Pause();
    std::shared_ptr<Step> step;
    {
      std::unique_lock<std::mutex> lock(mutex_);
      wake_.wait(lock, [&] { return stopping_ || generation_.load(std::memory_order_relaxed) != seen; });
      if (stopping_) return;
      seen = generation_.load(std::memory_order_relaxed);
      step = step_;
    }
    TakeTasks(*step);
  }
}

}  // namespace solver
