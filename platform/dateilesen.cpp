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

}  // namespace

void LesesperreSetzen(std::function<bool(const std::string&)> gesperrt) { Lesesperre() = std::move(gesperrt); }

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
  ::close(fd);
  if (fehler.fehlernummer != 0) return false;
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
