#include "engine/subsidy/zeilenliste.h"

#include <array>
#include <cstddef>

#include "engine/foundation/textwerkzeuge.h"

// The lines are built in place, each from its item, rather than made empty
// first and assigned.
Zeilenliste ZeilenlisteAusZahnreihe(std::string_view zahnreihe) {
  const Zahnreihenposten posten(zahnreihe);
  Zeilenliste liste;
  liste.reserve(33);
  liste.emplace_back();
  for (std::size_t k = 1; k <= 32; ++k) {
    if (k <= posten.size()) liste.emplace_back(posten[k - 1]);
    else liste.emplace_back();
  }
  return liste;
}

Zeilenliste ZeilenlisteAusReihe(const Tplan& reihe) {
  Zeilenliste liste;
  liste.reserve(33);
  liste.emplace_back();
  liste.insert(liste.end(), reihe.begin(), reihe.end());
  return liste;
}

namespace {

// What a character means to the in-place split: an item character, the comma,
// or a character after which only KommaTextTeilen itself can tell the items
// (a quote, "^", a character below the blank).
enum Zeichenart : unsigned char { kPostenzeichen, kKomma, kSonderzeichen };

constexpr std::array<Zeichenart, 256> kZeichenarten = [] {
  std::array<Zeichenart, 256> arten{};
  for (int c = 0; c < 32; ++c) arten[static_cast<std::size_t>(c)] = kSonderzeichen;
  arten[static_cast<unsigned char>('"')] = kSonderzeichen;
  arten[static_cast<unsigned char>('^')] = kSonderzeichen;
  arten[static_cast<unsigned char>(',')] = kKomma;
  return arten;
}();

}  // namespace

void Zahnreihenposten::Ablegen(std::size_t nummer, std::string_view posten) {
  // The items so far move to the heap array once, when the own room is full.
  if (nummer == kEigene) weitere_.assign(eigene_.begin(), eigene_.end());
  weitere_.push_back(posten);
}

Zahnreihenposten::Zahnreihenposten(std::string_view text) {
  std::size_t anzahl = 0;
  std::size_t anfang = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const Zeichenart art = kZeichenarten[static_cast<unsigned char>(text[i])];
    if (art == kPostenzeichen) continue;
    if (art == kSonderzeichen) {
      KommaTextTeilen(text, geteilt_);
      weitere_.assign(geteilt_.begin(), geteilt_.end());
      posten_ = weitere_;
      return;
    }
    const std::string_view posten = text.substr(anfang, i - anfang);
    if (anzahl < kEigene) eigene_[anzahl] = posten;
    else Ablegen(anzahl, posten);
    ++anzahl;
    anfang = i + 1;
  }
  // The last item; a text without a comma is one item, the whole text.
  if (anzahl < kEigene) eigene_[anzahl] = text.substr(anfang);
  else Ablegen(anzahl, text.substr(anfang));
  ++anzahl;
  if (anzahl <= kEigene) posten_ = std::span<const std::string_view>(eigene_.data(), anzahl);
  else posten_ = weitere_;
}
