// A piece of a test run where files cannot grow past a size: a write past it
// stops short or fails, as on a full disk; or as another user. And the users
// and groups of the tests that set owners.
#pragma once

#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// The owners, groups and users of these tests need root, as CI runs the
// tests; elsewhere they fail unless PLAVO_OHNE_ROOT asks to pass them over.
#define ALS_ROOT()                                                                                  \
  do {                                                                                              \
    if (::geteuid() != 0) {                                                                         \
      if (std::getenv("PLAVO_OHNE_ROOT") != nullptr) GTEST_SKIP() << "not root (PLAVO_OHNE_ROOT)"; \
      FAIL() << "these tests set owners and users and need root, as CI runs them";                 \
    }                                                                                               \
  } while (false)

namespace testhilfe {

// The number of the user or group of that name; -1 when there is none.
inline uid_t NutzerNummer(const char* name) {
  const passwd* p = ::getpwnam(name);
  return p != nullptr ? p->pw_uid : static_cast<uid_t>(-1);
}
inline gid_t GruppenNummer(const char* name) {
  const group* g = ::getgrnam(name);
  return g != nullptr ? g->gr_gid : static_cast<gid_t>(-1);
}

// A user a piece of a test runs as: its groups, its group, its user.
struct Nutzer {
  uid_t uid = 0;
  gid_t gid = 0;
  std::vector<gid_t> gruppen;
};

// `tun` run in a child process, as `nutzer` when given (groups, group and
// user set in that order; "kein Nutzerwechsel" when that fails) and, when
// `grenze` is not 0, unable to write a file beyond that many bytes
// (RLIMIT_FSIZE, with SIGXFSZ ignored, so a write past it stops short or
// fails with EFBIG; "keine Grenze" when the limit could not be set); the
// text it returns comes back through a pipe. "abgestürzt" when the child
// ended otherwise. `signalIgnorieren` false: SIGXFSZ keeps the process's
// handling (by default it kills), so that what the code under test does
// about it is tried.
inline std::string ImKind(const std::optional<Nutzer>& nutzer, rlim_t grenze, const std::function<std::string()>& tun,
                          bool signalIgnorieren = true) {
  int rohr[2];
  if (::pipe(rohr) != 0) return "keine Pipe";
  const pid_t kind = ::fork();
  if (kind == 0) {
    ::close(rohr[0]);
    std::string antwort;
    const rlimit limit{grenze, grenze};
    if (nutzer && (::setgroups(nutzer->gruppen.size(), nutzer->gruppen.data()) != 0 || ::setgid(nutzer->gid) != 0 ||
                   ::setuid(nutzer->uid) != 0))
      antwort = "kein Nutzerwechsel";
    else if (grenze != 0 && ((signalIgnorieren && ::signal(SIGXFSZ, SIG_IGN) == SIG_ERR) ||
                             ::setrlimit(RLIMIT_FSIZE, &limit) != 0))
      antwort = "keine Grenze";
    else
      antwort = tun();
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

// `tun` run in a child process that may write no file beyond `grenze` bytes
// (ImKind).
inline std::string MitDateigrenze(rlim_t grenze, const std::function<std::string()>& tun) {
  return ImKind(std::nullopt, grenze, tun);
}

}  // namespace testhilfe
