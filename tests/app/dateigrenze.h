// A piece of a test run where files cannot grow past a size: a write past it
// stops short or fails, as on a full disk.
#pragma once

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <string>

namespace testhilfe {

// `tun` run in a child process that may write no file beyond `grenze` bytes
// (RLIMIT_FSIZE, with SIGXFSZ ignored, so a write past it stops short or
// fails with EFBIG); the text it returns comes back through a pipe.
// "abgestürzt" when the child ended otherwise, "keine Grenze" when the limit
// could not be set.
inline std::string MitDateigrenze(rlim_t grenze, const std::function<std::string()>& tun) {
  int rohr[2];
  if (::pipe(rohr) != 0) return "keine Pipe";
  const pid_t kind = ::fork();
  if (kind == 0) {
    ::close(rohr[0]);
    ::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{grenze, grenze};
    const std::string antwort = ::setrlimit(RLIMIT_FSIZE, &limit) == 0 ? tun() : "keine Grenze";
    std::size_t pos = 0;
    while (pos < antwort.size()) {
      const ssize_t n = ::write(rohr[1], antwort.data() + pos, antwort.size() - pos);
      if (n <= 0) break;
      pos += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(rohr[1]);
  std::string antwort;
  char puffer[4096];
  ssize_t n = 0;
  while ((n = ::read(rohr[0], puffer, sizeof puffer)) > 0) antwort.append(puffer, static_cast<std::size_t>(n));
  ::close(rohr[0]);
  int status = 0;
  if (kind < 0 || ::waitpid(kind, &status, 0) != kind || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    return "abgestürzt";
  return antwort;
}

}  // namespace testhilfe
