/*
 * Decides whether a template condition holds for the case and collects the teeth it names. Sammeln
 * splits the comma condition into items that are alternatives, and ItemPruefen tests each item at
 * every position of a scope, adding matching teeth and anchor teeth to one shared Sammlung. The
 * condition holds when at least one tooth was collected, and AufklaerungsbedingungPruefen then
 * builds the phrases from that collection. Nested conditions after "!", "\\", "/" or "^" write
 * their own commas as ";" and are checked through Trifft on a throw-away collection.
 */
#include "engine/driver/aufklaerungsbedingung.h"

#include <algorithm>

#include "engine/foundation/zahnschema.h"
#include "platform/kollation.h"

using plattform::BeginntMit;
using plattform::BeginntMitOhneFall;
using plattform::Enthaelt;
using plattform::EnthaeltOhneFall;
using plattform::GleichEinem;
using plattform::GleichOhneFall;

namespace {

// Positions 1..16 form one jaw and 17..32 the other; these give p's jaw bounds.
int KieferAnfang(int p) { return p <= 16 ? 1 : 17; }
int KieferEnde(int p) { return p <= 16 ? 16 : 32; }

// The chart positions of a scope.
struct Bereich {
  int erste = 1;
  // The defaults {1, 0} are an empty range, so loops over such a scope do nothing.
  int letzte = 0;
};

// 0 is the whole chart, 1..16 the first jaw and anything above 16 the second; -p is the single
// position p. Values below -32 give the empty default range, and so match nothing.
Bereich BereichVon(int bereich) {
  if (bereich == 0) return {1, 32};
  if (bereich >= 1 && bereich <= 16) return {1, 16};
  if (bereich > 16) return {17, 32};
  if (bereich >= -32) return {-bereich, -bereich};
  return {};
}

// The scope of p's jaw.
int KieferBereich(int p) { return p <= 16 ? 1 : 17; }

// The teeth and anchor teeth one evaluation collects; each tooth once.
struct Sammlung {
  Ttextfeld zaehne;
  Ttextfeld anker;

