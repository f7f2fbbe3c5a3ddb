#include "engine/driver/aufklaerung.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/foundation/eingabe.h"
#include "engine/foundation/konstanten.h"
#include "engine/foundation/zahnschema.h"
#include "platform/kollation.h"

using plattform::BeginntMit;
using plattform::BeginntMitOhneFall;
using plattform::Enthaelt;
using plattform::EnthaeltOhneFall;
using plattform::GleichEinem;
using plattform::GleichEinemOhneFall;
using plattform::GleichOhneFall;

namespace {

constexpr int kMaxAbschnitte = 1950;
constexpr std::size_t kMaxTaglaenge = 889;

// The lines of a text; line ends CR LF, LF or CR.
Ttextfeld Zeilen(std::string_view text) {
  Ttextfeld zeilen;
  std::size_t anfang = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\r' && text[i] != '\n') continue;
    zeilen.emplace_back(text.substr(anfang, i - anfang));
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    anfang = i + 1;
  }
  if (anfang < text.size()) zeilen.emplace_back(text.substr(anfang));
  return zeilen;
}

std::string MitZeilenenden(const Ttextfeld& zeilen) {
  std::string text;
  for (const std::string& z : zeilen) text += z + "\r\n";
  return text;
}

bool IstZiffer(char c) { return c >= '0' && c <= '9'; }

// The offset of the first placeholder `zeichen` + n at or after `ab` that
// no further digit follows (the sign compared without regard to case).
std::size_t PlatzhalterFinden(const std::string& text, std::string_view zeichen, int n, std::size_t ab = 0) {
  const std::string muster = plattform::Klein(std::string(zeichen) + std::to_string(n));
  const std::string klein = plattform::Klein(text);
  for (std::size_t p = klein.find(muster, ab); p != std::string::npos; p = klein.find(muster, p + 1)) {
    const std::size_t ende = p + muster.size();
    if (ende >= text.size() || !IstZiffer(text[ende])) return p;
  }
  return std::string::npos;
}

// Replaces every placeholder `zeichen` + n (PlatzhalterFinden) by `wert`.
void PlatzhalterErsetzen(std::string& text, std::string_view zeichen, int n, std::string_view wert) {
  const std::size_t laenge = zeichen.size() + std::to_string(n).size();
  std::size_t ab = 0;
  for (std::size_t p = PlatzhalterFinden(text, zeichen, n, ab); p != std::string::npos;
       p = PlatzhalterFinden(text, zeichen, n, ab)) {
    text.replace(p, laenge, wert);
    ab = p + wert.size();
  }
}

std::string GanzeKiefer(std::string_view liste) {
  return AllesErsetzen(AllesErsetzen(liste, "OK", "18-28"), "UK", "38-48");
}

// A 32-character mask of the positions the tooth list names.
std::string Markiert(std::string_view liste) {
  std::string maske(32, ' ');
  ZahnlisteMarkieren(liste, 'X', maske);
  return maske;
}

// The values of a column at the marked positions, each once (case ignored),
// sorted without regard to case, as a comma text.
std::string SpaltenWerte(const Tplan& spalte, const std::string& maske) {
  Ttextfeld werte;
  for (int p = 1; p <= 32; ++p) {
    if (maske[static_cast<std::size_t>(p - 1)] == ' ') continue;
    const std::string& wert = spalte[p];
    const bool bekannt = std::any_of(werte.begin(), werte.end(), [&](const std::string& w) {
      return GleichOhneFall(w, wert);
    });
    if (!bekannt) werte.push_back(wert);
  }
  std::stable_sort(werte.begin(), werte.end(), [](const std::string& a, const std::string& b) {
    return plattform::KollationOhneFall(a, b) < 0;
  });
  if (werte.size() == 1 && werte[0].empty()) return "\"\"";
  std::string text;
  for (std::size_t i = 0; i < werte.size(); ++i) {
    const std::string& w = werte[i];
    const bool quoten = std::any_of(w.begin(), w.end(), [](char c) {
      return c == ' ' || c == ',' || c == '"' || static_cast<unsigned char>(c) < 32;
    });
    if (i > 0) text += ",";
    text += quoten ? "\"" + AllesErsetzen(w, "\"", "\"\"") + "\"" : w;
  }
  return text;
}

