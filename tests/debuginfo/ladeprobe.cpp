// Loads every shared library named on the command line with dlopen and ends:
// run under valgrind, every library's debug information is read as it is
// mapped, so a format the tools cannot read shows as their warning.
#include <dlfcn.h>

#include <cstdio>

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (dlopen(argv[i], RTLD_NOW | RTLD_LOCAL) == nullptr) {
      std::fprintf(stderr, "ladeprobe: %s\n", dlerror());
      return 1;
    }
  }
  return 0;
}