  // The comparison ignores case and keeps the first spelling, so a tooth reached by several items
  // or positions is listed once.
  static void Eintragen(Ttextfeld& liste, const std::string& zahn) {
    for (const std::string& z : liste) {
      if (GleichOhneFall(z, zahn)) return;
    }
    liste.push_back(zahn);
  }
  void Zahn(const Aufklaerungsfall& fall, int p) { Eintragen(zaehne, fall.zahn[p]); }
  void Anker(const Aufklaerungsfall& fall, int p) { Eintragen(anker, fall.zahn[p]); }
};

bool WunschEnthalten(const Ttextfeld& wuensche, std::string_view name) {
  return std::any_of(wuensche.begin(), wuensche.end(),
                     [name](const std::string& w) { return GleichOhneFall(w, name); });
}

// The text before and after the first occurrence of `zeichen`.
std::pair<std::string, std::string> AmErstenTeilen(std::string_view text, char zeichen) {
  // Callers use this only after finding the character in the text.
  const std::size_t i = text.find(zeichen);
  return {std::string(text.substr(0, i)), std::string(text.substr(i + 1))};
}

// The elements of a nested condition are separated by ";".
std::string Verschachtelt(std::string_view b) { return AllesErsetzen(b, ";", ","); }

// A 32-character mask of the positions the tooth list names.
std::string Markiert(std::string_view liste) {
  // Position p marks index p-1; a blank means the list does not name p.
  std::string maske(32, ' ');
  ZahnlisteMarkieren(liste, 'X', maske);
  return maske;
}

int MarkierteAnzahl(std::string_view liste) {
  const std::string maske = Markiert(liste);
  return static_cast<int>(std::count_if(maske.begin(), maske.end(), [](char c) { return c != ' '; }));
}

// Nested conditions deeper than this match nothing, so that no text can
// exhaust the stack.
constexpr int kMaxTiefe = 32;

bool Sammeln(std::string_view bedingung, const Aufklaerungsfall& fall, int abschnitt, int bereich,
             Sammlung& sammlung, int tiefe);

// A nested condition holds somewhere in its scope.
bool Trifft(std::string_view bedingung, const Aufklaerungsfall& fall, int abschnitt, int bereich, int tiefe) {
  // A nested condition has a higher depth than its parent, so a chain of nested parts ends after
  // kMaxTiefe levels.
  if (tiefe > kMaxTiefe) return false;
  // Teeth matched by the nested part must not join the outer result, so they go into this
  // collection, which is then dropped.
  Sammlung wegwerf;
  return Sammeln(bedingung, fall, abschnitt, bereich, wegwerf, tiefe);
}

// The anchors an element B adds at a matched position p: the position itself
// when the planned (".K") or standard-care ("K") crown is no single crown;
// beside a standard-care pontic ("B") the sound crowned neighbours.
void AnkerNachElement(const Aufklaerungsfall& fall, std::string_view b, int p, Sammlung& sammlung) {
  if (BeginntMit(b, ".K")) {
    if (!IstEinzelkrone(fall.therapie, p)) sammlung.Anker(fall, p);
  } else if (BeginntMit(b, "K")) {
    if (!IstEinzelkrone(fall.regelversorgung, p)) sammlung.Anker(fall, p);
  } else if (BeginntMit(b, "B")) {
    // The neighbours are clamped to the jaw, so at a jaw end q can be p itself. For example p = 1
    // checks positions 1 and 2.
    for (const int q : {std::max(p - 1, KieferAnfang(p)), std::min(p + 1, KieferEnde(p))}) {
      if (BeginntMit(fall.regelversorgung[q], "K") && fall.befund[q] == "g") sammlung.Anker(fall, q);
    }
  }
}

// The words that stand for the whole scope or for the root-canal teeth.
bool WortPruefen(std::string_view wort, const Aufklaerungsfall& fall, const Bereich& b, Sammlung& sammlung) {
  // Adds every position of the scope, present or not, when the flag holds.
  const auto alle = [&](bool bedingung) {
    if (!bedingung) return;
    for (int p = b.erste; p <= b.letzte; ++p) sammlung.Zahn(fall, p);
  };
  // Only positions with a root-canal entry are counted, and only when the case asks for root-canal
  // work at all.
  const auto wurzel = [&](auto&& auch) {
    if (!fall.wbhWunsch) return;
    for (int p = b.erste; p <= b.letzte; ++p) {
      const twbh& w = fall.wbh[static_cast<std::size_t>(p)];
      if (!IstLeer(w.zahn) && auch(w)) sammlung.Zahn(fall, p);
    }
  };
  // A recognized word returns true even when its flag is false. In that case ItemPruefen stops
  // without adding anything, and the item is never tried as an element.
  if (GleichOhneFall(wort, "GKV")) {
    alle(!fall.privat);
  } else if (GleichOhneFall(wort, "GOZ")) {
    alle(fall.privat);
  } else if (GleichOhneFall(wort, "FAL")) {
    alle(fall.fal);
  } else if (GleichOhneFall(wort, "3D")) {
    alle(fall.dreiD);
  } else if (GleichOhneFall(wort, "-3D")) {
    alle(!fall.dreiD);
  } else if (GleichOhneFall(wort, "KNA")) {
    alle(fall.zweizeitig);
  } else if (GleichOhneFall(wort, "REP")) {
    alle(fall.reparatur);
  } else if (GleichOhneFall(wort, "HKP")) {
    alle(!fall.reparatur);
  } else if (GleichOhneFall(wort, "WBH")) {
    wurzel([](const twbh&) { return true; });
  } else if (GleichOhneFall(wort, "~WBHGKV")) {
    wurzel([](const twbh& w) { return !w.privat; });
  } else if (GleichOhneFall(wort, "~WBHGOZ")) {
    wurzel([](const twbh& w) { return w.privat; });
  } else if (GleichOhneFall(wort, "~WBH2")) {
    wurzel([](const twbh& w) { return TextZuZahl(w.sitzungen) > 1; });
  } else if (GleichOhneFall(wort, "~WBHREV")) {
    wurzel([](const twbh& w) {
      return EnthaeltOhneFall(w.bemerkung, "Revisi") || EnthaeltOhneFall(w.bemerkung, "Wurzelgef");
    });
  } else if (GleichOhneFall(wort, "LOS")) {
    // Removable work: a denture, a total or cover denture, or pontics with
    // telescopes.
    const auto findet = [&](std::string_view element) {
      Ttextfeld zaehne, anker;
      return ZaehneMitElement(fall, element, b.erste, b.letzte, zaehne, anker);
    };
    // Pontics count as removable only when telescopes are also planned somewhere in the scope.
    alle(findet(".E?") || findet(".TO") || findet(".TU") || findet(".DO") || findet(".DU") ||
         (findet(".B?") && findet(".T?")));
  } else {
    return false;
  }
  return true;
}

// One item of a condition over the scope.
void ItemPruefen(const std::string& item, const Aufklaerungsfall& fall, int abschnitt, const Bereich& b,
                 Sammlung& sammlung, int tiefe) {
  // Two elements at the same tooth.
  if (Enthaelt(item, "&")) {
    // Only the first two parts are used, and anchors come only from the second.
    const Ttextfeld teile = TextTeilen(item, '&');
    const std::string a = teile.empty() ? std::string() : teile[0];
    const std::string zweites = teile.size() > 1 ? teile[1] : std::string();
    // The separators are checked in a fixed order, so an item holding both "&" and "!" is read as
    // an "&" item.
    for (int p = b.erste; p <= b.letzte; ++p) {
      if (!ElementAmZahnPruefen(fall, a, p) || !ElementAmZahnPruefen(fall, zweites, p)) continue;
      sammlung.Zahn(fall, p);
      AnkerNachElement(fall, zweites, p, sammlung);
    }
    return;
  }
  // A, and B nowhere in the same jaw.
  if (Enthaelt(item, "!")) {
    const auto [a, rest] = AmErstenTeilen(item, '!');
    const std::string nb = Verschachtelt(rest);
    for (int p = b.erste; p <= b.letzte; ++p) {
      // KieferBereich gives 1 or 17, which BereichVon turns into p's whole jaw.
      if (ElementAmZahnPruefen(fall, a, p) && !Trifft(nb, fall, abschnitt, KieferBereich(p), tiefe + 1)) sammlung.Zahn(fall, p);
    }
    return;
  }
  // A (with build-up codes), and not B at the same tooth.
  if (Enthaelt(item, "\\")) {
    const auto [a, rest] = AmErstenTeilen(item, '\\');
    const std::string nb = Verschachtelt(rest);
    for (int p = b.erste; p <= b.letzte; ++p) {
      // -p narrows the nested check to position p alone.
      if (!ElementMitAufbauPruefen(fall, a, p) || Trifft(nb, fall, abschnitt, -p, tiefe + 1)) continue;
      sammlung.Zahn(fall, p);
      // For a planned pontic, the crowned therapy neighbours inside the jaw become anchors.
      if (!BeginntMit(a, ".B")) continue;
      for (const int q : {p - 1, p + 1}) {
        if (q >= KieferAnfang(p) && q <= KieferEnde(p) && BeginntMit(fall.therapie[q], "K")) sammlung.Anker(fall, q);
      }
    }
    return;
  }
  // A, and B at the same tooth.
  if (Enthaelt(item, "/")) {
    const auto [a, rest] = AmErstenTeilen(item, '/');
    const std::string nb = Verschachtelt(rest);
    for (int p = b.erste; p <= b.letzte; ++p) {
      if (ElementAmZahnPruefen(fall, a, p) && Trifft(nb, fall, abschnitt, -p, tiefe + 1)) sammlung.Zahn(fall, p);
    }
    return;
  }
  // A, and B somewhere in the same jaw.
  if (Enthaelt(item, "^")) {
    const auto [a, rest] = AmErstenTeilen(item, '^');
    const std::string nb = Verschachtelt(rest);
    for (int p = b.erste; p <= b.letzte; ++p) {
      if (ElementAmZahnPruefen(fall, a, p) && Trifft(nb, fall, abschnitt, KieferBereich(p), tiefe + 1)) sammlung.Zahn(fall, p);
    }
    return;
  }
  // A at the listed teeth.
  if (Enthaelt(item, "@")) {
    const auto [a, liste] = AmErstenTeilen(item, '@');
    const std::string maske = Markiert(liste);
    for (int p = b.erste; p <= b.letzte; ++p) {
      // A position is skipped when the mask leaves it blank or the element does not match there.
      if (maske[static_cast<std::size_t>(p - 1)] == ' ' || !ElementAmZahnPruefen(fall, a, p)) continue;
      sammlung.Zahn(fall, p);
      if (!IstEinzelkrone(fall.therapie, p)) sammlung.Anker(fall, p);
    }
    return;
  }
  // The words.
  if (WortPruefen(item, fall, b, sammlung)) return;
  const auto alle = [&] {
    for (int p = b.erste; p <= b.letzte; ++p) sammlung.Zahn(fall, p);
  };
  // A number: exactly that many teeth present.
  const int zahl = TextZuZahl(item);
  // An item that TextZuZahl reads as 1 or more ends here either way. For example, a scope with 28
  // present teeth collects all its positions only when that number is 28.
  if (zahl >= 1) {
    if (VorhandeneZaehneImBereich(fall, b.erste, b.letzte) == zahl) alle();
    return;
  }
  // Fewer or more than n.
  if (BeginntMit(item, "<") || BeginntMit(item, ">")) {
    // "<5" with a count of 4 holds and collects every position of the scope; ">5" with the same
    // count collects nothing.
    const std::string rest = item.substr(1);
    const int n = TextZuZahl(rest);
    int anzahl = 0;
    // After "+" the count is the number of listed positions, and after "~" it is the number of
    // listed positions with a present neighbour. Otherwise it is the number of present teeth in
    // the scope.
    if (const std::size_t plus = rest.find('+'); plus != std::string::npos) {
      anzahl = MarkierteAnzahl(std::string_view(rest).substr(plus + 1));
    } else if (const std::size_t tilde = rest.find('~'); tilde != std::string::npos) {
      anzahl = ZaehneMitNachbarnZaehlen(fall, std::string_view(rest).substr(tilde + 1));
    } else {
      anzahl = VorhandeneZaehneImBereich(fall, b.erste, b.letzte);
    }
    if (item[0] == '<' ? anzahl < n : anzahl > n) alle();
    return;
  }
  // Bone graft, membrane and implant fixing.
  const auto spalte = [&](const Tplan& werte, std::string_view wert) {
    // An empty value stands for any non-empty entry; otherwise the entry must equal the value,
    // ignoring case.
    for (int p = b.erste; p <= b.letzte; ++p) {
      if (wert.empty() ? !IstLeer(werte[p]) : GleichOhneFall(werte[p], wert)) sammlung.Zahn(fall, p);
    }
  };
  // These prefixes are tested before the general "#" wish, or "#gran..." would be looked up as a
  // wish name.
  if (BeginntMitOhneFall(item, "#gran")) return spalte(fall.granulat, "");
  if (BeginntMitOhneFall(item, "#dre")) return spalte(fall.befestigung, "DRE");
  if (BeginntMitOhneFall(item, "#zem")) return spalte(fall.befestigung, "ZEM");
  if (BeginntMitOhneFall(item, "#sof")) return spalte(fall.befestigung, "SOF");
  if (BeginntMitOhneFall(item, "#netz")) return spalte(fall.membran, "");
  // A wish at the tooth, or for the whole case.
  if (BeginntMit(item, "#")) {
    const std::string_view name = std::string_view(item).substr(1);
    // A wish for the whole case collects every position of the scope.
    const bool fallweit = WunschEnthalten(fall.wuensche[0], name);
    for (int p = b.erste; p <= b.letzte; ++p) {
      if (fallweit || WunschEnthalten(fall.wuensche[static_cast<std::size_t>(p)], name)) sammlung.Zahn(fall, p);
    }
    return;
  }
  // A build-up code, or an element.
  if (item == plattform::Klein(item) && BeginntMit(item, "+")) {
    // The comparison is exact, so only build-up entries written in lower case can match the item.
    for (int p = b.erste; p <= b.letzte; ++p) {
      if (fall.aufbau[p] == item) sammlung.Zahn(fall, p);
    }
    return;
  }
  // Any other item is an element checked at each position, and anchors are derived as for the "&"
  // form.
  for (int p = b.erste; p <= b.letzte; ++p) {
    if (!ElementAmZahnPruefen(fall, item, p)) continue;
    sammlung.Zahn(fall, p);
    AnkerNachElement(fall, item, p, sammlung);
  }
}

bool Sammeln(std::string_view bedingung, const Aufklaerungsfall& fall, int abschnitt, int bereich,
             Sammlung& sammlung, int tiefe) {
  // A blank condition never holds.
  if (IstLeer(bedingung)) return false;
  const Bereich b = BereichVon(bereich);
  // Every item runs, even after an earlier one has matched, so the collection holds the teeth of
  // all matching items.
  for (const std::string& item : KommaTextTeilen(bedingung)) ItemPruefen(item, fall, abschnitt, b, sammlung, tiefe);
  return !sammlung.zaehne.empty();
}

// The normal form of the teeth, a whole jaw written as its range.
std::string Normalform(const Ttextfeld& zaehne) {
  // A whole jaw in the normal form is written out as its tooth range.
  const std::string normal = ZahnlisteNormieren(KommaTextVerbinden(zaehne));
  return AllesErsetzen(AllesErsetzen(normal, "OK", "18-28"), "UK", "38-48");
}

// A finding counts as present unless it is one of these codes; an empty finding counts as present.
bool IstVorhanden(const std::string& befund) { return !GleichEinem(befund, {"f", "ew", "e", "x", "ix"}); }

}  // namespace