// The root-canal lines of the marked positions.
std::string WurzelbehandlungsZeilen(const Aufklaerungsfall& fall, const std::string& maske) {
  std::string text;
  for (int p = 1; p <= 32; ++p) {
    const twbh& w = fall.wbh[static_cast<std::size_t>(p)];
    if (maske[static_cast<std::size_t>(p - 1)] == ' ' || IstLeer(w.zahn)) continue;
    text += (text.empty() ? "Zahn " : ", Zahn ") + w.zahn + " - " + w.bemerkung;
    if (!IstLeer(w.ingleklasse) && !GleichOhneFall(Getrimmt(w.ingleklasse), "I")) {
      text += ". Die Wurzelbehandlung kann nicht nach Ingle-Klasse I (unkompliziert, gerade oder leicht gebogen) "
              "eingestuft werden.";
    }
  }
  return text;
}

// The placeholders of section n, in their fixed order.
void PlatzhalterFuellen(std::string& w, int n, const Aufklaerungsphrasen& ph, const Aufklaerungsfall& fall) {
  const std::string maske = Markiert(ph.liste);
  const bool einer = std::count_if(maske.begin(), maske.end(), [](char c) { return c != ' '; }) == 1;
  const std::string normal = ZahnlisteNormieren(ph.liste);
  const std::string voll = GanzeKiefer(normal);

  PlatzhalterErsetzen(w, "&", n, ph.dativ);
  PlatzhalterErsetzen(w, "$", n, (einer ? "des Zahnes " : "der Z\xE4hne ") + normal);
  PlatzhalterErsetzen(w, "!", n, (einer ? "der Zahn " : "die Z\xE4hne ") + voll);
  PlatzhalterErsetzen(w, "%", n, (einer ? "wird der Zahn " : "werden die Z\xE4hne ") + ph.liste);
  PlatzhalterErsetzen(w, "#", n, ph.satz);
  PlatzhalterErsetzen(w, "@", n, ph.ankerSatz);
  // "Im" at the start of a sentence, else "im", for every occurrence alike.
  std::string im = "im";
  if (const std::size_t p = PlatzhalterFinden(w, "\xA7", n); p != std::string::npos) {
    if (p <= 1 || w[p - 1] == '>' || w[p - 2] == '.' || w[p - 2] == '\r') im = "Im";
  }
  PlatzhalterErsetzen(w, "\xA7", n, im + (einer ? " Bereich des Zahnes " : " Bereich der Z\xE4hne ") + voll);
  PlatzhalterErsetzen(w, "=", n, SpaltenWerte(fall.granulat, maske));
  PlatzhalterErsetzen(w, "~", n, SpaltenWerte(fall.membran, maske));
  PlatzhalterErsetzen(w, "~WBHBLA", n, WurzelbehandlungsZeilen(fall, maske));
  PlatzhalterErsetzen(w, "_", n, ZahnlisteNormieren(ph.ankerListe));
  PlatzhalterErsetzen(w, "\xB0", n, ph.ankerListe);
  PlatzhalterErsetzen(w, "*", n, voll);
}

bool IstLeerEintrag(std::string_view e) { return IstLeer(e) || GleichEinem(Getrimmt(e), {".", "+"}); }

// Jaw counts shared by the total and the cover denture: entries "E", "R",
// "SR", and above 10 the empty jaw ends over a missing tooth.
int ErsatzZaehlen(const Tplan& befund, const Tplan& plan, int erste, int letzte) {
  int k = 0;
  for (int p = erste; p <= letzte; ++p) k += GleichEinem(plan[p], {"E", "R", "SR"}) ? 1 : 0;
  if (k == 16 || k <= 10) return k;
  for (const int p : {erste, letzte}) {
    if (IstLeerEintrag(plan[p]) && GleichEinemOhneFall(Getrimmt(befund[p]), {"f", "x", "ix", "ew", ")("})) ++k;
  }
  return k;
}

