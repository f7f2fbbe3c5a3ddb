// The string grid.
//
// The texts are kept column first in one block, each column a stretch of it
// indexed by slot: a row keeps its slot from its insertion to its removal,
// and the row order is the list of slots (Tzellen::ordnung_). Inserting,
// removing and sorting rows rearrange that list of numbers; no text moves.
// A removed row's slot is emptied and taken by the next new row, so a grid
// holds no more slots than it once had rows. The block keeps room for more
// slots than are in use and grows twofold, so that a grid filled row by row
// allocates a few times in all rather than once per row and column.
//
// A lookup index maps each text of a column, folded to upper case, to the rows
// that hold it. It is built on the first ZeilenMit of the column and dropped
// by every change: each change of texts or row order goes through
// Tzellen::IndizesVerwerfen or the writing operator[], which clear the
// indexes.
//
// The loaders keep the row numbering of their source: row i is line i, whether
// it was filled or left empty. A data line with fewer items than the header is
// a format error; the loader stops there with the grid's dimensions already
// set, the rows before filled and the rest empty, and names source and line.
#include "engine/foundation/gitter.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <utility>

#include "engine/foundation/motorzustand.h"
#include "engine/foundation/sortierfolge.h"
#include "platform/cp1252.h"
#include "platform/dateilesen.h"
#include "platform/kollation.h"

namespace {

std::string Cp1252AusZahl(std::int64_t zahl) { return std::to_string(zahl); }

std::string FormatMeldung(const std::string& quelle, std::int32_t zeile, std::int32_t felder,
                          std::int32_t spalten) {
  const std::string wo = quelle.empty() ? "der Tabelle" : "in \"" + quelle + "\"";
  return "Formatfehler " + wo + ", Zeile " + Cp1252AusZahl(zeile) + ": " + Cp1252AusZahl(felder) +
         " Felder, erwartet werden " + Cp1252AusZahl(spalten) + ".";
}

// The file's bytes as Windows-1252 text: a byte-order mark selects UTF-8 or
// UTF-16 (little or big endian); without one the bytes are Windows-1252.
std::string DateiAlsCp1252(const std::string& bytes) {
  const auto b = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  if (bytes.size() >= 3 && b(0) == 0xEF && b(1) == 0xBB && b(2) == 0xBF) {
    return plattform::Utf8ZuCp1252(std::string_view(bytes).substr(3));
  }
  if (bytes.size() >= 2 && ((b(0) == 0xFF && b(1) == 0xFE) || (b(0) == 0xFE && b(1) == 0xFF))) {
    const bool klein = b(0) == 0xFF;
    std::u16string utf16;
    utf16.reserve(bytes.size() / 2);
    for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) {
      const unsigned erstes = b(i), zweites = b(i + 1);
      utf16 += static_cast<char16_t>(klein ? (zweites << 8 | erstes) : (erstes << 8 | zweites));
    }
    return plattform::Utf16ZuCp1252(utf16);
  }
  return bytes;
}

// Lines end at CR LF, LF or CR; a last line break adds no empty line.
std::vector<std::string> InZeilen(const std::string& text) {
  std::vector<std::string> zeilen;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t anfang = pos;
    while (pos < text.size() && text[pos] != '\r' && text[pos] != '\n') ++pos;
    zeilen.emplace_back(text, anfang, pos - anfang);
    if (pos < text.size() && text[pos] == '\r') ++pos;
    if (pos < text.size() && text[pos] == '\n') ++pos;
  }
  return zeilen;
}

bool IstDatum(const std::string& text) {
  if (text.size() != 10 || text[2] != '.' || text[5] != '.') return false;
  const auto zweistellig = [&](std::size_t i) {
    if (text[i] < '0' || text[i] > '9' || text[i + 1] < '0' || text[i + 1] > '9') return -1;
    return (text[i] - '0') * 10 + (text[i + 1] - '0');
  };
  const int tag = zweistellig(0), monat = zweistellig(3);
  return tag >= 1 && tag <= 31 && monat >= 1 && monat <= 12;
}

