#include "app/dateijournal.h"

#include <QCryptographicHash>
#include <acl/libacl.h>
#include <fcntl.h>
#include <sys/acl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "app/dateiersatz.h"
#include "app/dateirechte.h"
#include "app/dateischritte.h"

namespace {

constexpr std::string_view kMarke = "PLAVOJNL";
constexpr std::uint64_t kFormat = 1;
constexpr std::string_view kEndung = ".journal";
constexpr std::size_t kSummenlaenge = 32;

void ZahlAnhaengen(std::string& aus, std::uint64_t zahl) {
  for (int i = 0; i < 8; ++i) aus.push_back(static_cast<char>((zahl >> (8 * i)) & 0xFF));
}

bool ZahlLesen(std::string_view bytes, std::size_t& pos, std::uint64_t& zahl) {
  if (bytes.size() < pos + 8) return false;
  zahl = 0;
  for (int i = 0; i < 8; ++i) zahl |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[pos + i])) << (8 * i);
  pos += 8;
  return true;
}

std::string Summe(std::string_view kopf, std::string_view vorher) {
  QCryptographicHash summe(QCryptographicHash::Sha256);
  summe.addData(QByteArrayView(kopf.data(), static_cast<qsizetype>(kopf.size())));
  summe.addData(QByteArrayView(vorher.data(), static_cast<qsizetype>(vorher.size())));
  return summe.result().toStdString();
}

// The journal's bytes before the old ones.
std::string Kopf(const struct stat& alt, std::string_view name, std::string_view vorher) {
  std::string kopf(kMarke);
  ZahlAnhaengen(kopf, kFormat);
  ZahlAnhaengen(kopf, static_cast<std::uint64_t>(alt.st_dev));
  ZahlAnhaengen(kopf, static_cast<std::uint64_t>(alt.st_ino));
  ZahlAnhaengen(kopf, vorher.size());
  ZahlAnhaengen(kopf, name.size());
  kopf += name;
  return kopf + Summe(kopf, vorher);
}

// What a file lying under a journal's name holds.
struct Inhalt {
  enum class Art {
    fremd,           // no journal of this program: left alone
    unvollstaendig,  // a journal that never became whole
    ganz,
  } art = Art::fremd;
  bool kopf = false;  // the file's device and inode number read
  std::uint64_t geraet = 0, inode = 0;
  std::string name;
  std::string vorher;
};

Inhalt Deuten(const std::string& bytes) {
  Inhalt inhalt;
  if (bytes.size() < kMarke.size()) {
    if (kMarke.substr(0, bytes.size()) == bytes) inhalt.art = Inhalt::Art::unvollstaendig;
    return inhalt;
  }
  if (std::string_view(bytes).substr(0, kMarke.size()) != kMarke) return inhalt;
  inhalt.art = Inhalt::Art::unvollstaendig;
  std::size_t pos = kMarke.size();
  std::uint64_t format = 0, laenge = 0, namenslaenge = 0;
  if (!ZahlLesen(bytes, pos, format) || !ZahlLesen(bytes, pos, inhalt.geraet) || !ZahlLesen(bytes, pos, inhalt.inode) ||
      !ZahlLesen(bytes, pos, laenge) || !ZahlLesen(bytes, pos, namenslaenge))
    return inhalt;
  inhalt.kopf = true;
  if (format != kFormat) {
    inhalt.art = Inhalt::Art::fremd;
    return inhalt;
  }
  if (namenslaenge > 4096 || bytes.size() - pos < namenslaenge + kSummenlaenge) return inhalt;
  inhalt.name = bytes.substr(pos, namenslaenge);
  pos += namenslaenge;
  const std::string summe = bytes.substr(pos, kSummenlaenge);
  pos += kSummenlaenge;
  if (bytes.size() - pos != laenge) return inhalt;
  inhalt.vorher = bytes.substr(pos);
  if (Summe(std::string_view(bytes).substr(0, pos - kSummenlaenge), inhalt.vorher) != summe) return inhalt;
  inhalt.art = Inhalt::Art::ganz;
  return inhalt;
}

// The ACL entries' permissions as a set of bits (read 4, write 2, execute 1).
unsigned Rechte(acl_entry_t eintrag) {
  acl_permset_t satz = nullptr;
  if (acl_get_permset(eintrag, &satz) != 0) return 0;
  return (acl_get_perm(satz, ACL_READ) == 1 ? 4u : 0u) | (acl_get_perm(satz, ACL_WRITE) == 1 ? 2u : 0u) |
         (acl_get_perm(satz, ACL_EXECUTE) == 1 ? 1u : 0u);
}