bool AufklaerungsbedingungPruefen(std::string_view bedingung, const Aufklaerungsfall& fall, int abschnitt,
                                  int bereich, Aufklaerungsphrasen& phrasen) {
  Sammlung sammlung;
  // On a false result the phrases are left exactly as they were.
  if (!Sammeln(bedingung, fall, abschnitt, bereich, sammlung, 0)) return false;

  // The teeth, singular for one.
  const std::string t = Normalform(sammlung.zaehne);
  // The count is taken after removing duplicates. For example, a single collected tooth 36 gives
  // "dem Zahn 36" and "Der Zahn 36 ist".
  const bool einer = sammlung.zaehne.size() == 1;
  phrasen.dativ = (einer ? "dem Zahn " : "den Z\xE4hnen ") + t;
  phrasen.satz = (einer ? "Der Zahn " : "Die Z\xE4hne ") + t + (einer ? " ist" : " sind");
  phrasen.liste = AllesErsetzen(t, ",", " ");

  // The anchor teeth.
  phrasen.ankerListe.clear();
  // Both anchor phrases are cleared first so that anchors from an earlier call cannot remain.
  phrasen.ankerSatz.clear();
  if (!sammlung.anker.empty()) {
    const std::string a = Normalform(sammlung.anker);
    const bool ein = sammlung.anker.size() == 1;
    phrasen.ankerListe = AllesErsetzen(a, ",", " ");
    phrasen.ankerSatz = (ein ? "Der Zahn " : "Die Z\xE4hne ") + a + (ein ? " ist" : " sind");
  }
  return true;
}