bool TeleskopImKiefer(const Tplan& befund, const Tplan& plan, int erste, int letzte) {
  for (int p = erste; p <= letzte; ++p) {
    if (befund[p] == "t" || BeginntMit(plan[p], "T")) return true;
  }
  return false;
}

bool HaltelementImKiefer(const Tplan& plan, int erste, int letzte) {
  for (int p = erste; p <= letzte; ++p) {
    if (Enthaelt(plan[p], "H")) return true;
  }
  return false;
}

// Total dentures: "E" entries of the jaw become "TO"/"TU" (on implants in
// the therapy "SO"/"SU").
void TotaleUmbenennen(const Tplan& befund, Tplan& plan, bool oberkiefer, bool therapie) {
  const int erste = oberkiefer ? 1 : 17;
  const int letzte = oberkiefer ? 16 : 32;
  if (!TotaleErkennen(befund, plan, erste, letzte)) return;
  bool implantat = false;
  for (int p = erste; p <= letzte; ++p) implantat = implantat || BeginntMit(plan[p], "ST") || BeginntMit(plan[p], "SR");
  std::string neu = oberkiefer ? "TO" : "TU";
  if (therapie && implantat) neu = oberkiefer ? "SO" : "SU";
  for (int p = erste; p <= letzte; ++p) {
    if (BeginntMitOhneFall(plan[p], "E")) plan[p] = neu;
  }
}

// Cover dentures: "E" entries become "DO"/"DU", telescopes "TR".
void DeckprotheseUmbenennen(const Tplan& befund, Tplan& plan, bool oberkiefer, bool deck) {
  const int erste = oberkiefer ? 1 : 17;
  const int letzte = oberkiefer ? 16 : 32;
  if (!DeckprotheseErkennen(befund, plan, erste, letzte, deck)) return;
  for (int p = erste; p <= letzte; ++p) {
    if (BeginntMitOhneFall(plan[p], "E")) {
      plan[p] = oberkiefer ? "DO" : "DU";
    } else if (BeginntMitOhneFall(plan[p], "T")) {
      plan[p] = "TR";
    }
  }
}

// The material letter of a position from its inlay, partial-crown and lab
// texts.
std::string MaterialVon(const Tkieferzustand& z, int p, const std::string& therapiecode) {
  const auto pl = [&](std::string_view teil) {
    return EnthaeltOhneFall(z.peka[p], teil) || EnthaeltOhneFall(z.labor[p], teil);
  };
  if (EnthaeltOhneFall(z.inlay[p], "cerec") || pl("cerec")) return therapiecode;
  if (pl("press")) return "E";
  if (pl("fr\xE4s") || pl("zirkon") || pl("schicht")) return "Z";
  if (pl("metall") || EnthaeltOhneFall(z.labor[p], "schult")) return "M";
  return {};
}

// Graft or membrane material of the lines "s|<art>|tooth=material".
void MaterialzeilenLesen(const Ttextfeld& zeilen, std::string_view anfang, Tplan& spalte) {
  for (const std::string& zeile : zeilen) {
    if (!BeginntMit(zeile, anfang)) continue;
    const Ttextfeld teile = TextTeilenAn(zeile, '|');
    if (teile.size() != 3) continue;
    const Ttextfeld zuordnung = TextTeilenAn(teile[2], '=');
    if (zuordnung.size() != 2) continue;
    const int p = ZahnZuPosition(TextZuZahl(zuordnung[0]));
    if (p != 0) spalte[p] = zuordnung[1];
  }
}

}  // namespace

// --- The case view ----------------------------------------------------------------

bool TotaleErkennen(const Tplan& befund, const Tplan& plan, int erste, int letzte) {
  if (erste < 1 || letzte > 32 || letzte < erste) return false;
  const int k = ErsatzZaehlen(befund, plan, erste, letzte);
  if (k == 16) return true;
  return k >= 13 && !TeleskopImKiefer(befund, plan, erste, letzte) && !HaltelementImKiefer(plan, erste, letzte);
}

