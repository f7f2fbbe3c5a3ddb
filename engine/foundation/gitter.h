// The string grid: the one table type of the system. Every price list, rule
// table, result list, query result and factor table is a grid of texts
// (Windows-1252), addressed column first as cells[column][row], rows and
// columns counted from 0. Row 0 of a loaded grid holds the column names.
//
// Loading from CSV lines follows the comma-text rules (KommaTextRohTeilen in
// textwerkzeuge.h): items are separated by commas and blanks, a value holding a
// blank or a comma stands in double quotes. A line beginning ";" stays an
// empty row; row i is always line i of the source.
//
// Lookups by key (ZeilenMit) use an index per column that the grid builds on
// the first lookup and drops on every change, so that a table that is read
// many times is searched once.
//
// The texts of a row stay in one slot of each column for as long as the row
// exists; the order of the rows is a list of slot numbers. Inserting,
// removing and sorting rows rearranges that list and moves no text.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/foundation/streutabelle.h"
#include "engine/foundation/textwerkzeuge.h"

// A data line with fewer items than the header has columns (or, in a constant
// array, a blank data line). what() names the source and the line.
class EGitterFormat : public std::runtime_error {
 public:
  EGitterFormat(std::string quelle, std::int32_t zeile, std::int32_t felder, std::int32_t spalten);
  // The file name, or the name the caller gave a constant array (may be empty).
  const std::string& quelle() const { return quelle_; }
  // The line, counted from 1 (line 1 is the header line).
  std::int32_t zeile() const { return zeile_; }

 private:
  std::string quelle_;
  std::int32_t zeile_;
};

// A file that cannot be opened or read. what() names the file.
class EGitterDatei : public std::runtime_error {
 public:
  explicit EGitterDatei(const std::string& dateiname);
};

// Throw std::out_of_range for a row or column outside 0..anzahl-1; kept out
// of line so that cell access stays small enough to inline.
[[noreturn]] void GitterZeileAusserhalb(std::ptrdiff_t zeile, std::size_t anzahl);
[[noreturn]] void GitterSpalteAusserhalb(std::ptrdiff_t spalte, std::size_t anzahl);

// One column of a grid: a fixed number of texts (the grid's rowcount), in
// row order. Texts can be read and written; the column cannot change its
// length. Indexing outside the column throws std::out_of_range. Valid until
// the grid's rows or columns change.
template <typename Text>
class TgitterSpalte {
 public:
  // `texte` by slot, `ordnung` the slot of each of the `anzahl` rows.
  TgitterSpalte(Text* texte, const std::int32_t* ordnung, std::size_t anzahl)
      : texte_(texte), ordnung_(ordnung), anzahl_(anzahl) {}
  Text& operator[](std::ptrdiff_t zeile) const {
    if (zeile < 0 || static_cast<std::size_t>(zeile) >= anzahl_) [[unlikely]]
      GitterZeileAusserhalb(zeile, anzahl_);
    return texte_[ordnung_[zeile]];
  }
  std::size_t size() const { return anzahl_; }

  // The texts from row 0 on.
  class iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::remove_const_t<Text>;
    using difference_type = std::ptrdiff_t;
    using pointer = Text*;
    using reference = Text&;
    iterator() = default;
    iterator(Text* texte, const std::int32_t* ordnung) : texte_(texte), ordnung_(ordnung) {}
    Text& operator*() const { return texte_[*ordnung_]; }
    Text* operator->() const { return &texte_[*ordnung_]; }
    iterator& operator++() {
      ++ordnung_;
      return *this;
    }
    iterator operator++(int) {
      iterator vorher = *this;
      ++ordnung_;
      return vorher;
    }
    bool operator==(const iterator& andere) const { return ordnung_ == andere.ordnung_; }

   private:
    Text* texte_ = nullptr;
    const std::int32_t* ordnung_ = nullptr;
  };
  iterator begin() const { return {texte_, ordnung_}; }
  iterator end() const { return {texte_, ordnung_ + anzahl_}; }

 private:
  Text* texte_;
  const std::int32_t* ordnung_;
  std::size_t anzahl_;
};

// The rows of one column grouped by their text without regard to case
// (gitter.cpp); built by Tgitter::ZeilenMit.
class TSpaltenindex;