// The working lists of one grid sort, kept from sort to sort so that a sort
// allocates nothing once they have grown to the grids sorted. Each thread
// has its own; a sort starts nothing that sorts again while it runs.
struct Sortierpuffer {
  // The rows' sort texts, in row order, and for a sort by several columns the
  // keys they view, one after the other, with where each row's key ends.
  std::vector<std::string_view> texte;
  std::string schluessel;
  std::vector<std::size_t> enden;
  // Per row: its hint, its sort number, and its item of the sort.
  std::vector<std::uint32_t> zeilenhinweise;
  std::vector<std::uint32_t> nummern;
  std::vector<Sortierplatz> plaetze;
  // The slots in their new order.
  std::vector<std::int32_t> ordnung;

  // Lists grown past this many rows are given back after the sort.
  static constexpr std::size_t kZeilenBehalten = 4096;
  void Begrenzen() {
    if (plaetze.capacity() > kZeilenBehalten || schluessel.capacity() > 64 * kZeilenBehalten) *this = Sortierpuffer{};
  }
};

Sortierpuffer& SortierpufferDesThreads() {
  thread_local Sortierpuffer puffer;
  return puffer;
}

// Eight and four bytes of a text as one word.
std::uint64_t Wort8(const char* p) {
  std::uint64_t w;
  std::memcpy(&w, p, sizeof w);
  return w;
}
std::uint64_t Wort4(const char* p) {
  std::uint32_t w;
  std::memcpy(&w, p, sizeof w);
  return std::uint64_t{w};
}

// Two texts equal byte for byte, compared a word at a time: the texts
// compared are mostly short, and a library call per comparison costs more
// than the comparison itself. The last word of a text of eight bytes or more
// overlaps the word before.
bool GleicheBytes(std::string_view a, std::string_view b) {
  const std::size_t n = a.size();
  if (n != b.size()) return false;
  const char* p = a.data();
  const char* q = b.data();
  if (n >= 8) {
    for (std::size_t i = 0; i + 8 < n; i += 8) {
      if (Wort8(p + i) != Wort8(q + i)) return false;
    }
    return Wort8(p + n - 8) == Wort8(q + n - 8);
  }
  if (n >= 4) return Wort4(p) == Wort4(q) && Wort4(p + n - 4) == Wort4(q + n - 4);
  for (std::size_t i = 0; i < n; ++i) {
    if (p[i] != q[i]) return false;
  }
  return true;
}

// A hash of a text read eight bytes at a time, each word and-ed with
// `maske` first: the texts hashed are mostly short. The last word (or a
// text's only one) overlaps the word before, and texts of fewer than four
// bytes give their first, middle and last byte. The length goes in first.
std::uint64_t WortStreuwert(std::string_view text, std::uint64_t maske) {
  constexpr std::uint64_t kFaktor = 0x9E3779B97F4A7C15ULL;
  std::uint64_t h = text.size() * kFaktor;
  const auto mischen = [&h, maske](std::uint64_t wort) {
    h = (h ^ (wort & maske)) * kFaktor;
    h ^= h >> 29;
  };
  const char* p = text.data();
  std::size_t rest = text.size();
  for (; rest > 8; rest -= 8, p += 8) mischen(Wort8(p));
  if (rest == 8) {
    mischen(Wort8(p));
  } else if (rest >= 4) {
    mischen(Wort4(p) | Wort4(p + rest - 4) << 32);
  } else if (rest > 0) {
    const auto byte = [](char c) { return std::uint64_t{static_cast<unsigned char>(c)}; };
    mischen(byte(p[0]) | byte(p[rest / 2]) << 8 | byte(p[rest - 1]) << 16);
  }
  // The top bits select a cell of the sort numbers' table; a last
  // multiplication spreads every byte into them.
  return h * kFaktor;
}

// The hash of a text for the sort numbers' table: every byte counts.
std::uint64_t TextStreuwert(std::string_view text) { return WortStreuwert(text, ~std::uint64_t{0}); }

// Folding a text's case (plattform::GrossZeichen) changes nothing but the
// bit 0x20 of a letter, so texts equal without regard to case are equal
// with that bit cleared in every byte, and hash alike.
constexpr std::uint64_t kOhneFallMaske = 0xDFDFDFDFDFDFDFDFULL;

