#include "app/schreiben/dateijournal.h"

#include <acl/libacl.h>
#include <fcntl.h>
#include <sys/acl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <set>
#include <system_error>

#include "app/schreiben/dateirechte.h"
#include "app/schreiben/dateischritte.h"
#include "app/schreiben/schreiben.h"
#include "engine/foundation/pruefsumme.h"
#include "platform/ordner.h"

namespace {

namespace fs = std::filesystem;

constexpr std::string_view kMarke = "PLAVOJNL";
constexpr std::uint64_t kFormat = 2;
constexpr std::string_view kEndung = ".journal";
// The header's numbers: format, device, inode, old length, new length,
// name length.
constexpr std::size_t kFesterKopf = kMarke.size() + 6 * 8;
constexpr std::size_t kSummenlaenge = 64;
// No file this program writes comes near these; a header that claims more
// is none of its journals, and nothing of it is read.
constexpr std::uint64_t kHoechstlaenge = std::uint64_t{256} << 20;
constexpr std::uint64_t kHoechstname = 4096;

void ZahlAnhaengen(std::string& aus, std::uint64_t zahl) {
  for (int i = 0; i < 8; ++i) aus.push_back(static_cast<char>((zahl >> (8 * i)) & 0xFF));
}

std::uint64_t ZahlLesen(std::string_view bytes, std::size_t pos) {
  std::uint64_t zahl = 0;
  for (int i = 0; i < 8; ++i) zahl |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[pos + i])) << (8 * i);
  return zahl;
}

// The journal's bytes before the old ones.
std::string Kopf(const struct stat& alt, std::string_view name, std::string_view vorher, std::string_view neu) {
  std::string kopf(kMarke);
  ZahlAnhaengen(kopf, kFormat);
  ZahlAnhaengen(kopf, static_cast<std::uint64_t>(alt.st_dev));
  ZahlAnhaengen(kopf, static_cast<std::uint64_t>(alt.st_ino));
  ZahlAnhaengen(kopf, vorher.size());
  ZahlAnhaengen(kopf, neu.size());
  ZahlAnhaengen(kopf, name.size());
  kopf += name;
  return kopf + Sha256Hex({kopf, vorher, neu});
}