// The sort numbers of the texts that grids are sorted by: each text's
// collation key (plattform::KollationsSchluessel with regard to case) is
// computed once, and every text known gets a number that places its key among
// all keys known: two texts' numbers compare as their keys do, and equal keys
// have equal numbers. The engine state keeps one store (motorzustand.h), so a
// grid sorted again and again compares numbers instead of texts.
//
// Each text known has a place in the store. A caller may keep a text's place
// beside the text as a hint: a call given the right hint finds the text
// without looking it up. A hint is checked against the text it comes with,
// so one that is stale (the text changed, another store gave it, or the store
// forgot its texts since) only costs the lookup it would have saved.
class TSortiernummern {
 public:
  // The texts known at most; a call that finds more known forgets them all
  // first, before it takes any number.
  static constexpr std::size_t kTexteMax = 20000;
  // A hint that names no place.
  static constexpr std::uint32_t kKeinHinweis = 0xFFFFFFFFu;

  // `nummern` gets the number of each text, in the order of `texte`. Texts
  // not known yet are added first, all at once (the numbers of the others
  // may change with that, never their order). Each text comes with a hint
  // (`hinweise` as long as `texte`, and `nummern` too; kKeinHinweis where
  // none is known): a hint is used when it is the text's place, and every
  // hint is the text's place afterwards.
  void Nummern(std::span<const std::string_view> texte, std::span<std::uint32_t> hinweise,
               std::span<std::uint32_t> nummern);

  // The number of texts known.
  std::size_t size() const { return eintraege_.size(); }

 private:
  // What a lookup and a hint check read, in 48 bytes; the collation keys,
  // read only when new texts join, stand apart in schluessel_.
  struct Eintrag {
    std::string text;
    // The text's hash (TextStreuwert in gitter.cpp).
    std::uint64_t streuwert = 0;
    std::uint32_t nummer = 0;
  };
  // The place of `text`, which is added when it is not known yet.
  std::uint32_t Platz(std::string_view text);
  // The table with room for twice the texts known, or more; every text
  // known is entered again.
  void TabelleVergroessern();

  // The texts known, by place, and their collation keys by the same place.
  std::vector<Eintrag> eintraege_;
  std::vector<std::string> schluessel_;
  // The places of the texts known by hash, at least twice as many cells as
  // texts known.
  TStreutabelle tabelle_;
  // The places in key order.
  std::vector<std::uint32_t> folge_;
};

// The texts of a grid, column first. Every column holds exactly as many texts
// as the grid has rows; only the grid changes the dimensions. Indexing a
// column outside the grid throws std::out_of_range.
//
// Access for writing (a non-const grid) drops the grid's lookup indexes, so
// that ZeilenMit never answers from texts that have since changed. A column
// taken for writing must therefore not be kept and written to after a later
// ZeilenMit of the same grid: write through it at once, or take it again.
class Tzellen {
 public:
  TgitterSpalte<std::string> operator[](std::ptrdiff_t spalte) {
    if (spalte < 0 || static_cast<std::size_t>(spalte) >= spaltenzahl_) [[unlikely]]
      GitterSpalteAusserhalb(spalte, spaltenzahl_);
    if (!indizes_.empty()) [[unlikely]] IndizesVerwerfen();
    return {texte_.data() + static_cast<std::size_t>(spalte) * kapazitaet_, ordnung_.data(), ordnung_.size()};
  }
  TgitterSpalte<const std::string> operator[](std::ptrdiff_t spalte) const {
    if (spalte < 0 || static_cast<std::size_t>(spalte) >= spaltenzahl_) [[unlikely]]
      GitterSpalteAusserhalb(spalte, spaltenzahl_);
    return {texte_.data() + static_cast<std::size_t>(spalte) * kapazitaet_, ordnung_.data(), ordnung_.size()};
  }
  std::size_t size() const { return spaltenzahl_; }