// The hash of a text without regard to case.
std::uint64_t FallStreuwert(std::string_view text) { return WortStreuwert(text, kOhneFallMaske); }

// Texts equal without regard to case. Keys looked up mostly match a text of
// the column byte for byte, which one comparison settles; only the rest is
// compared letter by letter.
bool FallGleich(std::string_view a, std::string_view b) { return GleicheBytes(a, b) || plattform::GleichOhneFall(a, b); }

}  // namespace

// The groups of a column's texts equal without regard to case, found through
// an open-addressing table: each group's hash, its text (that of its first
// row) and its rows lie in a few flat lists, so that a lookup reads a table
// cell, a group and the bytes of one text, without a division for a bucket
// and without following nodes.
class TSpaltenindex {
 public:
  // Indexes rows 1 .. texte.size()-1.
  explicit TSpaltenindex(TgitterSpalte<const std::string> texte) {
    const std::size_t n = texte.size();
    // Room for every row as a group of its own, the table at most half full.
    tabelle_.Einrichten(4, n);
    // Each row joins the group of its text, which the first row of a new
    // text founds.
    std::vector<std::uint32_t> gruppeJeZeile(n, TStreutabelle::kFrei);
    for (std::size_t z = 1; z < n; ++z) {
      const std::string& text = texte[static_cast<std::ptrdiff_t>(z)];
      const std::uint64_t streuwert = FallStreuwert(text);
      const std::size_t zelle = ZelleSuchen(streuwert, text);
      if (tabelle_[zelle] == TStreutabelle::kFrei) {
        tabelle_.Setzen(zelle, static_cast<std::uint32_t>(gruppen_.size()));
        gruppen_.push_back({streuwert, texte_.size(), text.size(), 0, 0});
        texte_ += text;
      }
      gruppeJeZeile[z] = tabelle_[zelle];
      ++gruppen_[tabelle_[zelle]].anzahl;
    }
    // The rows of each group one after the other, in row order.
    std::uint32_t anfang = 0;
    for (Gruppe& gruppe : gruppen_) {
      gruppe.zeilenAnfang = anfang;
      anfang += gruppe.anzahl;
      gruppe.anzahl = 0;
    }
    zeilen_.resize(anfang);
    for (std::size_t z = 1; z < n; ++z) {
      Gruppe& gruppe = gruppen_[gruppeJeZeile[z]];
      zeilen_[gruppe.zeilenAnfang + gruppe.anzahl++] = static_cast<std::int32_t>(z);
    }
  }

  std::span<const std::int32_t> Zeilen(std::string_view schluessel) const {
    const std::uint32_t platz = tabelle_[ZelleSuchen(FallStreuwert(schluessel), schluessel)];
    if (platz == TStreutabelle::kFrei) return {};
    const Gruppe& gruppe = gruppen_[platz];
    return std::span<const std::int32_t>(zeilen_).subspan(gruppe.zeilenAnfang, gruppe.anzahl);
  }

 private:
  // Two groups to a cache line: a lookup reads the group of each cell it
  // walks. Row numbers are those of a grid, so they fit 32 bits.
  struct Gruppe {
    std::uint64_t streuwert;
    // The group's text in texte_.
    std::size_t textAnfang;
    std::size_t textLaenge;
    // The group's rows in zeilen_.
    std::uint32_t zeilenAnfang;
    std::uint32_t anzahl;
  };
  // The cell of the group of `text` (hash `streuwert`), or the free cell
  // where it would be entered.
  std::size_t ZelleSuchen(std::uint64_t streuwert, std::string_view text) const {
    return tabelle_.Suchen(streuwert, [&](std::uint32_t platz) {
      const Gruppe& gruppe = gruppen_[platz];
      return gruppe.streuwert == streuwert && FallGleich(Text(gruppe), text);
    });
  }
  std::string_view Text(const Gruppe& gruppe) const {
    return std::string_view(texte_).substr(gruppe.textAnfang, gruppe.textLaenge);
  }

