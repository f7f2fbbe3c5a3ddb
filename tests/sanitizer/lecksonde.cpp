// Checks that the leak check of the sanitizer build works with the options
// scripts/sanitizer.sh sets, on a heap where a library's thread-local block
// begins 16 bytes into a page. The leak checker takes such a block for one
// with a header in front (a layout of old C libraries) and reads the
// allocator's own chunk header as that header; at exit it then scans from a
// bogus address and its tracer dies. Where that happens depends only on how
// many small blocks were allocated before, so this program arranges it.
//
//   lecksonde tls-gehalten  a block held through the library's thread-local
//                           pointer until exit: no report, exit 0
//   lecksonde tls-verloren  the same block, its pointer overwritten: the
//                           leak check reports the 100 bytes
//   lecksonde verloren      a block of the program itself, its pointer
//                           overwritten: the leak check reports the 100 bytes
//
// Exit 4 when the thread-local block could not be placed at the start of a
// page: then the run would prove nothing.
#include <dlfcn.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

constexpr std::uintptr_t kSeite = 4096;
// The smallest size class of the allocator: a 16-byte chunk header and 16
// bytes for the caller. The library's thread-local block falls into it.
constexpr std::size_t kKlein = 8;

void* volatile gLetzter = nullptr;

// Allocates small blocks until the last one ends its page, so that the next
// small block begins 16 bytes into the next page. The blocks stay allocated
// until the library's block is placed, so that none of them comes back first.
std::vector<void*> BisZumSeitenende() {
  std::vector<void*> bloecke;
  bloecke.reserve(1 << 16);
  for (int i = 0; i < (1 << 16); ++i) {
    void* block = std::malloc(kKlein);
    bloecke.push_back(block);
    if (reinterpret_cast<std::uintptr_t>(block) % kSeite == kSeite - 16) break;
  }
  return bloecke;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "Aufruf: lecksonde tls-gehalten|tls-verloren|verloren BIBLIOTHEK\n");
    return 2;
  }
  const char* art = argv[1];
  if (std::strcmp(art, "verloren") == 0) {
    gLetzter = std::malloc(100);
    gLetzter = nullptr;
    return 0;
  }

  void* bibliothek = dlopen(argv[2], RTLD_NOW | RTLD_LOCAL);
  if (bibliothek == nullptr) {
    std::fprintf(stderr, "lecksonde: %s\n", dlerror());
    return 3;
  }
  auto adresse = reinterpret_cast<std::uintptr_t (*)()>(dlsym(bibliothek, "TlsAdresse"));
  auto halten = reinterpret_cast<void (*)(void*)>(dlsym(bibliothek, "TlsHalten"));
  if (adresse == nullptr || halten == nullptr) return 3;

  const std::vector<void*> bloecke = BisZumSeitenende();
  const std::uintptr_t tls = adresse();
  for (void* block : bloecke) std::free(block);
  std::printf("thread-local block at %#lx, %lu bytes into its page\n", static_cast<unsigned long>(tls),
              static_cast<unsigned long>(tls % kSeite));
  if (tls % kSeite != 16) return 4;

  halten(std::malloc(100));
  if (std::strcmp(art, "tls-verloren") == 0) halten(nullptr);
  return 0;
}