bool DeckprotheseErkennen(const Tplan& befund, const Tplan& plan, int erste, int letzte, bool deckprothese) {
  if (erste < 1 || letzte > 32 || letzte < erste) return false;
  const int i = ErsatzZaehlen(befund, plan, erste, letzte);
  return i >= 13 && i != 16 && !HaltelementImKiefer(plan, erste, letzte) &&
         (deckprothese || !TeleskopImKiefer(befund, plan, erste, letzte));
}

void WunschlistenVerteilen(std::string_view wunschliste, std::array<Ttextfeld, 33>& listen) {
  if (IstLeer(wunschliste)) return;
  for (const std::string& eintrag : KommaTextTeilen(wunschliste)) {
    if (IstLeer(eintrag)) continue;
    const Ttextfeld teile = TextTeilenAn(eintrag, '@');
    if (teile.size() != 2) {
      listen[0].push_back(teile[0]);
      continue;
    }
    const std::string maske = Markiert(teile[1]);
    for (int p = 1; p <= 32; ++p) {
      if (maske[static_cast<std::size_t>(p - 1)] != ' ') listen[static_cast<std::size_t>(p)].push_back(teile[0]);
    }
  }
}

Aufklaerungsfall AufklaerungsfallBilden(std::string_view regelversorgung, const Tkieferzustand& zustand,
                                        std::string_view wunschliste1, std::string_view wunschliste2,
                                        std::string_view wunschliste3) {
  Aufklaerungsfall fall;

  // The standard care and the root-canal marks.
  ZahnreiheTeilen(regelversorgung, fall.regelversorgung);
  std::array<std::string, 33> wurzelmarke{};
  for (int i = 1; i <= 32 && static_cast<std::size_t>(i) <= zustand.wbhaufklaerung.size(); ++i) {
    wurzelmarke[static_cast<std::size_t>(i)] = std::string(1, zustand.wbhaufklaerung[static_cast<std::size_t>(i - 1)]);
  }

  // Therapy, finding, tooth, build-up and material of every position.
  for (int p = 1; p <= 32; ++p) {
    const std::string therapiecode = SKuerzelEntfernen(Getrimmt(zustand.ze_planung[p]));
    fall.therapie[p] = IstLeerEintrag(therapiecode) ? std::string("N") : therapiecode;
    std::string befund = BefundkuerzelVereinfachen(Getrimmt(zustand.ze_befund[p]));
    if (IstLeerEintrag(befund)) befund = plattform::Klein(Getrimmt(zustand.karies[p]));
    if (IstLeerEintrag(befund)) befund = "g";
    fall.befund[p] = befund;
    fall.zahn[p] = std::to_string(PositionZuZahn(Position(p)));
    if (EnthaeltOhneFall(zustand.aufbau[p], "denti")) {
      fall.aufbau[p] = "+da";
    } else if (!IstLeerEintrag(zustand.aufbau[p])) {
      fall.aufbau[p] = "+f";
    }
    fall.material[p] = MaterialVon(zustand, p, therapiecode);
  }

  // Total dentures, then cover dentures, in the standard care and the therapy.
  for (const bool oberkiefer : {true, false}) {
    TotaleUmbenennen(fall.befund, fall.regelversorgung, oberkiefer, false);
    TotaleUmbenennen(fall.befund, fall.therapie, oberkiefer, true);
  }
  for (const bool oberkiefer : {true, false}) {
    const bool deck = oberkiefer ? zustand.okdeck : zustand.ukdeck;
    DeckprotheseUmbenennen(fall.befund, fall.regelversorgung, oberkiefer, deck);
    DeckprotheseUmbenennen(fall.befund, fall.therapie, oberkiefer, deck);
  }

  // The wishes; a root-canal item among the first list's names.
  for (std::string_view liste : {wunschliste1, wunschliste2, wunschliste3}) WunschlistenVerteilen(liste, fall.wuensche);
  if (!IstLeer(wunschliste1)) {
    for (const std::string& eintrag : KommaTextTeilen(wunschliste1)) {
      if (BeginntMitOhneFall(TextTeilenAn(eintrag, '@')[0], "WBH-")) fall.wbhWunsch = true;
    }
  }

  // Root-canal records at their teeth; a marked finding gets "-".
  for (const twbh& w : zustand.wbh) {
    const int p = ZahnZuPosition(TextZuZahl(w.zahn));
    if (p == 0) continue;
    fall.wbh[static_cast<std::size_t>(p)] = w;
    wurzelmarke[static_cast<std::size_t>(p)] = "wbh";
  }
  for (int p = 1; p <= 32; ++p) {
    if (!IstLeer(wurzelmarke[static_cast<std::size_t>(p)])) fall.befund[p] += "-";
  }

  // Graft and membrane materials of the bone build-up.
  const Ttextfeld htm = Zeilen(zustand.knasatz.htm);
  MaterialzeilenLesen(htm, "s|gran|", fall.granulat);
  MaterialzeilenLesen(htm, "s|netz|", fall.membran);

  // Implant fixing.
  for (int p = 1; p <= 32; ++p) {
    const std::string& implantat = zustand.implantat[p];
    if (IstLeer(implantat)) continue;
    if (EnthaeltOhneFall(implantat, "zemen")) {
      fall.befestigung[p] = "ZEM";
    } else if (EnthaeltOhneFall(implantat, "schrau")) {
      fall.befestigung[p] = "DRE";
    } else if (EnthaeltOhneFall(implantat, "sofo")) {
      fall.befestigung[p] = "SOF";
    }
  }

  // Pontics beside an implant crown are implant-borne.
  const Tplan geplant = fall.therapie;
  for (int p = 1; p <= 32; ++p) {
    if (!BeginntMit(geplant[p], "B")) continue;
    const int erste = p <= 16 ? 1 : 17;
    const int letzte = p <= 16 ? 16 : 32;
    bool implantat = false;
    for (const int schritt : {-1, +1}) {
      for (int q = p + schritt; q >= erste && q <= letzte; q += schritt) {
        if (BeginntMit(geplant[q], "B")) continue;
        implantat = implantat || BeginntMit(geplant[q], "S");
        break;
      }
    }
    if (implantat) fall.therapie[p] = "S" + geplant[p];
  }

  // Flags of the case.
  fall.dreiD = zustand.optischerabdruck;
  fall.zweizeitig = zustand.zweizeitig;
  fall.fal = zustand.ExtraFAL;
  fall.reparatur = zustand.IstReparatur;
  fall.privat = zustand.privathkp;
  return fall;
}