  // The groups by hash.
  TStreutabelle tabelle_;
  std::vector<Gruppe> gruppen_;
  // The groups' texts, one after the other.
  std::string texte_;
  // The rows of all groups, group after group.
  std::vector<std::int32_t> zeilen_;
};

EGitterFormat::EGitterFormat(std::string quelle, std::int32_t zeile, std::int32_t felder, std::int32_t spalten)
    : std::runtime_error(FormatMeldung(quelle, zeile, felder, spalten)), quelle_(std::move(quelle)), zeile_(zeile) {}

EGitterDatei::EGitterDatei(const std::string& dateiname)
    : std::runtime_error("Die Datei \"" + dateiname + "\" kann nicht gelesen werden.") {}

void TSortiernummern::Nummern(std::span<const std::string_view> texte, std::span<std::uint32_t> hinweise,
                              std::span<std::uint32_t> nummern) {
  if (eintraege_.size() > kTexteMax) {
    eintraege_.clear();
    schluessel_.clear();
    tabelle_.Leeren();
    folge_.clear();
  }
  // Each text's place: the hint when it names the text, else the lookup;
  // texts not known yet get the next places. The numbers read here hold
  // unless new texts come in.
  const std::size_t bekannt = eintraege_.size();
  for (std::size_t i = 0; i < texte.size(); ++i) {
    const std::uint32_t hinweis = hinweise[i];
    if (!(hinweis < eintraege_.size() && GleicheBytes(eintraege_[hinweis].text, texte[i]))) hinweise[i] = Platz(texte[i]);
    nummern[i] = eintraege_[hinweise[i]].nummer;
  }
  // New texts join the key order, and all entries are numbered afresh.
  if (eintraege_.size() > bekannt) {
    const auto vor = [&](std::uint32_t a, std::uint32_t b) { return schluessel_[a] < schluessel_[b]; };
    std::vector<std::uint32_t> neu(eintraege_.size() - bekannt);
    for (std::size_t k = 0; k < neu.size(); ++k) neu[k] = static_cast<std::uint32_t>(bekannt + k);
    std::sort(neu.begin(), neu.end(), vor);
    std::vector<std::uint32_t> folge;
    folge.reserve(eintraege_.size());
    std::merge(folge_.begin(), folge_.end(), neu.begin(), neu.end(), std::back_inserter(folge), vor);
    folge_ = std::move(folge);
    std::uint32_t nummer = 0;
    for (std::size_t k = 0; k < folge_.size(); ++k) {
      if (k > 0 && schluessel_[folge_[k]] != schluessel_[folge_[k - 1]]) ++nummer;
      eintraege_[folge_[k]].nummer = nummer;
    }
    for (std::size_t i = 0; i < texte.size(); ++i) nummern[i] = eintraege_[hinweise[i]].nummer;
  }
}

std::uint32_t TSortiernummern::Platz(std::string_view text) {
  const std::uint64_t streuwert = TextStreuwert(text);
  std::size_t zelle = 0;
  if (!tabelle_.leer()) {
    zelle = tabelle_.Suchen(streuwert, [&](std::uint32_t platz) {
      const Eintrag& eintrag = eintraege_[platz];
      return eintrag.streuwert == streuwert && GleicheBytes(eintrag.text, text);
    });
    if (tabelle_[zelle] != TStreutabelle::kFrei) return tabelle_[zelle];
  }
  // A new text: the table keeps at least half of its cells free.
  const auto platz = static_cast<std::uint32_t>(eintraege_.size());
  eintraege_.push_back({std::string(text), streuwert, 0});
  schluessel_.push_back(plattform::KollationsSchluessel(text, true));
  if (2 * eintraege_.size() > tabelle_.size()) {
    TabelleVergroessern();
  } else {
    tabelle_.Setzen(zelle, platz);
  }
  return platz;
}

void TSortiernummern::TabelleVergroessern() {
  tabelle_.Einrichten(8, eintraege_.size());
  for (std::size_t platz = 0; platz < eintraege_.size(); ++platz) {
    tabelle_.Eintragen(eintraege_[platz].streuwert, static_cast<std::uint32_t>(platz));
  }
}

void Tzellen::IndizesVerwerfen() { indizes_.clear(); }