bool ElementAmZahnPruefen(const Aufklaerungsfall& fall, std::string_view element, int p) {
  // The prefix order matters: an element with no upper-case letter that does not begin "+" is read
  // as a finding. That includes one beginning "." or "*", so therapy and material codes need an
  // upper-case letter.
  if (p < 1 || p > 32 || IstLeer(element)) return false;
  // A wish at the tooth.
  if (BeginntMit(element, "#")) return WunschEnthalten(fall.wuensche[static_cast<std::size_t>(p)], element.substr(1));
  // A lower-case code is a finding.
  if (element == plattform::Klein(element) && !BeginntMit(element, "+")) {
    return BefundkuerzelPruefen(element, fall.befund[p]);
  }
  // Therapy, material or standard care.
  if (BeginntMit(element, ".")) {
    return element.size() > 1 && KuerzelgruppePruefen(element.substr(1), fall.therapie[p]);
  }
  if (BeginntMit(element, "*")) {
    return element.size() > 1 && KuerzelgruppePruefen(element.substr(1), fall.material[p]);
  }
  return KuerzelgruppePruefen(element, fall.regelversorgung[p]);
}

bool ElementMitAufbauPruefen(const Aufklaerungsfall& fall, std::string_view element, int p) {
  // Unlike the exact match in ItemPruefen, this comparison ignores case.
  if (BeginntMit(element, "+")) return p >= 1 && p <= 32 && GleichOhneFall(element, fall.aufbau[p]);
  return ElementAmZahnPruefen(fall, element, p);
}