std::string PatientenaufklaerungErstellen(std::string_view regelversorgung, std::string_view vorlage,
                                          const Tkieferzustand& zustand, std::string_view wunschliste1,
                                          std::string_view wunschliste2, std::string_view wunschliste3) {
  const Aufklaerungsfall fall =
      AufklaerungsfallBilden(regelversorgung, zustand, wunschliste1, wunschliste2, wunschliste3);
  const std::string klar = BeginntMit(vorlage, "[1:") ? std::string(vorlage) : Entwuerfeln(vorlage);
  return AufklaerungBereinigen(AufklaerungsvorlageAuswerten(KommentarzeilenEntfernen(klar), fall));
}

// --- The template ---------------------------------------------------------------

int AbschnittsnummerLesen(std::string_view text, std::size_t position) {
  if (position >= text.size() || text[position] < '1' || text[position] > '9') return 0;
  std::size_t ende = position;
  while (ende < text.size() && IstZiffer(text[ende])) ++ende;
  return TextZuZahl(text.substr(position, ende - position));
}

std::string KommentarzeilenEntfernen(std::string_view text) {
  Ttextfeld behalten;
  for (std::string& zeile : Zeilen(text)) {
    if (!BeginntMit(zeile, "//")) behalten.push_back(std::move(zeile));
  }
  return MitZeilenenden(behalten);
}