 private:
  friend class Tgitter;
  // A grid that grows from nothing one row at a time starts with room for
  // this many rows: the rule engine's result grids, built row by row, mostly
  // stay within it and so never move their texts.
  static constexpr std::size_t kErsterRaum = 64;
  // Out of line, so that cell access stays small enough to inline.
  void IndizesVerwerfen();
  // The text of slot `platz` in column `spalte`, unchecked.
  std::string& Platztext(std::size_t spalte, std::size_t platz) { return texte_[spalte * kapazitaet_ + platz]; }
  // The text of `zeile` in column `spalte`, unchecked.
  std::string& Text(std::size_t spalte, std::int32_t zeile) {
    return Platztext(spalte, static_cast<std::size_t>(ordnung_[static_cast<std::size_t>(zeile)]));
  }
  const std::string& Text(std::size_t spalte, std::int32_t zeile) const {
    return texte_[spalte * kapazitaet_ + static_cast<std::size_t>(ordnung_[static_cast<std::size_t>(zeile)])];
  }
  // A slot for a new row: a free one (its texts are empty) or a new one.
  std::int32_t NeuerPlatz();
  // The slot of a removed row: its texts are emptied and it becomes free.
  void PlatzFreigeben(std::int32_t platz);
  // `spalten` columns with room for at least `plaetze` slots each: the texts
  // of the slots in use stay in the columns that stay, everything else is
  // empty. Room grows at least twofold, so that slots added one at a time
  // move the texts rarely.
  void Einrichten(std::size_t spalten, std::size_t plaetze);

  // The texts of all columns in one block, column after column, each column
  // `kapazitaet_` texts by slot: a new slot takes no allocation of its own,
  // and a column is one stretch of the block.
  std::vector<std::string> texte_;
  std::size_t spaltenzahl_ = 0;
  std::size_t kapazitaet_ = 0;
  // The slot of each row, in row order (as many as the grid has rows).
  std::vector<std::int32_t> ordnung_;
  // The slots that belong to no row.
  std::vector<std::int32_t> frei_;
  // The number of slots in use or free (each below kapazitaet_); the texts of
  // the slots from here on are empty.
  std::size_t plaetze_ = 0;
  // The sort-number hints (TSortiernummern) of the texts sorted by, by slot:
  // one list per column sorted by, and one for the row keys of the last sort
  // by several columns. Lists not used yet are empty or short; a hint may be
  // stale, so writing to a cell need not touch them.
  std::vector<std::vector<std::uint32_t>> spaltenhinweise_;
  std::vector<std::uint32_t> zeilenschluesselhinweise_;
  // One lookup index per column, or none at all; an empty pointer is a column
  // not indexed yet. An index never changes once built, so copies of the grid
  // share it.
  mutable std::vector<std::shared_ptr<const TSpaltenindex>> indizes_;
};

class Tgitter {
 public:
  // An empty grid, 0 columns by 0 rows.
  Tgitter() = default;

  // Number of rows and columns. Every column holds exactly rowcount() texts.
  std::int32_t rowcount() const { return zeilen; }
  std::int32_t colcount() const { return spalten; }

  // The texts: cells[column][row].
  Tzellen cells;

  // The grid gets these dimensions (negative counts as 0); texts that still
  // fit stay in place, new cells are empty.
  void Size(std::int32_t neueSpalten, std::int32_t neueZeilen);

  // Appends one empty row.
  void AddRow();

  // Empties every cell; the dimensions stay.
  void Clear();

  // Inserts a row at `zeile`. An index past the last row appends an empty row.
  // Otherwise the grid grows by one row, every row from the index on moves down
  // by one, and the row at the index keeps its texts (it starts as a copy of
  // the row that moved down). A negative index counts as 0.
  void InsertRow(std::int32_t zeile);

  // The same as `anzahl` calls of InsertRow(zeile), in one move of the rows
  // below: within the grid, `anzahl` copies of the row at the index come
  // before it; past the last row, `anzahl` empty rows are appended. Nothing
  // happens when `anzahl` is 0 or less.
  void InsertRows(std::int32_t zeile, std::int32_t anzahl);

  // As InsertRows, but the `anzahl` new rows before the index start empty
  // instead of as copies: for callers that fill every cell of the new rows
  // themselves. Past the last row, `anzahl` empty rows are appended.
  void LeereZeilenEinfuegen(std::int32_t zeile, std::int32_t anzahl);

  // Removes the row at `zeile`: the rows below move up by one and the grid
  // loses its last row. An index past the last row, or a negative one, changes
  // nothing.
  void RemoveRow(std::int32_t zeile);

  // Removes every row whose entry in `entfernen` is true, in one pass; the
  // other rows keep their order, as when the marked rows are removed one by
  // one. Rows beyond the end of the list stay.
  void RemoveRows(const std::vector<bool>& entfernen);

  // Sorts all rows, row 0 included, by the texts of one column, compared by
  // the collation of the user's locale with regard to case, into the order
  // TextfeldSortieren gives them (its order of equal texts holds here too).
  // Descending order is the ascending order reversed. The column index is clamped to
  // 0..colcount()-1. Nothing happens with fewer than two rows or no column.
  void SortByColumn(std::int32_t spalte, bool aufsteigend);