bool KuerzelgruppePruefen(std::string_view element, std::string_view kuerzel) {
  // Without "?" the code must equal the element exactly, with case.
  if (element.find('?') == std::string_view::npos) return element == kuerzel;
  // Each group with its members between blanks.
  struct Gruppe {
    std::string_view name;
    std::string_view mitglieder;
  };
  static constexpr Gruppe kGruppen[] = {
      {"K?", " K KM KV KH KVH KMH KO KVO KMO KP "},
      {"T?", " T TM TV TR "},
      {"P?", " P PK PKM "},
      {"B?", " B BV BM BP "},
      {"H?", " KH KVH KMH H "},
      {"O?", " KO KVO KMO EO "},
      {"M?", " KM KMH KMO TM BM "},
      {"E?", " E EO "},
      {"I?", " IN1 IN2 IN3 "},
      {"D?", " DA1 DA2 DA3 DA4 "},
      {"SK?", " SK SKM SKV SKH SKVH SKMH SKO SKVO SKMO "},
      {"ST?", " ST STM STV STR SR "},
  };
  // A code containing a blank is refused, so that it cannot match across two members of a group
  // list.
  if (kuerzel.empty() || kuerzel.find(' ') != std::string_view::npos) return false;
  for (const Gruppe& g : kGruppen) {
    // "K?" against "KVH" searches for " KVH " in the member list and finds it; an unknown group
    // name yields false.
    if (g.name == element) return g.mitglieder.find(" " + std::string(kuerzel) + " ") != std::string_view::npos;
  }
  return false;
}