std::int32_t Tzellen::NeuerPlatz() {
  if (!frei_.empty()) {
    const std::int32_t platz = frei_.back();
    frei_.pop_back();
    return platz;
  }
  if (plaetze_ == kapazitaet_) Einrichten(spaltenzahl_, std::max(plaetze_ + 1, kErsterRaum));
  return static_cast<std::int32_t>(plaetze_++);
}

void Tzellen::PlatzFreigeben(std::int32_t platz) {
  for (std::size_t s = 0; s < spaltenzahl_; ++s) Platztext(s, static_cast<std::size_t>(platz)).clear();
  // The list of free slots starts with room for several, not for one.
  if (frei_.empty() && frei_.capacity() == 0) frei_.reserve(kErsterRaum / 4);
  frei_.push_back(platz);
}

void Tzellen::Einrichten(std::size_t spalten, std::size_t plaetze) {
  if (plaetze <= kapazitaet_) {
    // Same room: columns are added or dropped at the end of the block.
    texte_.resize(spalten * kapazitaet_);
    spaltenzahl_ = spalten;
    return;
  }
  // Each column's texts in use move into the new block, the rest is empty.
  const std::size_t raum = std::max(plaetze, 2 * kapazitaet_);
  std::vector<std::string> neu;
  neu.reserve(spalten * raum);
  for (std::size_t s = 0; s < spalten; ++s) {
    if (s < spaltenzahl_) {
      const auto anfang = texte_.begin() + static_cast<std::ptrdiff_t>(s * kapazitaet_);
      neu.insert(neu.end(), std::make_move_iterator(anfang),
                 std::make_move_iterator(anfang + static_cast<std::ptrdiff_t>(plaetze_)));
    }
    neu.resize((s + 1) * raum);
  }
  texte_ = std::move(neu);
  spaltenzahl_ = spalten;
  kapazitaet_ = raum;
}

void Tgitter::Size(std::int32_t neueSpalten, std::int32_t neueZeilen) {
  if (neueSpalten < 0) neueSpalten = 0;
  if (neueZeilen < 0) neueZeilen = 0;
  cells.IndizesVerwerfen();
  auto& ordnung = cells.ordnung_;
  // Rows beyond the new count give up their slots; new rows take empty ones.
  while (static_cast<std::int32_t>(ordnung.size()) > neueZeilen) {
    cells.PlatzFreigeben(ordnung.back());
    ordnung.pop_back();
  }
  // New rows take free slots first; the slots still missing are added to all
  // columns at once, and new columns are empty in every slot.
  auto fehlend = static_cast<std::size_t>(neueZeilen) - std::min(ordnung.size(), static_cast<std::size_t>(neueZeilen));
  // Room for the new rows, growing by at least half so that rows added one
  // at a time do not move the list each time.
  if (ordnung.capacity() < static_cast<std::size_t>(neueZeilen)) {
    ordnung.reserve(std::max(static_cast<std::size_t>(neueZeilen), ordnung.capacity() + ordnung.capacity() / 2));
  }
  for (; fehlend > 0 && !cells.frei_.empty(); --fehlend) ordnung.push_back(cells.NeuerPlatz());
  cells.Einrichten(static_cast<std::size_t>(neueSpalten), cells.plaetze_ + fehlend);
  for (std::size_t i = 0; i < fehlend; ++i) ordnung.push_back(static_cast<std::int32_t>(cells.plaetze_ + i));
  cells.plaetze_ += fehlend;
  spalten = neueSpalten;
  zeilen = neueZeilen;
}

void Tgitter::AddRow() {
  // As Size(spalten, zeilen + 1), without walking the columns that stay. The
  // row list starts with the room of the texts' block.
  cells.IndizesVerwerfen();
  auto& ordnung = cells.ordnung_;
  if (ordnung.size() == ordnung.capacity()) {
    ordnung.reserve(std::max(Tzellen::kErsterRaum, ordnung.capacity() + ordnung.capacity() / 2));
  }
  ordnung.push_back(cells.NeuerPlatz());
  ++zeilen;
}

void Tgitter::Clear() {
  cells.IndizesVerwerfen();
  for (auto& text : cells.texte_) text.clear();
}