  // As SortByColumn, with the key of each row built by concatenating the texts
  // of the listed columns in the order of the list. A text that is a date
  // "dd.mm.yyyy" (10 characters, "." at the third and sixth place, day 1 to
  // 31, month 1 to 12) enters the key as "yyyy.mm.dd", so dates sort by time.
  // A listed column that does not exist adds nothing to the key.
  void SortByColumns(const Tintarray& spaltenliste, bool aufsteigend);

  // Loads CSV lines (the grid is replaced):
  // 1. an empty array, and an array whose line 1 is exactly ";", leave the
  //    grid unchanged;
  // 2. line 0 is split by the comma-text rules; its items are the column
  //    names. The grid gets that many columns and one row per line; row 0 holds
  //    the names, the other rows start empty;
  // 3. with one column only, nothing more is loaded;
  // 4. otherwise every line from 1 on that does not start with ";" is trimmed,
  //    split by the comma-text rules, and its first items fill its row; items
  //    beyond the last column are ignored; a line starting with ";" leaves its
  //    row empty.
  // A data line with fewer items than columns (a blank one included) throws
  // EGitterFormat naming `quelle` and the line; the rows before it stay filled,
  // that row and all after it stay empty, the size stays as line 0 and the
  // line count set it.
  void LoadFromConst(std::span<const std::string_view> zeilen, std::string_view quelle = {});
  void LoadFromConst(std::span<const std::string> zeilen, std::string_view quelle = {});
  void LoadFromConst(std::initializer_list<std::string_view> zeilen, std::string_view quelle = {});

  // The grid becomes a copy of the other grid: dimensions and all texts.
  void LoadFromGitter(const Tgitter& quelle);

  // The rows from 1 on whose text in column `spalte` equals `schluessel`
  // without regard to case (plattform::GleichOhneFall), in row order; empty
  // for a column outside the grid. Row 0 (the column names) is never found.
  // The first lookup in a column indexes the column, and later lookups find
  // their rows in that index until the grid is changed in any way (writing
  // access to its cells included). The rows stay valid until then too. Not
  // to be called on one grid from two threads at once.
  std::span<const std::int32_t> ZeilenMit(std::int32_t spalte, std::string_view schluessel) const;

  // Loads the lines of a text file. Lines end at CR LF, LF or CR; a last line
  // break does not add an empty line. A UTF-8 or UTF-16 byte-order mark decides
  // the encoding, otherwise the file is Windows-1252. A file without lines
  // leaves the grid unchanged. Otherwise as LoadFromConst, except: there is no
  // ";" test on line 1; a data line that is blank after trimming leaves its row
  // empty; a line whose first character (untrimmed) is ";" leaves its row
  // empty; the other data lines are split without trimming.
  // Throws EGitterDatei when the file cannot be read or is no regular file (a
  // folder, a pipe), EGitterFormat (with the
  // file name and the line counted from 1) on a data line with fewer items than
  // columns; the grid is then in the state LoadFromConst describes.
  void LoadFromFile(const std::string& dateiname);

 private:
  template <typename Zeile>
  void ZeilenLaden(std::span<const Zeile> zeilen, std::string_view quelle, bool ausDatei);
  // Sorts the rows by the texts of `texte` (one per row, in row order) with
  // the hints of `hinweise` (one per slot, grown to the slots as needed).
  void NachSchluesselnSortieren(std::span<const std::string_view> texte, std::vector<std::uint32_t>& hinweise,
                                bool aufsteigend);

  std::int32_t zeilen = 0;
  std::int32_t spalten = 0;
};

// The text of cell (spalte, zeile), exactly as cells[spalte][zeile]: a column
// or row outside the grid throws std::out_of_range, and writing through the
// reference drops the grid's lookup indexes like any writing access.
inline std::string& Zelle(Tgitter& gitter, int spalte, int zeile) { return gitter.cells[spalte][zeile]; }
inline const std::string& Zelle(const Tgitter& gitter, int spalte, int zeile) { return gitter.cells[spalte][zeile]; }

// For a grid that may have fewer columns than the reader looks at: a column at
// or past colcount() reads as an empty text; otherwise as Zelle.
inline const std::string& ZelleOderLeer(const Tgitter& gitter, int spalte, int zeile) {
  static const std::string leer;
  if (spalte >= gitter.colcount()) return leer;
  return gitter.cells[spalte][zeile];
}