bool BefundkuerzelPruefen(std::string_view element, std::string_view befund) {
  // Dashes are ignored in the finding, so the finding "k-" equals the element "k".
  const std::string ohneStrich = AllesErsetzen(befund, "-", "");
  if (element.find('?') == std::string_view::npos) return element == ohneStrich;
  // "ws?" holds for any finding that contains a dash, or equals one of the four codes once its
  // dashes are removed; any other "?" element never holds.
  if (element == "ws?") {
    return befund.find('-') != std::string_view::npos || GleichEinem(ohneStrich, {"wsa", "wsg", "wsk", "wbh"});
  }
  return false;
}

bool IstEinzelkrone(const Tplan& plan, int p) {
  if (p < 1 || p > 32) return false;
  // The neighbours are clamped to the jaw. For p = 16 they are 15 and 16, so p's own entry is also
  // tested for a leading "B".
  const int unten = std::max(p - 1, KieferAnfang(p));
  const int oben = std::min(p + 1, KieferEnde(p));
  if (BeginntMit(plan[unten], "B") || BeginntMit(plan[oben], "B")) return false;
  // An entry containing "O" or "H", in any case, is not a single crown.
  return !EnthaeltOhneFall(plan[p], "O") && !EnthaeltOhneFall(plan[p], "H");
}

bool ZaehneMitElement(const Aufklaerungsfall& fall, std::string_view element, int erste, int letzte,
                      Ttextfeld& zaehne, Ttextfeld& anker) {
  zaehne.clear();
  anker.clear();
  // The range is clamped to 1..32, and both lists are cleared first, so they hold only this call's
  // result.
  for (int p = std::max(erste, 1); p <= std::min(letzte, 32); ++p) {
    if (!ElementAmZahnPruefen(fall, element, p)) continue;
    zaehne.push_back(fall.zahn[p]);
    // Unlike a Sammlung, these lists can hold the same tooth more than once.
    if (!IstEinzelkrone(fall.therapie, p)) anker.push_back(fall.zahn[p]);
  }
  return !zaehne.empty();
}

int VorhandeneZaehneImBereich(const Aufklaerungsfall& fall, int erste, int letzte) {
  int n = 0;
  for (int p = std::max(erste, 1); p <= std::min(letzte, 32); ++p) n += IstVorhanden(fall.befund[p]) ? 1 : 0;
  return n;
}

int ZaehneMitNachbarnZaehlen(const Aufklaerungsfall& fall, std::string_view zahnliste) {
  const std::string maske = Markiert(zahnliste);
  int n = 0;
  for (int p = 1; p <= 32; ++p) {
    if (maske[static_cast<std::size_t>(p - 1)] == ' ') continue;
    // Neighbours outside p's jaw are not counted, and p's own finding does not matter. For
    // example, position 16 looks only at position 15.
    const bool unten = p - 1 >= KieferAnfang(p) && IstVorhanden(fall.befund[p - 1]);
    const bool oben = p + 1 <= KieferEnde(p) && IstVorhanden(fall.befund[p + 1]);
    if (unten || oben) ++n;
  }
  return n;
}
