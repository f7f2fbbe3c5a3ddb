// A line begins with key + separator exactly when the text before its first
// separator is the key, and it contains separator + key + separator exactly
// when one of its inner pieces (neither the first nor the last of the pieces
// between separators) is the key, as long as the key holds no separator. So
// each index maps the (case-folded) first piece, or every inner piece, of each
// line to the first line holding it; a key with the separator in it walks the
// lines as the index would otherwise stand in for.
#include "engine/foundation/zeilenindex.h"

#include <span>
#include <string>

#include "engine/foundation/daten.h"
#include "engine/foundation/motorzustand.h"
#include "platform/kollation.h"

namespace {

enum class Feldart : char { anfang = 'a', innen = 'i' };

std::string Schluesseltext(std::string_view text, bool ohneFall) {
  return ohneFall ? plattform::Gross(text) : std::string(text);
}

const std::unordered_map<std::string, int>& Index(std::string_view datei, std::span<const std::string_view> zeilen,
                                                  char trenner, bool ohneFall, Feldart art) {
  std::string name(datei);
  name += '\n';
  name += trenner;
  name += ohneFall ? 'f' : 'g';
  name += static_cast<char>(art);
  auto& indizes = Motorzustand().zeilenindizes;
  const auto vorhanden = indizes.find(name);
  if (vorhanden != indizes.end()) return vorhanden->second;

  std::unordered_map<std::string, int> index;
  for (std::size_t k = 1; k < zeilen.size(); ++k) {
    const std::string_view zeile = zeilen[k];
    const int nr = static_cast<int>(k);
    std::size_t ende = zeile.find(trenner);
    if (ende == std::string_view::npos) continue;
    if (art == Feldart::anfang) {
      index.emplace(Schluesseltext(zeile.substr(0, ende), ohneFall), nr);  // keeps the first line
      continue;
    }
    // Inner pieces: each one closed by a further separator.
    for (;;) {
      const std::size_t anfang = ende + 1;
      ende = zeile.find(trenner, anfang);
      if (ende == std::string_view::npos) break;
      index.emplace(Schluesseltext(zeile.substr(anfang, ende - anfang), ohneFall), nr);
    }
  }
  return indizes.emplace(std::move(name), std::move(index)).first->second;
}

int Suchen(std::string_view datei, std::string_view schluessel, char trenner, bool ohneFall, Feldart art) {
  const auto zeilen = EingebetteteDatei(datei);
  if (schluessel.find(trenner) != std::string_view::npos) {
    std::string muster;
    if (art == Feldart::innen) muster += trenner;
    muster += schluessel;
    muster += trenner;
    for (std::size_t k = 1; k < zeilen.size(); ++k) {
      const bool treffer = art == Feldart::anfang
                               ? (ohneFall ? plattform::BeginntMitOhneFall(zeilen[k], muster)
                                           : plattform::BeginntMit(zeilen[k], muster))
                               : (ohneFall ? plattform::EnthaeltOhneFall(zeilen[k], muster)
                                           : plattform::Enthaelt(zeilen[k], muster));
      if (treffer) return static_cast<int>(k);
    }
    return 0;
  }
  const auto& index = Index(datei, zeilen, trenner, ohneFall, art);
  const auto eintrag = index.find(Schluesseltext(schluessel, ohneFall));
  return eintrag == index.end() ? 0 : eintrag->second;
}

}  // namespace

int ZeileMitAnfang(std::string_view datei, std::string_view schluessel, char trenner, bool ohneFall) {
  return Suchen(datei, schluessel, trenner, ohneFall, Feldart::anfang);
}

int ZeileMitInnenfeld(std::string_view datei, std::string_view schluessel, char trenner, bool ohneFall) {
  return Suchen(datei, schluessel, trenner, ohneFall, Feldart::innen);
}
