// One value per jaw: the upper jaw's and the lower jaw's, side by side, so
// that a routine deciding something for both jaws returns one record instead
// of writing twin outputs.
#pragma once

template <typename T>
struct JeKiefer {
  T ok{};  // the upper jaw
  T uk{};  // the lower jaw

  // The value of the upper jaw when `oberkiefer`, else that of the lower.
  T& operator[](bool oberkiefer) { return oberkiefer ? ok : uk; }
  const T& operator[](bool oberkiefer) const { return oberkiefer ? ok : uk; }

  bool operator==(const JeKiefer&) const = default;
};

// True when the flag is set for either jaw.
inline bool InEinemKiefer(const JeKiefer<bool>& flag) { return flag.ok || flag.uk; }