std::string Genannt(const std::string& pfad) { return "„" + pfad + "“"; }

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
// for it), its mode without any right to write but its owner's, and its
// ACL with the group entries as the mask lets them read the file, the
// journal's own owner (this process, which read the file) reading and
// writing, and an entry granting the file's owner what it may read of the
// file. 0, else the error number.
int EigeneRechte(int datei, int fd, const struct stat& alt) {
  const bool gruppeGegeben = ::fchown(fd, static_cast<uid_t>(-1), alt.st_gid) == 0;
  if (::fchmod(fd, (alt.st_mode & 0755) | 0600) != 0) return errno;
  acl_t acl = acl_get_fd(datei);
  if (acl == nullptr) return errno;
  unsigned maske = 7, besitzer = 0, gruppe = 0;
  acl_entry_t eintrag = nullptr;
  for (int art = ACL_FIRST_ENTRY; acl_get_entry(acl, art, &eintrag) == 1; art = ACL_NEXT_ENTRY) {
    acl_tag_t tag = ACL_UNDEFINED_TAG;
    acl_get_tag_type(eintrag, &tag);
    if (tag == ACL_MASK) maske = Rechte(eintrag);
  }
  // No one but the journal's owner may write it.
  maske &= ~2u;
  int fehler = 0;
  for (int art = ACL_FIRST_ENTRY; fehler == 0 && acl_get_entry(acl, art, &eintrag) == 1; art = ACL_NEXT_ENTRY) {
    acl_tag_t tag = ACL_UNDEFINED_TAG;
    acl_get_tag_type(eintrag, &tag);
    if (tag == ACL_USER_OBJ) {
      besitzer = Rechte(eintrag) & ~2u;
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


// ---------------------------------------------------------------------------
// The per-user record: open journals under their file's device and inode
// number ("<device>-<inode>": the journal's path, a NUL, the file's path),
// and journals that were settled but could not be removed
// ("erledigt-<device>-<inode>-<change time>-<size>", empty).

// The record's folder, this user's alone; made when `anlegen` asks for it.
std::string EintragsOrdner(bool anlegen = false) {
  const std::string basis = plattform::SpezialOrdner(plattform::kCsidlLokaleAnwendungsdaten, anlegen);
  if (basis.empty()) return {};
  const std::string orvan = basis + "/Orvan", ordner = orvan + "/Journale";
  if (anlegen) {
    ::mkdir(orvan.c_str(), 0700);
    ::mkdir(ordner.c_str(), 0700);
  }
  struct stat s {};
  if (::lstat(ordner.c_str(), &s) != 0 || !S_ISDIR(s.st_mode) || s.st_uid != ::geteuid() || (s.st_mode & 022) != 0)
    return {};
  return ordner;
}

std::string OffenName(std::uint64_t geraet, std::uint64_t inode) {
  return std::to_string(geraet) + "-" + std::to_string(inode);
}

std::string ErledigtName(const struct stat& j) {
  return "erledigt-" + std::to_string(j.st_dev) + "-" + std::to_string(j.st_ino) + "-" + std::to_string(j.st_ctim.tv_sec) +
         "." + std::to_string(j.st_ctim.tv_nsec) + "-" + std::to_string(j.st_size);
}

// A small file of the record written whole (a new file renamed over it).
void EintragSchreiben(const std::string& name, std::string_view inhalt) {
  const std::string ordner = EintragsOrdner(true);
  if (ordner.empty()) return;
  const std::string ziel = ordner + "/" + name, neu = ziel + "." + std::to_string(::getpid()) + ".neu";
  Deskriptor fd(::open(neu.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600));
  if (fd.Nummer() < 0) return;
  std::size_t pos = 0;
  while (pos < inhalt.size()) {
    const ssize_t n = ::write(fd.Nummer(), inhalt.data() + pos, inhalt.size() - pos);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    pos += static_cast<std::size_t>(n);
  }
  if (pos != inhalt.size() || ::fsync(fd.Nummer()) != 0 || fd.Schliessen() != 0 ||
      ::rename(neu.c_str(), ziel.c_str()) != 0) {
    ::unlink(neu.c_str());
    return;
  }
  OrdnerSyncen(ordner);
}

void OffenEintragen(const struct stat& datei, const std::string& journal, const std::string& ziel) {
  std::error_code fehler;
  const std::string j = fs::absolute(journal, fehler).string(), d = fs::absolute(ziel, fehler).string();
  EintragSchreiben(OffenName(datei.st_dev, datei.st_ino), j + std::string(1, '\0') + d);
}

// The record of the file's open journal: the journal's and the file's path.
bool OffenLesen(std::uint64_t geraet, std::uint64_t inode, std::string& journal, std::string& datei) {
  const std::string ordner = EintragsOrdner();
  if (ordner.empty()) return false;
  Deskriptor fd(::open((ordner + "/" + OffenName(geraet, inode)).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  struct stat s {};
  if (fd.Nummer() < 0 || ::fstat(fd.Nummer(), &s) != 0 || !S_ISREG(s.st_mode) || s.st_size > 3 * 4096) return false;
  std::string bytes;
  if (AllesLesen(fd.Nummer(), bytes) != 0) return false;
  const std::size_t null = bytes.find('\0');
  if (null == std::string::npos) return false;
  journal = bytes.substr(0, null);
  datei = bytes.substr(null + 1);
  return true;
}

// Takes the record of the file's open journal away, when it names that
// journal.
void OffenAustragen(std::uint64_t geraet, std::uint64_t inode, const std::string& journal) {
  std::string j, d;
  if (!OffenLesen(geraet, inode, j, d)) return;
  std::error_code fehler;
  if (j != fs::absolute(journal, fehler).string()) return;
  const std::string ordner = EintragsOrdner();
  if (!ordner.empty()) ::unlink((ordner + "/" + OffenName(geraet, inode)).c_str());
}

bool Erledigt(const struct stat& j) {
  const std::string ordner = EintragsOrdner();
  struct stat s {};
  return !ordner.empty() && ::lstat((ordner + "/" + ErledigtName(j)).c_str(), &s) == 0;
}

// ---------------------------------------------------------------------------
// What lies under a journal's name, and whether the start may trust it.

struct Journal {
  enum class Art {
    fehlt,           // nothing there (any more)
    gehalten,        // a running writer's
    misstraut,       // left as it stands: `grund`
    unlesbar,        // one the start would trust but cannot read
    unvollstaendig,  // a journal that never became whole: the file was not touched
    ganz,
  } art = Art::fehlt;
  std::string grund;  // why it is left as it stands ("sie gehört einem anderen Benutzer")
  int fehlernummer = 0;
  Deskriptor fd;
  struct stat stand {};
  std::uint64_t geraet = 0, inode = 0;  // the file's, as its writer found it
  std::string alt, neu;
};

// Why the entry `j` beside the file `datei` (null: no file there) is not
// this user's nor the file owner's own regular file of one name; empty when
// it is.
std::string FremderEintrag(const struct stat& j, const struct stat* datei) {
  if (S_ISLNK(j.st_mode)) return "sie ist ein Verweis";
  if (!S_ISREG(j.st_mode)) return "sie ist keine gewöhnliche Datei";
  if (j.st_nlink != 1) return "sie hat mehr als einen Namen";
  if (j.st_uid != ::geteuid() && (datei == nullptr || j.st_uid != datei->st_uid)) return "sie gehört einem anderen Benutzer";
  return {};
}

// Why the journal `j` is not trusted for the file `datei` (null: no file
// there); empty when it is. Write rights of group and others are the
// mode's bits; with an ACL those are its mask, which bounds every entry but
// the owner's, so the mode says it for the ACL as well.
std::string Misstrauen(const struct stat& j, const struct stat* datei) {
  const std::string fremd = FremderEintrag(j, datei);
  if (!fremd.empty()) return fremd;
  if ((j.st_mode & 022) != 0) return "andere Benutzer dürfen sie ändern";
  return {};
}

// Bytes of the open file from `pos`, exactly `laenge` of them; 0, else the
// error number (EIO: the file ends before).
int GenauLesen(int fd, std::uint64_t pos, std::uint64_t laenge, std::string& bytes) {
  bytes.assign(static_cast<std::size_t>(laenge), '\0');
  std::size_t gelesen = 0;
  while (gelesen < bytes.size()) {
    const ssize_t n = ::pread(fd, bytes.data() + gelesen, bytes.size() - gelesen, static_cast<off_t>(pos + gelesen));
    if (n < 0) {
      if (errno == EINTR) continue;
      return errno;
    }
    if (n == 0) return EIO;
    gelesen += static_cast<std::size_t>(n);
  }
  return 0;
}

// What lies at `pfad`, as the journal of the file named `dateiname` (null:
// of whatever name it records) whose state is `datei` (null: none there).
// Held by this process when it is one no one held.
Journal JournalPruefen(const std::string& pfad, const std::string* dateiname, const struct stat* datei) {
  Journal j;
  const auto misstraut = [&](std::string grund) {
    j.art = Journal::Art::misstraut;
    j.grund = std::move(grund);
    j.fd.Schliessen();
    return std::move(j);
  };
  struct stat eintrag {};
  if (::lstat(pfad.c_str(), &eintrag) != 0) {
    j.fehlernummer = errno;
    if (errno != ENOENT) j.art = Journal::Art::unlesbar;
    return j;
  }
  if (std::string grund = Misstrauen(eintrag, datei); !grund.empty()) return misstraut(std::move(grund));
  j.fd = Deskriptor(::open(pfad.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  if (j.fd.Nummer() < 0) {
    j.fehlernummer = errno;
    if (errno == ELOOP) return misstraut("sie ist ein Verweis");
    j.art = errno == ENOENT ? Journal::Art::fehlt : Journal::Art::unlesbar;
    return j;
  }
  if (::fstat(j.fd.Nummer(), &j.stand) != 0) {
    j.fehlernummer = errno;
    j.art = Journal::Art::unlesbar;
    return j;
  }
  if (std::string grund = Misstrauen(j.stand, datei); !grund.empty()) return misstraut(std::move(grund));
  if (!AlleinHaltenSofort(j.fd.Nummer())) {
    j.art = Journal::Art::gehalten;
    return j;
  }
  if (!NenntNoch(pfad, j.fd.Nummer())) {
    j.fd.Schliessen();
    return j;
  }
  // The header, and only as far as it reaches.
  std::string kopf;
  const std::uint64_t groesse = static_cast<std::uint64_t>(j.stand.st_size);
  if (const int n = GenauLesen(j.fd.Nummer(), 0, std::min<std::uint64_t>(groesse, kFesterKopf), kopf); n != 0) {
    j.fehlernummer = n;
    j.art = Journal::Art::unlesbar;
    return j;
  }
  if (std::string_view(kopf).substr(0, std::min(kopf.size(), kMarke.size())) !=
      kMarke.substr(0, std::min(kopf.size(), kMarke.size())))
    return misstraut("sie ist keine Sicherung dieses Programms");
  j.art = Journal::Art::unvollstaendig;
  if (kopf.size() < kFesterKopf) return j;
  if (ZahlLesen(kopf, 8) != kFormat) return misstraut("sie ist keine Sicherung dieser Fassung des Programms");
  j.geraet = ZahlLesen(kopf, 16);
  j.inode = ZahlLesen(kopf, 24);
  const std::uint64_t altLaenge = ZahlLesen(kopf, 32), neuLaenge = ZahlLesen(kopf, 40), namenslaenge = ZahlLesen(kopf, 48);
  if (altLaenge > kHoechstlaenge || neuLaenge > kHoechstlaenge || namenslaenge > kHoechstname)
    return misstraut("sie ist größer, als eine Sicherung dieses Programms sein kann");
  const std::uint64_t ganz = kFesterKopf + namenslaenge + kSummenlaenge + altLaenge + neuLaenge;
  if (groesse > ganz) return misstraut("sie ist größer, als eine Sicherung dieses Programms sein kann");
  if (groesse < ganz) return j;
  std::string name, summe;
  if (const int n = GenauLesen(j.fd.Nummer(), kFesterKopf, namenslaenge, name); n != 0) {
    j.fehlernummer = n;
    j.art = Journal::Art::unlesbar;
    return j;
  }
  if (dateiname != nullptr && name != *dateiname) return misstraut("sie ist die Sicherung einer anderen Datei");
  if (Erledigt(j.stand)) return misstraut("sie wurde bereits angewandt und lässt sich nicht entfernen");
  const std::uint64_t summePos = kFesterKopf + namenslaenge, altPos = summePos + kSummenlaenge;
  int n = GenauLesen(j.fd.Nummer(), summePos, kSummenlaenge, summe);
  if (n == 0) n = GenauLesen(j.fd.Nummer(), altPos, altLaenge, j.alt);
  if (n == 0) n = GenauLesen(j.fd.Nummer(), altPos + altLaenge, neuLaenge, j.neu);
  if (n != 0) {
    j.fehlernummer = n;
    j.art = Journal::Art::unlesbar;
    return j;
  }
  kopf += name;
  if (Sha256Hex({kopf, j.alt, j.neu}) != summe) return j;
  j.art = Journal::Art::ganz;
  return j;
}

// What the file's bytes are to a journal of old and new bytes.
enum class Stand {
  alt,        // the old bytes: the write had not yet changed the file
  zerrissen,  // what the interrupted write can have left
  anders,     // anything else: written since by someone else
};

// The write in place puts the new bytes over the old ones from the start
// and then cuts the file to their length; a write that failed puts the old
// bytes back the same way. So what a kill can leave is: the old bytes with
// the new ones over a beginning [0, k) of them (the file as long as the
// longer of k and the old bytes), with the old ones again over a beginning
// [0, j) of that (j <= k); or the new bytes alone. The widest [j, k) that
// fits is where the file stops agreeing with the old bytes from the front
// and from the back; between, it must be the new ones.
Stand Vergleichen(std::string_view datei, std::string_view alt, std::string_view neu) {
  if (datei == alt) return Stand::alt;
  if (datei == neu) return Stand::zerrissen;
  const std::size_t n = datei.size();
  if (n < alt.size() || n > std::max(alt.size(), neu.size())) return Stand::anders;
  std::size_t vorn = 0;
  while (vorn < n && vorn < alt.size() && datei[vorn] == alt[vorn]) ++vorn;
  std::size_t hinten = n;
  if (n == alt.size())
    while (hinten > vorn && datei[hinten - 1] == alt[hinten - 1]) --hinten;
  if (hinten > neu.size()) return Stand::anders;
  return datei.substr(vorn, hinten - vorn) == neu.substr(vorn, hinten - vorn) ? Stand::zerrissen : Stand::anders;
}

// Removes the journal `j` lying at `pfad` (and its record); 0, else the
// error number.
int JournalEntfernen(const std::string& pfad, const Journal& j) {
  if (!NenntNoch(pfad, j.fd.Nummer())) return ENOENT;
  if (::unlink(pfad.c_str()) != 0) return errno;
  OrdnerSyncen(fs::path(pfad).parent_path().string());
  OffenAustragen(j.geraet, j.inode, pfad);
  return 0;
}

// Settled: removed, or, where that cannot be, recorded as settled. True
// when removed.
bool Erledigen(const std::string& pfad, const Journal& j) {
  if (JournalEntfernen(pfad, j) == 0) return true;
  EintragSchreiben(ErledigtName(j.stand), {});
  return false;
}

// A journal name: hidden, ending in ".journal".
bool IstJournalName(const std::string& name) {
  return name.size() > 1 + kEndung.size() && name.front() == '.' && name.ends_with(kEndung);
}

// A run of digits ending at `pos` (exclusive) in `name`: its start, or npos
// when there is none.
std::size_t ZiffernVor(const std::string& name, std::size_t pos) {
  const std::size_t ende = pos;
  while (pos > 0 && name[pos - 1] >= '0' && name[pos - 1] <= '9') --pos;
  return pos < ende ? pos : std::string::npos;
}

// The end ".<digits>-<digits>" + `endung` of a name, from the "." on; empty
// when it has none.
std::string ZaehlerEnde(const std::string& name, std::string_view endung) {
  if (name.size() < endung.size() + 5 || name.front() != '.' || !name.ends_with(endung)) return {};
  std::size_t pos = ZiffernVor(name, name.size() - endung.size());
  if (pos == std::string::npos || pos == 0 || name[pos - 1] != '-') return {};
  pos = ZiffernVor(name, pos - 1);
  if (pos == std::string::npos || pos < 2 || name[pos - 1] != '.') return {};
  return name.substr(pos - 1);
}

// A temporary file's name of a replacement: hidden, ending in
// ".<digits>-<digits>.tmp"; its end from the "." before the process id.
std::string TemporaeresEnde(const std::string& name) { return ZaehlerEnde(name, ".tmp"); }

// Whether the entry `name` of the file's folder is a name the file's
// journal can have: ".NAME.journal", or ".NAME.<user>-<counter>.journal".
bool IstJournalVon(const std::string& ziel, const std::string& name) {
  if (!IstJournalName(name)) return false;
  if (fs::path(JournalPfad(ziel)).filename() == name) return true;
  const std::string ende = ZaehlerEnde(name, kEndung);
  return !ende.empty() && fs::path(VersteckterName(ziel, ende)).filename() == name;
}

std::vector<std::string> Namen(const std::string& ordner) {
  std::vector<std::string> namen;
  std::error_code fehler;
  for (fs::directory_iterator it(ordner.empty() ? "." : ordner, fehler), ende; !fehler && it != ende; it.increment(fehler))
    namen.push_back(it->path().filename().string());
  std::sort(namen.begin(), namen.end());
  return namen;
}

std::string Liegenlassen(const std::string& pfad, const std::string& datei, const std::string& grund) {
  return "Die Sicherung " + Genannt(pfad) + (datei.empty() ? std::string() : " von " + Genannt(datei)) +
         " wird nicht angewandt und bleibt liegen: " + grund + ".";
}

// The journal at `pfad` of the file `ziel` (its state `datei`) applied,
// the results in `aus`, naming the file as `name` (the name the start was
// given, which may be another name of it).
void JournalBehandeln(const std::string& ziel, const struct stat& datei, const std::string& pfad,
                      const std::string& name, std::vector<Wiederherstellung>& aus) {
  const std::string dateiname = fs::path(ziel).filename().string();
  Journal j = JournalPruefen(pfad, &dateiname, &datei);
  const std::string unterbrochen = "Das Speichern von " + Genannt(name) + " wurde unterbrochen";
  switch (j.art) {
    case Journal::Art::fehlt:
    case Journal::Art::gehalten: return;
    case Journal::Art::misstraut: aus.push_back({ziel, true, Liegenlassen(pfad, ziel, j.grund)}); return;
    case Journal::Art::unlesbar:
      aus.push_back({ziel, false, unterbrochen + "; seine Sicherung " + Genannt(pfad) + " ist nicht lesbar."});
      return;
    case Journal::Art::unvollstaendig: JournalEntfernen(pfad, j); return;
    case Journal::Art::ganz: break;
  }
  // The file, held against other writers, and what it holds; a file larger
  // than either version cannot be one the write left, and is not read.
  bool schreibbar = true;
  Deskriptor fd(::open(ziel.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
  int nummer = errno;
  if (fd.Nummer() < 0 && (nummer == EACCES || nummer == EPERM || nummer == EROFS)) {
    schreibbar = false;
    fd = Deskriptor(::open(ziel.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    nummer = errno;
  }
  struct stat offen {};
  if (fd.Nummer() < 0 || ::fstat(fd.Nummer(), &offen) != 0 || offen.st_dev != datei.st_dev || offen.st_ino != datei.st_ino) {
    if (fd.Nummer() >= 0) nummer = ESTALE;
    aus.push_back({ziel, false,
                   unterbrochen + ", und die bisherige Fassung lässt sich nicht zurückschreiben: " + Genannt(ziel) + " " +
                       SchreibfehlerUrsache(nummer) + "; sie liegt in " + Genannt(pfad) + "."});
    return;
  }
  if (const int n = AlleinHalten(fd.Nummer()); n != 0) {
    aus.push_back({ziel, false, unterbrochen + "; " + Genannt(ziel) + " wird gerade von einem anderen Programm gespeichert."});
    return;
  }
  std::string bytes;
  Stand stand = Stand::anders;
  if (static_cast<std::uint64_t>(offen.st_size) <= std::max(j.alt.size(), j.neu.size())) {
    if (const int n = AllesLesen(fd.Nummer(), bytes); n != 0) {
      aus.push_back({ziel, false, unterbrochen + "; " + Genannt(ziel) + " ist nicht lesbar."});
      return;
    }
    stand = Vergleichen(bytes, j.alt, j.neu);
  }
  switch (stand) {
    case Stand::alt:
      aus.push_back({ziel, true,
                     unterbrochen + ", bevor sich die Datei änderte; sie ist unverändert." +
                         (Erledigen(pfad, j) ? std::string()
                                             : " Ihre Sicherung " + Genannt(pfad) +
                                                   " lässt sich nicht entfernen und wird nicht mehr angewandt.")});
      return;
    case Stand::anders:
      aus.push_back({ziel, true,
                     unterbrochen + "; die Datei wurde seither neu geschrieben und bleibt, wie sie ist. Ihre Sicherung " +
                         Genannt(pfad) +
                         (Erledigen(pfad, j) ? " wurde entfernt." : " lässt sich nicht entfernen und wird nicht angewandt.")});
      return;
    case Stand::zerrissen: break;
  }
  const int zurueck = schreibbar ? InhaltErsetzen(fd.Nummer(), j.alt) : EACCES;
  if (zurueck != 0) {
    aus.push_back({ziel, false,
                   unterbrochen + ", und die bisherige Fassung lässt sich nicht zurückschreiben: " + Genannt(ziel) + " " +
                       SchreibfehlerUrsache(zurueck) + "; sie liegt in " + Genannt(pfad) + "."});
    return;
  }
  aus.push_back({ziel, true,
                 unterbrochen + "; die bisherige Fassung wurde wiederhergestellt." +
                     (Erledigen(pfad, j) ? std::string()
                                         : " Ihre Sicherung " + Genannt(pfad) +
                                               " lässt sich nicht entfernen und wird nicht noch einmal angewandt.")});
}

// A temporary file at `pfad` that a replacement of the file `ziel` (state
// `datei`, null: none there) left: removed when it is one this user's or
// the file owner's writer left and no running writer holds it; else left,
// and named. True when it was removed.
bool RestBehandeln(const std::string& pfad, const std::string& ziel, const struct stat* datei,
                   std::vector<Wiederherstellung>& aus) {
  struct stat s {};
  if (::lstat(pfad.c_str(), &s) != 0) return false;
  const std::string grund = FremderEintrag(s, datei);
  if (grund.empty()) {
    Deskriptor fd(::open(pfad.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat offen {};
    if (fd.Nummer() < 0 || ::fstat(fd.Nummer(), &offen) != 0 || offen.st_ino != s.st_ino || offen.st_dev != s.st_dev ||
        !AlleinHaltenSofort(fd.Nummer()) || !NenntNoch(pfad, fd.Nummer()))
      return false;
    return ::unlink(pfad.c_str()) == 0;
  }
  aus.push_back({ziel, true,
                 "Die Datei " + Genannt(pfad) + " neben " + Genannt(ziel) + " wird nicht entfernt: " + grund + "."});
  return false;
}

// Everything of the file `ziel` in its folder (`namen`: the folder's
// entries): its journals applied, its temporary files removed, the results
// naming it as `name`; the names looked at into `gesehen`. True when a temporary file was removed (a
// journal's removal syncs its folder itself).
bool DateiBeheben(const std::string& ziel, const std::string& name, const std::vector<std::string>& namen,
                  std::vector<Wiederherstellung>& aus, std::set<std::string>* gesehen) {
  struct stat datei {};
  const bool da = ::lstat(ziel.c_str(), &datei) == 0 && S_ISREG(datei.st_mode);
  const fs::path ordner = fs::path(ziel).parent_path();
  bool geaendert = false;
  for (const std::string& eintrag : namen) {
    const std::string pfad = (ordner / eintrag).string();
    if (const std::string ende = TemporaeresEnde(eintrag); !ende.empty() && VersteckterName(ziel, ende) == pfad) {
      if (gesehen != nullptr) gesehen->insert(eintrag);
      geaendert = RestBehandeln(pfad, ziel, da ? &datei : nullptr, aus) || geaendert;
    } else if (da && IstJournalVon(ziel, eintrag)) {
      if (gesehen != nullptr) gesehen->insert(eintrag);
      JournalBehandeln(ziel, datei, pfad, name, aus);
    }
  }
  return geaendert;
}

// A journal-named entry of the folder that belongs to no file there: one
// of this user's own journals is removed (named when it was whole, its old
// bytes belonging to no file any more); anything else is left, and named
// unless it is no journal of this program at all.
bool VerwaistBehandeln(const std::string& pfad, std::vector<Wiederherstellung>& aus) {
  Journal j = JournalPruefen(pfad, nullptr, nullptr);
  switch (j.art) {
    case Journal::Art::fehlt:
    case Journal::Art::gehalten:
    case Journal::Art::unlesbar: return false;
    case Journal::Art::misstraut:
      if (j.grund != "sie ist keine Sicherung dieses Programms") aus.push_back({pfad, true, Liegenlassen(pfad, {}, j.grund)});
      return false;
    case Journal::Art::unvollstaendig: return JournalEntfernen(pfad, j) == 0;
    case Journal::Art::ganz: break;
  }
  if (JournalEntfernen(pfad, j) != 0) return false;
  aus.push_back({pfad, true, "Die Sicherung " + Genannt(pfad) + " gehört zu keiner Datei mehr und wurde entfernt."});
  return true;
}

}  // namespace

std::string JournalPfad(const std::string& ziel) { return VersteckterName(ziel, kEndung); }

Schreibjournal::~Schreibjournal() {
  if (fd_ >= 0) ::close(fd_);
}

int Schreibjournal::Anlegen(const std::string& ziel, int datei, const struct stat& alt, std::string_view vorher,
                            std::string_view neu) {
  const std::string dateiname = fs::path(ziel).filename().string();
  pfad_ = JournalPfad(ziel);
  Deskriptor journal;
  unsigned zaehler = 0;
  // The next name of this writer's own.
  const auto eigenerName = [&] {
    pfad_ = VersteckterName(ziel, "." + std::to_string(::geteuid()) + "-" + std::to_string(++zaehler) + std::string(kEndung));
  };
  for (int versuch = 0; versuch < 100 && journal.Nummer() < 0; ++versuch) {
    journal = Deskriptor(::open(pfad_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
    if (journal.Nummer() < 0) {
      if (errno != EEXIST) return errno;
      // Something lies there: a journal of this file the start would apply
      // stops the write; one that never became whole or no longer fits the
      // file goes; anything else, or what cannot go, is left, and the
      // journal takes a name of its own.
      const Journal da = JournalPruefen(pfad_, &dateiname, &alt);
      switch (da.art) {
        case Journal::Art::fehlt: continue;
        case Journal::Art::gehalten: return EBUSY;
        case Journal::Art::unlesbar: return EEXIST;
        case Journal::Art::misstraut: eigenerName(); continue;
        case Journal::Art::unvollstaendig:
          if (JournalEntfernen(pfad_, da) != 0) eigenerName();
          continue;
        case Journal::Art::ganz:
          if (Vergleichen(vorher, da.alt, da.neu) == Stand::zerrissen) return EEXIST;
          if (JournalEntfernen(pfad_, da) != 0) eigenerName();
          continue;
      }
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

  // The file's rights, then none to write for anyone but the journal's
  // owner (with an ACL, the mode's group bits are its mask).
  int nummer = RechteUebertragen(datei, journal.Nummer(), alt);
  if (nummer == 0 && ::fchmod(journal.Nummer(), alt.st_mode & 0755) != 0) nummer = errno;
  if (nummer == EPERM) nummer = EigeneRechte(datei, journal.Nummer(), alt);
  if (nummer != 0) return verworfen(nummer);
  const std::string kopf = Kopf(alt, dateiname, vorher, neu);
  nummer = AllesSchreiben(journal.Nummer(), kopf);
  if (nummer == 0) nummer = AllesSchreiben(journal.Nummer(), vorher);
  if (nummer == 0) nummer = AllesSchreiben(journal.Nummer(), neu);
  if (nummer == 0) nummer = AufDerPlatte(journal.Nummer(), kopf.size() + vorher.size() + neu.size());
  if (nummer != 0) return verworfen(nummer);
  // Recorded before the file changes, so that a start through another
  // name finds it from then on.
  geraet_ = static_cast<std::uint64_t>(alt.st_dev);
  inode_ = static_cast<std::uint64_t>(alt.st_ino);
  OffenEintragen(alt, pfad_, ziel);
  OrdnerSyncen(fs::path(pfad_).parent_path().string());
  SchrittNehmen();
  // Held on until it is removed.
  fd_ = journal.Abgeben();
  return 0;
}

int Schreibjournal::Entfernen() {
  if (fd_ < 0) return 0;
  const int nummer = ::unlink(pfad_.c_str()) == 0 ? 0 : errno;
  if (nummer == 0) {
    OrdnerSyncen(fs::path(pfad_).parent_path().string());
    OffenAustragen(geraet_, inode_, pfad_);
  }
  ::close(fd_);
  fd_ = -1;
  if (nummer == 0) SchrittNehmen();
  return nummer;
}

std::vector<Wiederherstellung> JournaleAnwenden(const std::string& ordner, const std::string& nur) {
  std::vector<Wiederherstellung> ergebnisse;
  const std::string basis = ordner.empty() ? std::string(".") : ordner;
  const std::vector<std::string> namen = Namen(basis);
  bool geaendert = false;

  if (!nur.empty()) {
    // The file under this name, and under every other name it has in the
    // folder: each name's own journals.
    struct stat datei {};
    const bool da = ::stat(nur.c_str(), &datei) == 0 && S_ISREG(datei.st_mode);
    const std::string nurName = fs::path(nur).filename().string();
    geaendert = DateiBeheben(nur, nur, namen, ergebnisse, nullptr);
    for (const std::string& name : namen) {
      struct stat s {};
      const std::string pfad = (fs::path(basis) / name).string();
      if (da && name != nurName && ::lstat(pfad.c_str(), &s) == 0 && S_ISREG(s.st_mode) && s.st_dev == datei.st_dev &&
          s.st_ino == datei.st_ino)
        geaendert = DateiBeheben(pfad, nur, namen, ergebnisse, nullptr) || geaendert;
    }
    if (geaendert) OrdnerSyncen(basis);
    // A journal of the file under another of its names, in another folder,
    // as this user's record names it: applied there, to that name, after
    // the same checks.
    std::string journal, anderer;
    if (da && OffenLesen(datei.st_dev, datei.st_ino, journal, anderer)) {
      struct stat s {}, o1 {}, o2 {};
      const std::string andererOrdner = fs::path(anderer).parent_path().string();
      const bool gleicherOrdner = ::stat(basis.c_str(), &o1) == 0 && ::stat(andererOrdner.c_str(), &o2) == 0 &&
                                  o1.st_dev == o2.st_dev && o1.st_ino == o2.st_ino;
      if (!gleicherOrdner && ::lstat(anderer.c_str(), &s) == 0 && S_ISREG(s.st_mode) && s.st_dev == datei.st_dev &&
          s.st_ino == datei.st_ino && fs::path(journal).parent_path() == fs::path(anderer).parent_path() &&
          IstJournalVon(anderer, fs::path(journal).filename().string())) {
        if (DateiBeheben(anderer, nur, Namen(andererOrdner), ergebnisse, nullptr)) OrdnerSyncen(andererOrdner);
      }
      // A record whose journal is gone, or whose file is another by now,
      // stands for nothing.
      struct stat j {};
      if (::lstat(journal.c_str(), &j) != 0 || ::lstat(anderer.c_str(), &s) != 0 || s.st_dev != datei.st_dev ||
          s.st_ino != datei.st_ino)
        OffenAustragen(datei.st_dev, datei.st_ino, journal);
    }
    return ergebnisse;
  }

  std::set<std::string> gesehen;
  for (const std::string& name : namen) {
    if (IstJournalName(name) || !TemporaeresEnde(name).empty()) continue;
    const std::string pfad = (fs::path(basis) / name).string();
    struct stat s {};
    if (::lstat(pfad.c_str(), &s) != 0 || !S_ISREG(s.st_mode)) continue;
    geaendert = DateiBeheben(pfad, pfad, namen, ergebnisse, &gesehen) || geaendert;
  }
  // What belongs to no file of the folder.
  for (const std::string& name : namen) {
    if (gesehen.count(name) != 0) continue;
    const std::string pfad = (fs::path(basis) / name).string();
    if (IstJournalName(name)) {
      geaendert = VerwaistBehandeln(pfad, ergebnisse) || geaendert;
    } else if (!TemporaeresEnde(name).empty()) {
      const std::string datei = (fs::path(basis) / name.substr(1, name.size() - 1 - TemporaeresEnde(name).size())).string();
      geaendert = RestBehandeln(pfad, datei, nullptr, ergebnisse) || geaendert;
    }
  }
  if (geaendert) OrdnerSyncen(basis);
  return ergebnisse;
}