int RechteSetzen(acl_entry_t eintrag, unsigned rechte) {
  acl_permset_t satz = nullptr;
  if (acl_get_permset(eintrag, &satz) != 0 || acl_clear_perms(satz) != 0) return -1;
  if ((rechte & 4u) != 0 && acl_add_perm(satz, ACL_READ) != 0) return -1;
  if ((rechte & 2u) != 0 && acl_add_perm(satz, ACL_WRITE) != 0) return -1;
  if ((rechte & 1u) != 0 && acl_add_perm(satz, ACL_EXECUTE) != 0) return -1;
  return acl_set_permset(eintrag, satz);
}

int NeuerEintrag(acl_t& acl, acl_tag_t art, unsigned id, unsigned rechte) {
  acl_entry_t eintrag = nullptr;
  if (acl_create_entry(&acl, &eintrag) != 0 || acl_set_tag_type(eintrag, art) != 0 ||
      acl_set_qualifier(eintrag, &id) != 0)
    return -1;
  return RechteSetzen(eintrag, rechte);
}

// The journal `fd` of this process, where it cannot be given the file's
// owner: the file's group (or, where that cannot be given either, an entry
// for it), its mode, and its ACL with the group entries as the mask lets
// them act on the file, the journal's own owner (this process, which read
// the file) reading and writing, and an entry granting the file's owner
// what it may do with the file. 0, else the error number.
int EigeneRechte(int datei, int fd, const struct stat& alt) {
  const bool gruppeGegeben = ::fchown(fd, static_cast<uid_t>(-1), alt.st_gid) == 0;
  if (::fchmod(fd, alt.st_mode & 0777) != 0) return errno;
  acl_t acl = acl_get_fd(datei);
  if (acl == nullptr) return errno;
  unsigned maske = 7, besitzer = 0, gruppe = 0;
  acl_entry_t eintrag = nullptr;
  for (int art = ACL_FIRST_ENTRY; acl_get_entry(acl, art, &eintrag) == 1; art = ACL_NEXT_ENTRY) {
    acl_tag_t tag = ACL_UNDEFINED_TAG;
    acl_get_tag_type(eintrag, &tag);
    if (tag == ACL_MASK) maske = Rechte(eintrag);
  }
  int fehler = 0;
  for (int art = ACL_FIRST_ENTRY; fehler == 0 && acl_get_entry(acl, art, &eintrag) == 1; art = ACL_NEXT_ENTRY) {
    acl_tag_t tag = ACL_UNDEFINED_TAG;
    acl_get_tag_type(eintrag, &tag);
    if (tag == ACL_USER_OBJ) {
      besitzer = Rechte(eintrag);
      fehler = RechteSetzen(eintrag, 6);
    } else if (tag == ACL_USER || tag == ACL_GROUP) {
      fehler = RechteSetzen(eintrag, Rechte(eintrag) & maske);
    } else if (tag == ACL_GROUP_OBJ) {
      gruppe = Rechte(eintrag) & maske;
      fehler = RechteSetzen(eintrag, gruppeGegeben ? gruppe : 0);
    }
  }
  if (fehler == 0) fehler = NeuerEintrag(acl, ACL_USER, alt.st_uid, besitzer);
  if (fehler == 0 && !gruppeGegeben) fehler = NeuerEintrag(acl, ACL_GROUP, alt.st_gid, gruppe);
  if (fehler == 0) fehler = acl_calc_mask(&acl);
  if (fehler == 0) fehler = acl_set_fd(fd, acl);
  const int nummer = fehler == 0 ? 0 : (errno != 0 ? errno : EPERM);
  acl_free(acl);
  return nummer;
}

// A journal name: hidden, ending in ".journal".
bool IstJournalName(const std::string& name) {
  return name.size() > 1 + kEndung.size() && name.front() == '.' && name.ends_with(kEndung);
}

// A temporary file's name of a replacement: hidden, ending in
// ".<digits>-<digits>.tmp"; its end from the "." before the process id.
std::string TemporaeresEnde(const std::string& name) {
  if (name.size() < 8 || name.front() != '.' || !name.ends_with(".tmp")) return {};
  std::size_t pos = name.size() - 4;
  const auto ziffern = [&] {
    const std::size_t ende = pos;
    while (pos > 0 && name[pos - 1] >= '0' && name[pos - 1] <= '9') --pos;
    return pos < ende;
  };
  if (!ziffern() || pos == 0 || name[pos - 1] != '-') return {};
  --pos;
  if (!ziffern() || pos < 2 || name[pos - 1] != '.') return {};
  return name.substr(pos - 1);
}

