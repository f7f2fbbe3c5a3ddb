// A small random generator of the tests' own (a 64-bit linear congruential
// generator), so that generated cases are the same on every machine and with
// every standard library.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

class Zufall {
 public:
  explicit Zufall(std::uint64_t saat) : zustand_(saat) {}

  // A whole number from 0 to n - 1; n must be at least 1.
  int Bis(int n) {
    zustand_ = zustand_ * 6364136223846793005ULL + 1442695040888963407ULL;
    return static_cast<int>((zustand_ >> 33) % static_cast<std::uint64_t>(n));
  }

  // One of the values, each alike likely.
  template <typename T>
  const T& Eines(const std::vector<T>& werte) {
    return werte[static_cast<std::size_t>(Bis(static_cast<int>(werte.size())))];
  }

 private:
  std::uint64_t zustand_;
};