std::string AufklaerungsvorlageAuswerten(std::string_view vorlage, const Aufklaerungsfall& fall) {
  std::string w(vorlage);
  std::vector<std::pair<std::string, std::string>> definitionen;
  for (int runde = 0; runde < kMaxAbschnitte; ++runde) {
    // The first section: its number, closing tag and opening tag.
    const std::size_t auf = w.find('[');
    if (auf == std::string::npos) return w;
    const int n = AbschnittsnummerLesen(w, auf + 1);
    if (n == 0) return w;
    const std::string schlusstag = "[" + std::to_string(n) + "]";
    const std::size_t schluss = w.find(schlusstag);
    if (schluss == std::string::npos || schluss <= auf) return w;
    const std::size_t zu = w.find(']', auf);
    if (zu == std::string::npos || zu - auf > kMaxTaglaenge) return w;

    // The condition: a definition counts as false; a defined name stands for
    // its pattern.
    const std::string innen = w.substr(auf + 1, zu - auf - 1);
    const std::size_t doppelpunkt = innen.find(':');
    std::string bedingung = doppelpunkt == std::string::npos ? innen : innen.substr(doppelpunkt + 1);
    bool erfuellt = false;
    Aufklaerungsphrasen phrasen;
    if (const std::size_t gleich = bedingung.find('='); gleich != std::string::npos) {
      definitionen.emplace_back(bedingung.substr(0, gleich), bedingung.substr(gleich + 1));
    } else {
      for (const auto& [name, muster] : definitionen) {
        if (!GleichOhneFall(name, bedingung)) continue;
        if (!IstLeer(muster)) bedingung = muster;
        break;
      }
      erfuellt = AufklaerungsbedingungPruefen(bedingung, fall, n, 0, phrasen);
    }

    const std::string trennzeichen = "|" + std::to_string(n) + "|";
    const std::size_t trenner = w.find(trennzeichen, zu + 1);
    const bool mitTrenner = trenner != std::string::npos && trenner < schluss;
    const std::size_t abschnittsende = schluss + schlusstag.size();
    if (erfuellt) {
      // A section about anchor teeth without any disappears whole.
      if (PlatzhalterFinden(w, "@", n) != std::string::npos && IstLeer(phrasen.ankerSatz)) {
        w.erase(auf, abschnittsende - auf);
        continue;
      }
      // The first text stays, with its teeth filled in.
      w.erase(schluss, schlusstag.size());
      if (mitTrenner) w.erase(trenner, schluss - trenner);
      w.erase(auf, zu + 1 - auf);
      PlatzhalterFuellen(w, n, phrasen, fall);
    } else if (mitTrenner) {
      // The other text stays.
      w.erase(schluss, schlusstag.size());
      w.erase(auf, trenner + trennzeichen.size() - auf);
    } else {
      w.erase(auf, abschnittsende - auf);
    }
  }
  return w;
}

std::string AufklaerungBereinigen(std::string_view text) {
  if (IstLeer(text)) return {};
  Ttextfeld zeilen;
  for (std::string& zeile : Zeilen(text)) {
    if (!IstLeer(zeile)) zeilen.push_back(std::move(zeile));
  }
  // Headings of empty chapters: a line closing a heading right before the
  // next heading, and a heading as the last line.
  std::size_t i = 0;
  while (i + 1 < zeilen.size()) {
    if (Enthaelt(zeilen[i], "}") && Enthaelt(zeilen[i + 1], "{")) {
      zeilen.erase(zeilen.begin() + static_cast<std::ptrdiff_t>(i));
    } else {
      ++i;
    }
  }
  if (!zeilen.empty() && Enthaelt(zeilen.back(), "{")) zeilen.pop_back();
  for (std::string& zeile : zeilen) zeile = AllesErsetzen(AllesErsetzen(zeile, "{", ""), "}", "");
  return MitZeilenenden(zeilen);
}
