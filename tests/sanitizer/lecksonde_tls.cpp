// A library with one thread-local pointer and nothing else, loaded by
// lecksonde with dlopen: its block of thread-local storage is allocated on
// the first access in each thread and is as small as a block gets.
#include <cstdint>

namespace {
thread_local void* gehalten = nullptr;
}  // namespace

extern "C" __attribute__((visibility("default"))) std::uintptr_t TlsAdresse() {
  return reinterpret_cast<std::uintptr_t>(&gehalten);
}

extern "C" __attribute__((visibility("default"))) void TlsHalten(void* block) { gehalten = block; }
