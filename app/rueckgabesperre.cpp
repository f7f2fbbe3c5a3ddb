/*
 * Tracks, per chart position 1..32, which file values of findings and therapies hold the hand-back
 * open and which positions the user entered, with what codes. Starten clears everything and keeps
 * the file's texts. Getippt, TherapienGeaendert, Eingegeben and AllesDesNutzers record user
 * positions through Merken. Halten opens a value unless the chart still holds what the user
 * entered, and Eingegeben closes it again. All comparisons go through Code, so fills and blanks
 * equal the empty entry.
 */
#include "app/rueckgabesperre.h"

#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/zahnschema.h"

namespace {

// An entry of a findings or therapy list as a code: the fills and blanks
// are the empty entry.
std::string Code(const std::string& eintrag) { return EintragIstLeer(eintrag) ? std::string() : Getrimmt(eintrag); }

}  // namespace

void tRueckgabesperre::Starten(const std::string& befunde, const std::string& therapien) {
  aktiv_ = true;
  bereit_ = false;
  offeneBefunde_ = {};
  offeneTherapien_ = {};
  nutzer_ = {};
  nutzerBefunde_ = {};
  nutzerTherapien_ = {};
  // Kept so that Getippt can tell typed codes from those the chart took from the file.
  befunde_ = befunde;
  therapien_ = therapien;
}

void tRueckgabesperre::Oeffnen(int position, bool befund) {
  if (!Gueltig(position)) return;
  (befund ? offeneBefunde_ : offeneTherapien_)[static_cast<std::size_t>(position)] = true;
}

bool tRueckgabesperre::ZahnOffen(int position) const {
  if (!Gueltig(position)) return false;
  const auto p = static_cast<std::size_t>(position);
  return offeneBefunde_[p] || offeneTherapien_[p];
}

bool tRueckgabesperre::ZaehneOffen() const {
  for (int p = 1; p <= 32; ++p)
    if (ZahnOffen(p)) return true;
  return false;
}

bool tRueckgabesperre::NutzerZahn(int position) const {
  return Gueltig(position) && nutzer_[static_cast<std::size_t>(position)];
}

bool tRueckgabesperre::Eingegeben(int position, bool befund, const std::string& befundJetzt,
                                  const std::string& therapieJetzt) {
  if (!Gueltig(position)) return false;
  const auto p = static_cast<std::size_t>(position);
  Merken(position, befundJetzt, therapieJetzt);
  bool& offen = (befund ? offeneBefunde_ : offeneTherapien_)[p];
  // Merken has already run, so the tooth is the user's even when nothing was open there.
  if (!offen) return false;
  offen = false;
  return true;
}

void tRueckgabesperre::Getippt(const std::string& befunde, const std::string& therapien) {
  if (!aktiv_) return;
  Tplan getippt[2], datei[2];
  ZahnreiheTeilen(befunde, getippt[0]);
  ZahnreiheTeilen(therapien, getippt[1]);
  ZahnreiheTeilen(befunde_, datei[0]);
  ZahnreiheTeilen(therapien_, datei[1]);
  for (int p = 1; p <= 32; ++p) {
    const bool anders = Code(getippt[0][p]) != Code(datei[0][p]) || Code(getippt[1][p]) != Code(datei[1][p]);
    // A position the user entered before is recorded again even when the typed codes match the
    // file. For example, "x" entered earlier and "k" typed where the file holds "k" stores "k".
    if (anders || NutzerZahn(p)) Merken(p, getippt[0][p], getippt[1][p]);
  }
}

void tRueckgabesperre::TherapienGeaendert(const Tplan& vorher, const Tplan& befunde, const Tplan& nachher) {
  if (!aktiv_) return;
  for (int p = 1; p <= 32; ++p)
    if (nachher[p] != vorher[p]) Merken(p, befunde[p], nachher[p]);
}

void tRueckgabesperre::AllesDesNutzers() {
  for (int p = 1; p <= 32; ++p) Merken(p, {}, {});
}

bool tRueckgabesperre::Halten(int position, bool befund, const std::string& schema) {
  if (!aktiv_ || !Gueltig(position)) return false;
  const auto p = static_cast<std::size_t>(position);
  // A user position with a different code in the chart still opens the value.
  if (nutzer_[p] && Code(schema) == (befund ? nutzerBefunde_ : nutzerTherapien_)[p]) return false;
  Oeffnen(position, befund);
  return true;
}

void tRueckgabesperre::Merken(int position, const std::string& befund, const std::string& therapie) {
  // No range check here: every caller passes only 1..32.
  const auto p = static_cast<std::size_t>(position);
  nutzer_[p] = true;
  nutzerBefunde_[p] = Code(befund);
  nutzerTherapien_[p] = Code(therapie);
}