void Tgitter::InsertRow(std::int32_t zeile) { InsertRows(zeile, 1); }

void Tgitter::InsertRows(std::int32_t zeile, std::int32_t anzahl) {
  if (anzahl <= 0) return;
  // A negative index counts as 0 before the append test, so that a grid
  // without rows appends instead of copying a row it does not have.
  if (zeile < 0) zeile = 0;
  // Past the last row every single insertion appends an empty row, and so
  // do the later ones, which copy an empty row.
  const bool anhaengen = zeile >= zeilen;
  LeereZeilenEinfuegen(zeile, anzahl);
  if (anhaengen) return;
  // Each new row becomes a copy of the row at the index, which moved down
  // past them.
  cells.IndizesVerwerfen();
  const auto& ordnung = cells.ordnung_;
  const auto vorlage = static_cast<std::size_t>(ordnung[static_cast<std::size_t>(zeile + anzahl)]);
  for (std::int32_t i = 0; i < anzahl; ++i) {
    const auto platz = static_cast<std::size_t>(ordnung[static_cast<std::size_t>(zeile + i)]);
    for (std::size_t s = 0; s < cells.spaltenzahl_; ++s) cells.Platztext(s, platz) = cells.Platztext(s, vorlage);
  }
}

void Tgitter::LeereZeilenEinfuegen(std::int32_t zeile, std::int32_t anzahl) {
  if (anzahl <= 0) return;
  if (zeile < 0) zeile = 0;
  if (zeile >= zeilen) {
    Size(spalten, zeilen + anzahl);
    return;
  }
  // A slot taken from the free ones was emptied when it was freed; a new
  // slot starts empty.
  // The new rows' places open in the list of slots first and get their
  // slots there, without a list of their own.
  cells.IndizesVerwerfen();
  auto& ordnung = cells.ordnung_;
  ordnung.insert(ordnung.begin() + zeile, static_cast<std::size_t>(anzahl), 0);
  for (std::int32_t i = 0; i < anzahl; ++i) ordnung[static_cast<std::size_t>(zeile + i)] = cells.NeuerPlatz();
  zeilen += anzahl;
}

void Tgitter::RemoveRow(std::int32_t zeile) {
  if (zeile < 0 || zeile >= zeilen) return;
  cells.IndizesVerwerfen();
  cells.PlatzFreigeben(cells.ordnung_[static_cast<std::size_t>(zeile)]);
  cells.ordnung_.erase(cells.ordnung_.begin() + zeile);
  --zeilen;
}

void Tgitter::RemoveRows(const std::vector<bool>& entfernen) {
  auto& ordnung = cells.ordnung_;
  const auto markiert = [&](std::size_t z) { return z < entfernen.size() && entfernen[z]; };
  std::size_t z = 0;
  while (z < ordnung.size() && !markiert(z)) ++z;
  if (z == ordnung.size()) return;
  // The kept rows close up in the list of slots.
  cells.IndizesVerwerfen();
  std::size_t ziel = z;
  for (; z < ordnung.size(); ++z) {
    if (markiert(z)) {
      cells.PlatzFreigeben(ordnung[z]);
    } else {
      ordnung[ziel++] = ordnung[z];
    }
  }
  ordnung.resize(ziel);
  zeilen = static_cast<std::int32_t>(ziel);
}

