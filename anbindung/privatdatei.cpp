#include "anbindung/privatdatei.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "app/schreiben/schreiben.h"

NurFuerDenBenutzer::NurFuerDenBenutzer() : vorher_(::umask(077)) {}

NurFuerDenBenutzer::~NurFuerDenBenutzer() { ::umask(vorher_); }

bool PrivatenOrdnerAnlegen(const std::string& ordner) {
  if (ordner.empty()) return false;
  const NurFuerDenBenutzer privat;
  std::error_code fehler;
  std::filesystem::create_directories(ordner, fehler);
  struct stat eintrag {};
  if (::lstat(ordner.c_str(), &eintrag) != 0) return false;
  // A folder the umask left open (0755), never one set up to share.
  if (S_ISDIR(eintrag.st_mode) && eintrag.st_uid == ::geteuid() && (eintrag.st_mode & S_ISVTX) == 0 &&
      (eintrag.st_mode & 077) != 0)
    ::chmod(ordner.c_str(), eintrag.st_mode & 07700);
  return std::filesystem::is_directory(ordner, fehler);
}

bool PrivatMachen(const std::string& pfad) {
  struct stat eintrag {};
  if (::stat(pfad.c_str(), &eintrag) != 0 || eintrag.st_uid != ::geteuid()) return false;
  if ((eintrag.st_mode & 07777) == 0600) return true;
  return ::chmod(pfad.c_str(), 0600) == 0;
}

bool PrivatSchreiben(const std::string& pfad, std::string_view bytes, std::string* ursache) {
  // A file lying there is made private before the patient's bytes go in;
  // another user's file is not written into.
  struct stat eintrag {};
  if (::stat(pfad.c_str(), &eintrag) == 0 && S_ISREG(eintrag.st_mode)) {
    if (eintrag.st_uid != ::geteuid()) {
      if (ursache != nullptr)
        *ursache = "gehört einem anderen Benutzer (Benutzerkennung " + std::to_string(eintrag.st_uid) +
                   ") und wird nicht überschrieben";
      return false;
    }
    if (!PrivatMachen(pfad)) {
      if (ursache != nullptr) *ursache = SchreibfehlerUrsache(errno);
      return false;
    }
  }
  // A new file, and the temporary file the bytes go into first, are the
  // user's alone from their creation on.
  const NurFuerDenBenutzer privat;
  return DateiAtomarSchreiben(pfad, bytes, ursache);
}
