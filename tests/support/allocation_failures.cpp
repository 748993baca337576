// An allocation the system refuses throws std::bad_alloc in the test
// program under the address sanitizer too, as it does in the programs the
// user runs: the sanitizer's own operator new ends the process instead,
// whatever its options say, while its nothrow form returns null once the
// allocator is allowed to. The calculation's tests under a memory limit
// see the program's own answer to a refused allocation.
//
// Only operator new is replaced: it takes the sanitizer's nothrow form,
// which records the same kind of block, so that the sanitizer's operator
// delete and its checks of mismatched releases stay as they are.

#include <new>

#if defined(__SANITIZE_ADDRESS__)

// The sanitizer's options the test program starts with, beneath those of
// ASAN_OPTIONS.
extern "C" const char* __asan_default_options();
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }

namespace {

template <typename Allocate>
void* OrBadAlloc(Allocate allocate) {
  if (void* p = allocate()) return p;
  throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
  return OrBadAlloc([size] { return ::operator new(size, std::nothrow); });
}
void* operator new[](std::size_t size) {
  return OrBadAlloc([size] { return ::operator new[](size, std::nothrow); });
}
void* operator new(std::size_t size, std::align_val_t align) {
  return OrBadAlloc([size, align] { return ::operator new(size, align, std::nothrow); });
}
void* operator new[](std::size_t size, std::align_val_t align) {
  return OrBadAlloc([size, align] { return ::operator new[](size, align, std::nothrow); });
}

#endif
