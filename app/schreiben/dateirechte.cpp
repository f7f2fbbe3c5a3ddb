#include "app/schreiben/dateirechte.h"

#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <set>
#include <string>
#include <vector>

namespace {

// The names of the open file's extended attributes; false with errno set
// when they cannot be listed (a file system without them: an empty list).
bool AttributNamen(int fd, std::set<std::string>& namen) {
  namen.clear();
  for (int versuch = 0; versuch < 8; ++versuch) {
    const ssize_t groesse = ::flistxattr(fd, nullptr, 0);
    if (groesse < 0) {
      if (errno == ENOTSUP) return true;
      return false;
    }
    std::vector<char> liste(static_cast<std::size_t>(groesse) + 1);
    const ssize_t n = ::flistxattr(fd, liste.data(), liste.size());
    if (n < 0) {
      if (errno == ERANGE) continue;  // grew meanwhile
      if (errno == ENOTSUP) return true;
      return false;
    }
    for (std::size_t pos = 0; pos < static_cast<std::size_t>(n);) {
      const std::string name(liste.data() + pos);
      if (!name.empty()) namen.insert(name);
      pos += name.size() + 1;
    }
    return true;
  }
  errno = ERANGE;
  return false;
}

// The value of one attribute; false with errno set.
bool AttributWert(int fd, const std::string& name, std::string& wert) {
  for (int versuch = 0; versuch < 8; ++versuch) {
    const ssize_t groesse = ::fgetxattr(fd, name.c_str(), nullptr, 0);
    if (groesse < 0) return false;
    wert.assign(static_cast<std::size_t>(groesse), '\0');
    const ssize_t n = ::fgetxattr(fd, name.c_str(), wert.data(), wert.size());
    if (n >= 0) {
      wert.resize(static_cast<std::size_t>(n));
      return true;
    }
    if (errno != ERANGE) return false;
  }
  errno = ERANGE;
  return false;
}

}  // namespace

int RechteUebertragen(int quelle, int ziel, const struct stat& alt) {
  struct stat jetzt {};
  if (::fstat(ziel, &jetzt) != 0) return errno;
  if ((jetzt.st_uid != alt.st_uid || jetzt.st_gid != alt.st_gid) && ::fchown(ziel, alt.st_uid, alt.st_gid) != 0)
    return errno;

  // Attributes the new file got on its own go first (an ACL inherited from
  // the folder would grant what the old file did not).
  std::set<std::string> alte, eigene;
  if (!AttributNamen(quelle, alte) || !AttributNamen(ziel, eigene)) return errno;
  for (const std::string& name : eigene)
    if (alte.count(name) == 0 && ::fremovexattr(ziel, name.c_str()) != 0 && errno != ENODATA) return errno;

  // The mode after the owner (a change of owner may clear the set-id bits),
  // the ACL after the mode: its mask sets the group bits as they were.
  if (::fchmod(ziel, alt.st_mode & 07777) != 0) return errno;
  for (const std::string& name : alte) {
    std::string wert;
    if (!AttributWert(quelle, name, wert)) {
      if (errno == ENODATA) continue;  // gone meanwhile
      return errno;
    }
    if (::fsetxattr(ziel, name.c_str(), wert.data(), wert.size(), 0) != 0) return errno;
  }

  if (::fstat(ziel, &jetzt) != 0) return errno;
  if (jetzt.st_uid != alt.st_uid || jetzt.st_gid != alt.st_gid || (jetzt.st_mode & 07777) != (alt.st_mode & 07777))
    return EPERM;
  return 0;
}