void Tgitter::NachSchluesselnSortieren(std::span<const std::string_view> texte, std::vector<std::uint32_t>& hinweise,
                                       bool aufsteigend) {
  // The rows compare by the sort numbers of their texts, whose order is the
  // order of the texts' collation keys. The hints are kept by slot, so that
  // a row keeps its hint wherever it moves.
  auto& ordnung = cells.ordnung_;
  const std::size_t n = ordnung.size();
  Sortierpuffer& puffer = SortierpufferDesThreads();
  // The hints have room for every slot the block has, so that a grid sorted
  // again as it grows does not move them each time.
  if (hinweise.size() < cells.plaetze_) {
    hinweise.reserve(cells.kapazitaet_);
    hinweise.resize(cells.plaetze_, TSortiernummern::kKeinHinweis);
  }
  puffer.zeilenhinweise.resize(n);
  puffer.nummern.resize(n);
  puffer.plaetze.resize(n);
  for (std::size_t z = 0; z < n; ++z) puffer.zeilenhinweise[z] = hinweise[static_cast<std::size_t>(ordnung[z])];
  Motorzustand().sortiernummern.Nummern(texte, puffer.zeilenhinweise, puffer.nummern);
  for (std::size_t z = 0; z < n; ++z) {
    hinweise[static_cast<std::size_t>(ordnung[z])] = puffer.zeilenhinweise[z];
    puffer.plaetze[z] = {puffer.nummern[z], static_cast<std::int32_t>(z)};
  }
  SortierfolgeBilden(puffer.plaetze);

  // Ascending, new row j is old row plaetze[j].index; descending, the same
  // order from the bottom up. Only the slot numbers move.
  const auto& plaetze = puffer.plaetze;
  bool unbewegt = aufsteigend;
  for (std::size_t j = 0; j < n && unbewegt; ++j) unbewegt = plaetze[j].index == static_cast<std::int32_t>(j);
  if (!unbewegt) {
    auto& neu = puffer.ordnung;
    neu.resize(n);
    for (std::size_t j = 0; j < n; ++j) {
      neu[aufsteigend ? j : n - 1 - j] = ordnung[static_cast<std::size_t>(plaetze[j].index)];
    }
    cells.IndizesVerwerfen();
    std::copy(neu.begin(), neu.end(), ordnung.begin());
  }
  puffer.Begrenzen();
}

void Tgitter::SortByColumn(std::int32_t spalte, bool aufsteigend) {
  if (zeilen < 2 || spalten < 1) return;
  if (spalte > spalten - 1) spalte = spalten - 1;
  if (spalte < 0) spalte = 0;
  const auto s = static_cast<std::size_t>(spalte);
  auto& texte = SortierpufferDesThreads().texte;
  texte.resize(static_cast<std::size_t>(zeilen));
  for (std::int32_t z = 0; z < zeilen; ++z) texte[static_cast<std::size_t>(z)] = cells.Text(s, z);
  auto& hinweise = cells.spaltenhinweise_;
  if (hinweise.size() <= s) hinweise.resize(s + 1);
  NachSchluesselnSortieren(texte, hinweise[s], aufsteigend);
}

void Tgitter::SortByColumns(const Tintarray& spaltenliste, bool aufsteigend) {
  if (zeilen < 2 || spalten < 1) return;
  // The keys of all rows one after the other in one text, and where each
  // row's key ends.
  Sortierpuffer& puffer = SortierpufferDesThreads();
  std::string& alle = puffer.schluessel;
  auto& enden = puffer.enden;
  alle.clear();
  enden.resize(static_cast<std::size_t>(zeilen));
  for (std::int32_t z = 0; z < zeilen; ++z) {
    for (std::int32_t spalte : spaltenliste) {
      if (spalte < 0 || spalte >= spalten) continue;
      const std::string& text = cells.Text(static_cast<std::size_t>(spalte), z);
      // A date enters the key as year, month, day so that dates sort by time.
      if (IstDatum(text)) {
        const std::string_view datum = text;
        alle.append(datum.substr(6, 4)).append(1, '.').append(datum.substr(3, 2)).append(1, '.');
        alle.append(datum.substr(0, 2));
      } else {
        alle += text;
      }
    }
    enden[static_cast<std::size_t>(z)] = alle.size();
  }
  auto& texte = puffer.texte;
  texte.resize(enden.size());
  std::size_t anfang = 0;
  for (std::size_t z = 0; z < texte.size(); ++z) {
    texte[z] = std::string_view(alle).substr(anfang, enden[z] - anfang);
    anfang = enden[z];
  }
  NachSchluesselnSortieren(texte, cells.zeilenschluesselhinweise_, aufsteigend);
}

