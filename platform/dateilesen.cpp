#include "platform/dateilesen.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <utility>

namespace plattform {

namespace {

std::function<bool(const std::string&)>& Lesesperre() {
  static std::function<bool(const std::string&)> gesperrt;
  return gesperrt;
}

bool Gesperrt(const std::string& pfad) { return Lesesperre() && Lesesperre()(pfad); }

std::function<void(const std::string&)>& Lesezwischenfall() {
  static std::function<void(const std::string&)> zwischenfall;
  return zwischenfall;
}

bool GleicheZeit(const timespec& a, const timespec& b) { return a.tv_sec == b.tv_sec && a.tv_nsec == b.tv_nsec; }

// The file as fstat saw it before the read and after it: the same size,
// last-write time and change time.
bool Unveraendert(const struct stat& vorher, const struct stat& nachher) {
  return vorher.st_size == nachher.st_size && GleicheZeit(vorher.st_mtim, nachher.st_mtim) &&
         GleicheZeit(vorher.st_ctim, nachher.st_ctim);
}

}  // namespace

void LesesperreSetzen(std::function<bool(const std::string&)> gesperrt) { Lesesperre() = std::move(gesperrt); }

void LesezwischenfallSetzen(std::function<void(const std::string&)> zwischenfall) {
  Lesezwischenfall() = std::move(zwischenfall);
}

bool RegulaereDateiLesen(const std::string& pfad, std::string& bytes, std::size_t hoechstens) {
  Lesefehler fehler;
  return RegulaereDateiLesen(pfad, bytes, fehler, hoechstens);
}

bool RegulaereDateiLesen(const std::string& pfad, std::string& bytes, Lesefehler& fehler, std::size_t hoechstens) {
  fehler = Lesefehler();
  if (pfad.empty()) {
    fehler.fehlernummer = ENOENT;
    return false;
  }
  if (Gesperrt(pfad)) {
    fehler.fehlernummer = EACCES;
    return false;
  }
  // O_NONBLOCK: opening a pipe for reading would otherwise wait for a writer.
  // The kind is then asked of the open file itself, so nothing can be put in
  // the file's place between the test and the read.
  int fd = -1;
  do {
    fd = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  } while (fd < 0 && errno == EINTR);
  if (fd < 0) {
    fehler.fehlernummer = errno;
    return false;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) {
    fehler.fehlernummer = errno;
    ::close(fd);
    return false;
  }
  if (!S_ISREG(info.st_mode)) {
    fehler.art = static_cast<unsigned>(info.st_mode & S_IFMT);
    ::close(fd);
    return false;
  }
  std::string gelesen;
  if (info.st_size > 0) gelesen.reserve(static_cast<std::size_t>(info.st_size) < hoechstens
                                            ? static_cast<std::size_t>(info.st_size)
                                            : hoechstens);
  char puffer[65536];
  while (gelesen.size() < hoechstens) {
    std::size_t wunsch = sizeof puffer;
    if (hoechstens - gelesen.size() < wunsch) wunsch = hoechstens - gelesen.size();
    const ssize_t n = ::read(fd, puffer, wunsch);
    if (n < 0) {
      if (errno == EINTR) continue;
      fehler.fehlernummer = errno;
      break;
    }
    if (n == 0) break;
    gelesen.append(puffer, static_cast<std::size_t>(n));
  }
  if (fehler.fehlernummer != 0) {
    ::close(fd);
    return false;
  }
  // Whether another program wrote the file while it was read: the open file
  // looked at again.
  if (Lesezwischenfall()) Lesezwischenfall()(pfad);
  struct stat danach {};
  if (::fstat(fd, &danach) != 0) {
    fehler.fehlernummer = errno;
    ::close(fd);
    return false;
  }
  ::close(fd);
  const bool ganzGelesen = gelesen.size() >= hoechstens || gelesen.size() == static_cast<std::size_t>(danach.st_size);
  fehler.veraendert = !Unveraendert(info, danach) || !ganzGelesen;
  bytes = std::move(gelesen);
  return true;
}

bool IstRegulaereDatei(const std::string& pfad) {
  struct stat info {};
  return !pfad.empty() && ::stat(pfad.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

bool OrdnerLesbar(const std::string& pfad) {
  if (pfad.empty() || Gesperrt(pfad)) return false;
  DIR* ordner = ::opendir(pfad.c_str());
  if (ordner == nullptr) return false;
  ::closedir(ordner);
  return true;
}

}  // namespace plattform
