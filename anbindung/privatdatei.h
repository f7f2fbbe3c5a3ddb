// The copies of a patient's file that the hand-over demonstration makes (the
// result file, the hand-over copies, the taken-over result and every
// temporary file beside them) and the folder they lie in are for this user
// alone: created so from the start, whatever the umask the program was
// started with, since a home folder is often open to every local user.
// Paths are the file system's bytes. Main thread only (the umask is the
// process's).
#pragma once

#include <sys/types.h>

#include <string>
#include <string_view>

// While it lives, files are created with no rights for group or others, and
// folders too (the umask 077); at its end the umask before is back.
class NurFuerDenBenutzer {
 public:
  NurFuerDenBenutzer();
  ~NurFuerDenBenutzer();
  NurFuerDenBenutzer(const NurFuerDenBenutzer&) = delete;
  NurFuerDenBenutzer& operator=(const NurFuerDenBenutzer&) = delete;

 private:
  mode_t vorher_;
};

// The folder `ordner` for this user alone: created with mode 0700 when
// missing, with its missing parents (also 0700). One that lies there
// already, is this user's, and grants rights to group or others without
// the sticky bit is closed to them (0700; such a folder was made by a
// umask, never set up to share). A folder with the sticky bit (a shared
// folder, 1777) or another user's folder is left as it is: the copies in it
// are private anyway. True when a folder lies at `ordner` afterwards.
bool PrivatenOrdnerAnlegen(const std::string& ordner);

// Writes `bytes` as a copy for this user alone, whole or not at all (as
// DateiAtomarSchreiben): a new file has mode 0600 from its first byte on
// (its temporary file too); a file of this user lying there is given mode
// 0600 before the new bytes go in. A file of another user lying there (a
// shared folder) is never written into: the patient's bytes would be his.
// False, with the cause following the file's name in `ursache` (when given),
// when it was not written.
bool PrivatSchreiben(const std::string& pfad, std::string_view bytes, std::string* ursache = nullptr);

// Gives the file `pfad`, when it is this user's, mode 0600 (a result the
// main program wrote with the mode its umask gave). False when it is
// another user's or the mode cannot be set.
bool PrivatMachen(const std::string& pfad);