template <typename Zeile>
void Tgitter::ZeilenLaden(std::span<const Zeile> quellzeilen, std::string_view quelle, bool ausDatei) {
  const auto n = static_cast<std::int32_t>(quellzeilen.size());
  // No lines, or (constant arrays only) a line 1 of exactly ";": unchanged.
  if (n == 0) return;
  if (!ausDatei && n > 1 && std::string_view(quellzeilen[1]) == ";") return;

  // Line 0 names the columns; one row per line, all but row 0 empty.
  const Ttextfeld kopf = KommaTextRohTeilen(quellzeilen[0]);
  cells = Tzellen{};
  Size(static_cast<std::int32_t>(kopf.size()), n);
  for (std::size_t s = 0; s < kopf.size(); ++s) cells.Text(s, 0) = kopf[s];

  // A single column holds only its name.
  if (spalten == 1) return;

  // Every other line fills its row; ";" lines (and, from files, blank
  // lines) stay empty.
  Ttextfeld felder;
  for (std::int32_t i = 1; i < n; ++i) {
    const std::string_view zeile = quellzeilen[static_cast<std::size_t>(i)];
    if (!zeile.empty() && zeile[0] == ';') continue;
    if (ausDatei) {
      if (IstLeer(zeile)) continue;
      KommaTextRohTeilen(zeile, felder);
    } else {
      KommaTextRohTeilen(Getrimmt(zeile), felder);
    }
    if (static_cast<std::int32_t>(felder.size()) < spalten) {
      throw EGitterFormat(std::string(quelle), i + 1, static_cast<std::int32_t>(felder.size()), spalten);
    }
    for (std::size_t s = 0; s < static_cast<std::size_t>(spalten); ++s) {
      cells.Text(s, i) = std::move(felder[s]);
    }
  }
}

void Tgitter::LoadFromConst(std::span<const std::string_view> quellzeilen, std::string_view quelle) {
  ZeilenLaden(quellzeilen, quelle, false);
}

void Tgitter::LoadFromConst(std::span<const std::string> quellzeilen, std::string_view quelle) {
  ZeilenLaden(quellzeilen, quelle, false);
}

void Tgitter::LoadFromConst(std::initializer_list<std::string_view> quellzeilen, std::string_view quelle) {
  ZeilenLaden(std::span<const std::string_view>(quellzeilen.begin(), quellzeilen.size()), quelle, false);
}

void Tgitter::LoadFromGitter(const Tgitter& quelle) {
  if (&quelle == this) return;
  // Same texts, so the other grid's indexes hold for this one too.
  cells = quelle.cells;
  spalten = quelle.spalten;
  zeilen = quelle.zeilen;
}

std::span<const std::int32_t> Tgitter::ZeilenMit(std::int32_t spalte, std::string_view schluessel) const {
  if (spalte < 0 || spalte >= spalten) return {};
  auto& indizes = cells.indizes_;
  if (indizes.size() != static_cast<std::size_t>(spalten)) indizes.resize(static_cast<std::size_t>(spalten));
  auto& index = indizes[static_cast<std::size_t>(spalte)];
  if (!index) index = std::make_shared<const TSpaltenindex>(cells[spalte]);
  return index->Zeilen(schluessel);
}

void Tgitter::LoadFromFile(const std::string& dateiname) {
  // Only a regular file is read, opened without waiting: a folder or a pipe
  // in the file's place cannot be read and never blocks.
  std::string bytes;
  if (!plattform::RegulaereDateiLesen(dateiname, bytes)) throw EGitterDatei(dateiname);
  const std::vector<std::string> zeilenDerDatei = InZeilen(DateiAlsCp1252(bytes));
  ZeilenLaden(std::span<const std::string>(zeilenDerDatei), dateiname, true);
}

void GitterZeileAusserhalb(std::ptrdiff_t zeile, std::size_t anzahl) {
  throw std::out_of_range("Gitter: Zeile " + std::to_string(zeile) + " ausserhalb von 0.." +
                          std::to_string(static_cast<std::ptrdiff_t>(anzahl) - 1));
}

void GitterSpalteAusserhalb(std::ptrdiff_t spalte, std::size_t anzahl) {
  throw std::out_of_range("Gitter: Spalte " + std::to_string(spalte) + " ausserhalb von 0.." +
                          std::to_string(static_cast<std::ptrdiff_t>(anzahl) - 1));
}
