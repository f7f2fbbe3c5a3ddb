// The cleaning runs in a fixed order, each rule reading the list as the rules
// before it left it: the removals first, then the forbidding keys are read
// and the list reduced to them, then the guideline-A1 key is added, and the
// date rule comes last. "Remove" (HinweisEntfernen) falls back to the first
// key that begins with the text; "remove exactly" does not.
#include "engine/subsidy/hinweisauswertung.h"

#include <initializer_list>

#include "engine/foundation/konstanten.h"
#include "engine/foundation/modus.h"
#include "engine/foundation/typen.h"
#include "engine/foundation/zahnschema.h"
#include "engine/subsidy/zahnlisten.h"
#include "platform/kollation.h"

using plattform::BeginntMit;
using plattform::BeginntMitOhneFall;
using plattform::EnthaeltOhneFall;

namespace {

bool HatPraefixEintrag(const Hinweisliste& hinweise, std::string_view text) {
  int index = -1;
  return PraefixEintragSuchen(hinweise, text, index);
}

void AlleEntfernen(Hinweisliste& hinweise, std::initializer_list<std::string_view> schluessel) {
  for (std::string_view s : schluessel) HinweisEntfernen(hinweise, s);
}

void AlleExaktEntfernen(Hinweisliste& hinweise, std::initializer_list<std::string_view> schluessel) {
  for (std::string_view s : schluessel) HinweisEntfernenExakt(hinweise, s);
}

bool EinEintragBeginntMit(const Tkiefereingabe& kiefer, std::string_view anfang) {
  for (const std::string& eintrag : kiefer)
    if (BeginntMitOhneFall(eintrag, anfang)) return true;
  return false;
}

}  // namespace

bool PraefixEintragSuchen(const Hinweisliste& hinweise, std::string_view text, int& index) {
  for (int i = 0; i < hinweise.Anzahl(); ++i) {
    if (BeginntMitOhneFall(hinweise.Zeile(i), text)) {
      index = i;
      return true;
    }
  }
  index = -1;
  return false;
}

void HinweisEntfernen(Hinweisliste& hinweise, std::string_view schluessel) {
  int index = hinweise.IndexVon(schluessel);
  if (index < 0) PraefixEintragSuchen(hinweise, schluessel, index);
  if (index >= 0) hinweise.Loeschen(index);
}

void HinweisEntfernenExakt(Hinweisliste& hinweise, std::string_view schluessel) {
  const int index = hinweise.IndexVon(schluessel);
  if (index >= 0) hinweise.Loeschen(index);
}

Verwerfung FestzuschussHinweiseAuswerten(Hinweisliste& hinweise, bool schonVerworfen, bool regelA1, bool oberkiefer,
                                         std::string_view regelplan, std::string_view therapie) {
  return FestzuschussHinweiseAuswerten(hinweise, schonVerworfen, regelA1, oberkiefer, ZahnreiheGeteilt(regelplan),
                                       TherapieOhneSGeteilt(therapie));
}

Verwerfung FestzuschussHinweiseAuswerten(Hinweisliste& hinweise, bool schonVerworfen, bool regelA1, bool oberkiefer,
                                         const Tplan& regelplan, const Tplan& therapieOhneS) {
  const Tkiefereingabe plan = KieferreiheAus(regelplan, oberkiefer);
  const Tkiefereingabe behandlung = KieferreiheAus(therapieOhneS, oberkiefer);

  // An interim prosthesis needs none of the hints on the final prosthesis.
  if (hinweise.Enthaelt("interim"))
    AlleEntfernen(hinweise, {"teleskope", "mogu5", "mogu3", "aetsch", "rrgebiss", "mgtotale"});

  // More specific keys replace their general twins.
  if (HatPraefixEintrag(hinweise, "enbe|")) HinweisEntfernen(hinweise, "skb1");
  if (HatPraefixEintrag(hinweise, "rrgnix46|")) HinweisEntfernen(hinweise, "keintele|");
  if (HatPraefixEintrag(hinweise, "swwirdfi|")) HinweisEntfernen(hinweise, "swwirdf|");
  if (HatPraefixEintrag(hinweise, "impankert|")) AlleEntfernen(hinweise, {"stbranker", "teleskope"});

  // "aetsch" replaces the prosthesis options, and goes itself when the jaw
  // has no therapy at all.
  if (hinweise.Enthaelt("aetsch")) {
    AlleEntfernen(hinweise, {"mogu5", "mogu3"});
    if (KieferreiheIstLeer(behandlung)) HinweisEntfernen(hinweise, "aetsch");
  }

  // An implant-borne prosthesis replaces the resin denture.
  if (hinweise.Enthaelt("iproth")) HinweisEntfernen(hinweise, "rrgebiss");

  // No telescope in the standard care: no telescope hint.
  if (!EinEintragBeginntMit(plan, "T")) HinweisEntfernenExakt(hinweise, "teleskope");

  // Telescopes ruled out.
  if (HatPraefixEintrag(hinweise, "nix32")) AlleEntfernen(hinweise, {"teleskope", "tele2"});

  // The prosthesis options only where an inner position (3..14) gets a
  // standard-care replacement whose therapy is no root cap.
  bool ersatzGeplant = false;
  for (int k = 3; k <= 14; ++k)
    ersatzGeplant = ersatzGeplant || (BeginntMitOhneFall(plan[k], "E") && !EnthaeltOhneFall(behandlung[k], "R"));
  if (!ersatzGeplant) AlleExaktEntfernen(hinweise, {"mogu5", "mogu3", "mgtotale"});

  // No pontic in the standard care: no bridge guideline hint.
  if (!EinEintragBeginntMit(plan, "B")) HinweisEntfernenExakt(hinweise, "rili3");

  // Forbidding keys set the drop flag, those of guideline A2 the A2 flag.
  Verwerfung ergebnis{schonVerworfen, false};
  for (const std::string& zeile : hinweise) {
    if (!BeginntMit(zeile, "-")) continue;
    ergebnis.verwerfen = true;
    if (BeginntMitOhneFall(zeile, "-rilia2")) ergebnis.a2 = true;
  }

  // A dropped jaw keeps only its forbidding keys.
  if (ergebnis.verwerfen)
    for (int i = hinweise.Anzahl() - 1; i >= 0; --i)
      if (!BeginntMit(hinweise.Zeile(i), "-")) hinweise.Loeschen(i);

  // Guideline A1.
  if (regelA1) HinweisAnfuegen(hinweise, "richtlinie a1", "rilia1");

  // The bridge guideline hint ended on 16.7.2010.
  if (!Vor16Juli2010()) AlleExaktEntfernen(hinweise, {"rili3", "rili3-"});
  return ergebnis;
}

void FestzuschussVerwerfen(TFestzuschuss& festzuschuesse, const JeKiefer<Verwerfung>& verwerfung,
                           std::string& regelplan) {
  // The association drops on any forbidding key; elsewhere guideline A2
  // keeps the subsidies of its jaw.
  const auto gilt = [&](bool oberkiefer) {
    const Verwerfung& v = verwerfung[oberkiefer];
    return v.verwerfen && (IstOrvanModus() || !v.a2);
  };
  const bool verwerfen = gilt(true) || gilt(false);
  if (!verwerfen) return;
  festzuschuesse.clear();
  regelplan = ZahnreiheVerbinden(Tplan{}, '+');
}