std::string Genannt(const std::string& pfad) { return "„" + pfad + "“"; }

// The open file with this process's exclusive hold taken, when no one held
// it; its regular file's state in `s`.
Deskriptor FreiOeffnen(const std::string& pfad, struct stat& s, int& fehlernummer) {
  fehlernummer = 0;
  Deskriptor fd(::open(pfad.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (fd.Nummer() < 0) {
    fehlernummer = errno;
    return fd;
  }
  if (::fstat(fd.Nummer(), &s) != 0 || !S_ISREG(s.st_mode) || !AlleinHaltenSofort(fd.Nummer()) ||
      !NenntNoch(pfad, fd.Nummer()))
    fd.Schliessen();
  return fd;
}

// The old bytes back into the file `ziel` (which must be the file `inhalt`
// names), on the disk; 0, else the error number (ESTALE: another file lies
// there by now).
int Zurueckschreiben(const std::string& ziel, const Inhalt& inhalt) {
  Deskriptor datei(::open(ziel.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (datei.Nummer() < 0) return errno;
  struct stat s {};
  if (::fstat(datei.Nummer(), &s) != 0) return errno;
  if (static_cast<std::uint64_t>(s.st_dev) != inhalt.geraet || static_cast<std::uint64_t>(s.st_ino) != inhalt.inode)
    return ESTALE;
  if (const int nummer = AlleinHalten(datei.Nummer()); nummer != 0) return nummer;
  return InhaltErsetzen(datei.Nummer(), inhalt.vorher);
}

}  // namespace

std::string JournalPfad(const std::string& ziel) { return VersteckterName(ziel, kEndung); }

Schreibjournal::~Schreibjournal() {
  if (fd_ >= 0) ::close(fd_);
}

int Schreibjournal::Anlegen(const std::string& ziel, int datei, const struct stat& alt, std::string_view vorher) {
  pfad_ = JournalPfad(ziel);
  Deskriptor journal;
  for (int versuch = 0; versuch < 10 && journal.Nummer() < 0; ++versuch) {
    journal = Deskriptor(::open(pfad_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (journal.Nummer() < 0) {
      if (errno != EEXIST) return errno;
      // Another writer's journal: held, whole, or never whole.
      struct stat s {};
      int nummer = 0;
      Deskriptor da = FreiOeffnen(pfad_, s, nummer);
      if (da.Nummer() < 0) {
        if (nummer == ENOENT) continue;
        return nummer != 0 ? nummer : EBUSY;
      }
      std::string bytes;
      if (const int n = AllesLesen(da.Nummer(), bytes); n != 0) return n;
      if (Deuten(bytes).art != Inhalt::Art::unvollstaendig) return EEXIST;
      if (::unlink(pfad_.c_str()) != 0) return errno;
      continue;
    }
    // Held from here; a start that removed it before (as never whole) made
    // it another file.
    if (const int nummer = AlleinHalten(journal.Nummer()); nummer != 0) return nummer;
    if (!NenntNoch(pfad_, journal.Nummer())) journal.Schliessen();
  }
  if (journal.Nummer() < 0) return EBUSY;
  const auto verworfen = [&](int nummer) {
    ::unlink(pfad_.c_str());
    return nummer;
  };

  int nummer = RechteUebertragen(datei, journal.Nummer(), alt);
  if (nummer == EPERM) nummer = EigeneRechte(datei, journal.Nummer(), alt);
  if (nummer != 0) return verworfen(nummer);
  const std::string kopf = Kopf(alt, std::filesystem::path(ziel).filename().string(), vorher);
  nummer = AllesSchreiben(journal.Nummer(), kopf);
  if (nummer == 0) nummer = AllesSchreiben(journal.Nummer(), vorher);
  if (nummer == 0) nummer = AufDerPlatte(journal.Nummer(), kopf.size() + vorher.size());
  if (nummer != 0) return verworfen(nummer);
  OrdnerSyncen(std::filesystem::path(pfad_).parent_path().string());
  SchrittNehmen();
  // Held on until it is removed.
  fd_ = journal.Abgeben();
  return 0;
}

int Schreibjournal::Entfernen() {
  if (fd_ < 0) return 0;
  const int nummer = ::unlink(pfad_.c_str()) == 0 ? 0 : errno;
  if (nummer == 0) OrdnerSyncen(std::filesystem::path(pfad_).parent_path().string());
  ::close(fd_);
  fd_ = -1;
  if (nummer == 0) SchrittNehmen();
  return nummer;
}

std::vector<Wiederherstellung> JournaleAnwenden(const std::string& ordner, const std::string& nur) {
  std::vector<Wiederherstellung> ergebnisse;
  namespace fs = std::filesystem;
  struct stat nurStand {};
  const bool mitNur = !nur.empty();
  const bool nurDa = mitNur && ::stat(nur.c_str(), &nurStand) == 0 && S_ISREG(nurStand.st_mode);
  const std::string nurJournal = mitNur ? JournalPfad(nur) : std::string();

  std::vector<std::string> namen;
  std::error_code fehler;
  for (fs::directory_iterator it(ordner.empty() ? "." : ordner, fehler), ende; !fehler && it != ende; it.increment(fehler))
    namen.push_back(it->path().filename().string());
  bool geaendert = false;

  for (const std::string& name : namen) {
    const std::string pfad = (fs::path(ordner) / name).string();

    // A temporary file of a replacement that never ended: its writer holds
    // it no more.
    if (const std::string tmpEnde = TemporaeresEnde(name); !tmpEnde.empty()) {
      if (mitNur && VersteckterName(nur, tmpEnde) != pfad) continue;
      struct stat s {};
      int nummer = 0;
      const Deskriptor fd = FreiOeffnen(pfad, s, nummer);
      if (fd.Nummer() >= 0 && ::unlink(pfad.c_str()) == 0) geaendert = true;
      continue;
    }
    if (!IstJournalName(name)) continue;

    struct stat s {};
    int nummer = 0;
    const Deskriptor fd = FreiOeffnen(pfad, s, nummer);
    if (fd.Nummer() < 0) {
      // A journal of this file that cannot be read: the file may be torn.
      if (mitNur && pfad == nurJournal && nummer != 0 && nummer != ENOENT)
        ergebnisse.push_back({nur, false,
                              "Das Speichern von " + Genannt(nur) + " wurde unterbrochen; seine Sicherung " +
                                  Genannt(pfad) + " ist nicht lesbar."});
      continue;
    }
    std::string bytes;
    if (AllesLesen(fd.Nummer(), bytes) != 0) continue;
    const Inhalt inhalt = Deuten(bytes);
    if (inhalt.art == Inhalt::Art::fremd) continue;
    const bool vonNur = nurDa && inhalt.kopf && static_cast<std::uint64_t>(nurStand.st_dev) == inhalt.geraet &&
                        static_cast<std::uint64_t>(nurStand.st_ino) == inhalt.inode;
    if (inhalt.art == Inhalt::Art::unvollstaendig) {
      // Never whole, so the file was not touched. A file that is only the
      // beginning of the mark (or empty) is taken for one only under the
      // journal name of a file lying there.
      const bool marke = bytes.size() >= kMarke.size();
      const std::string datei = (fs::path(ordner) / name.substr(1, name.size() - 1 - kEndung.size())).string();
      if ((marke || (fs::is_regular_file(datei, fehler) && JournalPfad(datei) == pfad)) &&
          (!mitNur || vonNur || pfad == nurJournal) && ::unlink(pfad.c_str()) == 0)
        geaendert = true;
      continue;
    }

    // A whole journal: the file it names, under the name given or the one
    // it was written by.
    if (mitNur && !vonNur && pfad != nurJournal) continue;
    const std::string ziel = vonNur ? nur : (fs::path(ordner) / inhalt.name).string();
    const int zurueck = Zurueckschreiben(ziel, inhalt);
    if (zurueck == ESTALE || zurueck == ENOENT) {
      // The file was replaced or removed since: the old bytes belong to no
      // file any more.
      if (::unlink(pfad.c_str()) == 0) geaendert = true;
      ergebnisse.push_back({ziel, true,
                            "Das Speichern von " + Genannt(ziel) +
                                " wurde unterbrochen; die Datei wurde seither ersetzt, ihre Sicherung wurde entfernt."});
      continue;
    }
    if (zurueck != 0) {
      ergebnisse.push_back({ziel, false,
                            "Das Speichern von " + Genannt(ziel) +
                                " wurde unterbrochen, und die bisherige Fassung lässt sich nicht zurückschreiben: " +
                                Genannt(ziel) + " " + SchreibfehlerUrsache(zurueck) + "; sie liegt in " + Genannt(pfad) +
                                "."});
      continue;
    }
    if (::unlink(pfad.c_str()) == 0) geaendert = true;
    ergebnisse.push_back(
        {ziel, true, "Das Speichern von " + Genannt(ziel) + " wurde unterbrochen; die bisherige Fassung wurde wiederhergestellt."});
  }
  if (geaendert) OrdnerSyncen(ordner);
  return ergebnisse;
}
