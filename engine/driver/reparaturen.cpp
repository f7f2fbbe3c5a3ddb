#include "engine/driver/reparaturen.h"

#include <array>

#include "engine/foundation/daten.h"
#include "engine/foundation/konstanten.h"
#include "engine/foundation/typen.h"
#include "engine/foundation/zahnschema.h"
#include "platform/kollation.h"

using plattform::BeginntMit;
using plattform::BeginntMitOhneFall;
using plattform::Enthaelt;
using plattform::EnthaeltOhneFall;
using plattform::GleichEinemOhneFall;
using plattform::GleichOhneFall;

namespace {

constexpr std::string_view kDatei = "engine/reparatur/elemente.csv";

// The raw CSV lines of the table rows (without the header).
const std::vector<std::string>& Tabellenzeilen() {
  static const std::vector<std::string> zeilen = [] {
    std::vector<std::string> z;
    const auto datei = EingebetteteDatei(kDatei);
    for (std::size_t i = 1; i < datei.size(); ++i) z.emplace_back(datei[i]);
    return z;
  }();
  return zeilen;
}

// The first `first`..`last` of the jaw of chart position k.
int KieferAnfang(int k) { return k <= 16 ? 1 : 17; }
int KieferEnde(int k) { return k <= 16 ? 16 : 32; }

// The nearest finding below (schritt -1) or above (+1) position k within
// first..last that is not skipped; empty when the walk leaves the jaw.
template <class Ueberspringen>
std::string_view NaechsterBefund(const Tplan& f, int k, int schritt, int erste, int letzte,
                                 Ueberspringen ueberspringen) {
  for (int p = k + schritt; p >= erste && p <= letzte; p += schritt) {
    if (!ueberspringen(f[p])) return OhneRand(f[p]);
  }
  return {};
}

bool IstBOderLueckenschluss(const std::string& befund) { return GleichEinemOhneFall(OhneRand(befund), {"b", ")("}); }
bool IstLueckenschluss(const std::string& befund) { return GleichOhneFall(OhneRand(befund), ")("); }

// Pontics "b" next to a finding "x" (after skipping pontics and closed gaps)
// count as teeth to extract.
std::string BrueckengliederZurExtraktion(std::string_view befund) {
  Tplan f = ZahnreiheGeteilt(befund);
  for (int k = 1; k <= 32; ++k) {
    if (!GleichOhneFall(OhneRand(f[k]), "b")) continue;
    const int erste = KieferAnfang(k);
    const int letzte = KieferEnde(k);
    if (GleichOhneFall(NaechsterBefund(f, k, -1, erste, letzte, IstBOderLueckenschluss), "x") ||
        GleichOhneFall(NaechsterBefund(f, k, +1, erste, letzte, IstBOderLueckenschluss), "x")) {
      f[k] = "x";
    }
  }
  return ZahnreiheVerbinden(f, '.');
}

// Adds a message line unless the text holds it already.
void MeldungAnhaengen(std::string& meldung, const std::string& zeile) {
  if (!meldung.empty() && EnthaeltOhneFall(meldung, zeile)) return;
  if (!meldung.empty()) meldung += "\n\r";
  meldung += zeile;
}

int Zaehlen(const Tplan& f, int erste, int letzte, std::initializer_list<std::string_view> codes) {
  int n = 0;
  for (int p = erste; p <= letzte; ++p) n += GleichEinemOhneFall(OhneRand(f[p]), codes) ? 1 : 0;
  return n;
}

// Bridges: pontics whose nearest finding below or above, passing pontics and
// closed gaps, is a crown "k".
int BrueckenZaehlen(const Tplan& f, int erste, int letzte) {
  int n = 0;
  for (int p = erste; p <= letzte; ++p) {
    if (!GleichOhneFall(OhneRand(f[p]), "b")) continue;
    if (GleichOhneFall(NaechsterBefund(f, p, -1, erste, letzte, IstBOderLueckenschluss), "k") ||
        GleichOhneFall(NaechsterBefund(f, p, +1, erste, letzte, IstBOderLueckenschluss), "k")) {
      ++n;
    }
  }
  return n;
}

// Crowns without a pontic next to them (passing closed gaps).
int KronenZaehlen(const Tplan& f, int erste, int letzte) {
  int n = 0;
  for (int p = erste; p <= letzte; ++p) {
    if (!BeginntMitOhneFall(OhneRand(f[p]), "k")) continue;
    if (GleichOhneFall(NaechsterBefund(f, p, -1, erste, letzte, IstLueckenschluss), "b") ||
        GleichOhneFall(NaechsterBefund(f, p, +1, erste, letzte, IstLueckenschluss), "b")) {
      continue;
    }
    ++n;
  }
  return n;
}

// A jaw counts as a reduced residual dentition with 16 replaced teeth
// (a missing last tooth at either end counted in), or 13 and more.
bool RestgebissReduziert(const Tplan& f, int erste, int letzte) {
  int n = Zaehlen(f, erste, letzte, {"e"});
  if (n < 16 && GleichOhneFall(OhneRand(f[erste]), "f")) ++n;
  if (n == 16) return true;
  if (GleichOhneFall(OhneRand(f[letzte]), "f")) ++n;
  return n >= 13;
}

struct Analyse {
  const Ttextfeld& symbole;
  const Tplan& regelversorgung;
  bool schonmalgerechnet;
  trepsaetze& saetze;
  Tplan& buchstaben;
  std::string& meldung;
};

// The teeth of a symbol in the symbol list, trimmed; empty when not listed.
std::string SymbolZaehne(const Ttextfeld& symbole, std::string_view symbol) {
  for (const std::string& zeile : symbole) {
    const std::size_t gleich = zeile.find('=');
    if (gleich == std::string::npos) continue;
    if (GleichOhneFall(zeile.substr(0, gleich), symbol)) return Getrimmt(zeile.substr(gleich + 1));
  }
  return {};
}

std::string FdiText(int position) { return std::to_string(PositionZuZahn(Position(position))); }

// A place where nothing stands to work on: a missing tooth, one to be
// extracted, an implant to be removed, a closed gap, a replaced tooth. (An
// implant counted as missing, "fi", may carry a denture's anchor.)
bool OhneEigenenZahn(std::string_view b) {
  return b == "f" || b == "x" || b == "ix" || b == ")(" || b == "e" || b == "ew";
}

// The checks of one entered tooth. `wurzelstift` marks the rows of root
// posts, which need a root: a crown or a telescope, never a pontic.
void ReparaturzahnPruefen(char buchstabe, bool wurzelstift, int p, const Tplan& f, std::string_view zaehne,
                          std::string_view text, std::string& pruefzeichen, std::string& meldung) {
  const std::string n = FdiText(p);
  const std::string_view b = OhneRand(f[p]);
  const std::size_t i = static_cast<std::size_t>(p - 1);
  switch (buchstabe) {
    case 'e':
    case 'r':
      // The denture's words, its cleaning among them, at its teeth.
      pruefzeichen[i] = 'e';
      if (b != "e" && b != "i" && b != "r") {
        pruefzeichen[i] = '-';
        MeldungAnhaengen(meldung, "Zahn " + n + " ist nicht ersetzt!");
      }
      break;
    case 'E':
      // A clasp or bar holds on a tooth that stands, never on a pontic.
      if (b == "e" || b == "ew") {
        MeldungAnhaengen(meldung, "Zahn " + n + " ist ersetzt!");
      } else if (OhneEigenenZahn(b) || b == "b") {
        MeldungAnhaengen(meldung, "Zahn " + n + " kann nicht verwendet werden!");
      }
      break;
    case 's':
      if (OhneEigenenZahn(b)) MeldungAnhaengen(meldung, "Zahn " + n + " kann nicht eingeschliffen werden!");
      break;
    case 'x':
    case 'a':
      if (b != "x" && b != "ix" && b != "f") MeldungAnhaengen(meldung, "Erweiterung? Zahn " + n + " fehlt nicht!");
      break;
    case 'b': {
      if (!BeginntMitOhneFall(b, "k") && !GleichOhneFall(b, "b")) {
        MeldungAnhaengen(meldung, "Zahn " + n + " ist nicht Teil einer Br\xFC" "cke!");
      }
      if (zaehne.size() == 2) MeldungAnhaengen(meldung, std::string(zaehne) + ": bitte Br\xFC" "cke vollst\xE4ndig angeben!");
      std::string maske(32, ' ');
      ZahnlisteMarkieren(zaehne, 'X', maske);
      bool glied = false;
      for (int q = 1; q <= 32; ++q) {
        glied = glied || (maske[static_cast<std::size_t>(q - 1)] == 'X' && GleichOhneFall(OhneRand(f[q]), "b"));
      }
      if (!glied) {
        MeldungAnhaengen(meldung, std::string(zaehne) + " " + std::string(text) + ":\r...und wo ist das Br\xFC" "ckenglied!???");
      }
      break;
    }
    case 'k':
      if (!BeginntMitOhneFall(b, "k")) MeldungAnhaengen(meldung, "Zahn " + n + " hat keine konventionelle Krone!");
      break;
    case 't':
      if (!BeginntMitOhneFall(b, "t")) MeldungAnhaengen(meldung, "Zahn " + n + " hat kein Teleskop!");
      break;
    case 'o':
      if (!EnthaeltOhneFall(b, "o")) MeldungAnhaengen(meldung, "Zahn " + n + " hat kein Geschiebe!");
      break;
    case 'v':
      if (!BeginntMitOhneFall(b, "k") && (wurzelstift || !GleichOhneFall(b, "b")) && !GleichOhneFall(b, "t")) {
        MeldungAnhaengen(meldung, "Zahn " + n + " kann nicht verwendet werden!");
      }
      break;
    default: break;
  }
}

// The checks of the teeth entered for one element; `pruefzeichen` receives
// per position "e" (a replaced tooth) or "-" (not replaced) for the letters
// "e" and "r", "?" elsewhere.
void ReparatureingabePruefen(char buchstabe, bool wurzelstift, std::string_view zaehne, std::string_view text,
                             const Tplan& f, int erste, int letzte, Tplan& buchstaben, std::string& pruefzeichen,
                             std::string& meldung) {
  // Relining with border moulding needs a reduced residual dentition.
  if (buchstabe == 'u') {
    std::string maske(32, ' ');
    ZahnlisteMarkieren(zaehne, 'X', maske);
    const bool oben = maske.substr(0, 16).find('X') != std::string::npos;
    const bool unten = maske.substr(16).find('X') != std::string::npos;
    if (oben && !RestgebissReduziert(f, 1, 16)) MeldungAnhaengen(meldung, "Oberkiefer kein reduziertes Restgebiss!");
    if (unten && !RestgebissReduziert(f, 17, 32)) {
      MeldungAnhaengen(meldung, "Unterkiefer kein reduziertes Restgebiss!");
    }
  }
  pruefzeichen.assign(32, '?');

  // Breaks and base parts need the exact teeth.
  const bool bruch = EnthaeltOhneFall(text, "bruch") || EnthaeltOhneFall(text, "sprung") ||
                     EnthaeltOhneFall(text, "basisteil");
  if (bruch && (EnthaeltOhneFall(zaehne, "ok") || EnthaeltOhneFall(zaehne, "uk"))) {
    meldung = "Geben Sie bitte statt OK oder UK genau den Zahn oder die Z\xE4hne an!";
    return;
  }

  Positionsstapel positionen;
  std::string fehler;
  if (!ZahnlisteZuPositionen(zaehne, positionen, fehler)) {
    meldung = fehler + ": Zahnbezeichnung bitte verbessern...";
    return;
  }
  constexpr std::string_view kMaskenbuchstaben = "xbkvtoe";
  for (const Position p : positionen) {
    if (p < erste || p > letzte) continue;
    ReparaturzahnPruefen(buchstabe, wurzelstift, p, f, zaehne, text, pruefzeichen, meldung);
    if (meldung.empty() && kMaskenbuchstaben.find(buchstabe) != std::string_view::npos &&
        buchstaben[p].find(buchstabe) == std::string::npos) {
      buchstaben[p] += buchstabe;
    }
  }
}

// The normal form of the union of two tooth lists.
std::string ZahnlistenVereinigen(std::string_view a, std::string_view b) {
  std::string maske(32, ' ');
  ZahnlisteMarkieren(a, 'X', maske);
  ZahnlisteMarkieren(b, 'X', maske);
  return MarkierteZaehne(maske, 'X');
}

void ReparatursatzEintragen(trepsaetze& saetze, const Reparaturelement& zeile, const std::string& text,
                            const std::string& zaehne, const std::string& frage, const std::string& wort) {
  for (trepsatz& satz : saetze) {
    if (!GleichOhneFall(satz.element, zeile.symbol)) continue;
    if (!IstLeer(zaehne)) satz.gebiet = IstLeer(satz.gebiet) ? zaehne : ZahnlistenVereinigen(satz.gebiet, zaehne);
    return;
  }
  trepsatz satz;
  satz.element = zeile.symbol;
  satz.beschreibung = text;
  satz.gebiet = zaehne;
  if (!IstLeer(zaehne)) satz.frage = frage;
  satz.kuerzel = wort;
  saetze.push_back(std::move(satz));
}

// A table row with the parts the analysis reads taken apart once: the
// prerequisite question, the display text, the option word, whether the row
// is an extension and whether it is a root post.
struct Elementteile {
  const Reparaturelement* element = nullptr;
  std::string frage;
  std::string text;
  std::string wort;
  bool erweiterung = false;
  bool wurzelstift = false;
};

// The rows of each repair letter (a one-character "Funkt."), in table order;
// read once, like the table.
const std::vector<Elementteile>& ZeilenDesBuchstabens(char buchstabe) {
  static const std::array<std::vector<Elementteile>, 256> jeBuchstabe = [] {
    std::array<std::vector<Elementteile>, 256> z;
    for (const Reparaturelement& zeile : Reparaturelemente()) {
      if (zeile.funktion.size() != 1) continue;
      Elementteile t;
      t.element = &zeile;
      t.frage = BeginntMit(zeile.zeile, "?") ? zeile.zeile.substr(1) : std::string();
      const std::size_t gleich = zeile.behandlungselement.find('=');
      t.text = gleich == std::string::npos ? zeile.behandlungselement : zeile.behandlungselement.substr(gleich + 1);
      t.wort = gleich == std::string::npos ? std::string() : Getrimmt(zeile.behandlungselement.substr(0, gleich));
      t.erweiterung = GleichEinemOhneFall(zeile.symbol, {"ERWEITERUNG_MG", "ERWEITERUNG", "MOGU_BASISTEIL_ERWEITERN"});
      t.wurzelstift = GleichEinemOhneFall(zeile.symbol, {"WSK_%", "WSA_%", "WSG_%"});
      z[static_cast<unsigned char>(zeile.funktion[0])].push_back(std::move(t));
    }
    return z;
  }();
  return jeBuchstabe[static_cast<unsigned char>(buchstabe)];
}

// The kept replaced teeth of a denture's word carry its letter in the mask
// (unless a message stands), wherever the teeth dropped stood among them.
void ErsetzteZaehneMarkieren(char buchstabe, const std::string& pruefzeichen, Analyse& a) {
  if (buchstabe != 'e' || !a.meldung.empty()) return;
  for (int p = 1; p <= 32; ++p) {
    if (pruefzeichen[static_cast<std::size_t>(p - 1)] == 'e' && a.buchstaben[p].find('e') == std::string::npos) {
      a.buchstaben[p] += 'e';
    }
  }
}

// One jaw: which letters apply, then every table row of each letter.
void ReparaturartenPruefen(int erste, int letzte, std::string_view vorbereitet, Analyse& a) {
  Tplan f = ZahnreiheGeteilt(vorbereitet);

  // Closed gaps between missing teeth count as missing teeth.
  for (int p = erste + 1; p <= letzte - 1; ++p) {
    if (IstLueckenschluss(f[p]) && GleichEinemOhneFall(OhneRand(f[p - 1]), {"f", "x"}) &&
        GleichEinemOhneFall(OhneRand(f[p + 1]), {"f", "x"})) {
      f[p] = "f";
    }
  }

  // Counts of the jaw.
  const int ersetzt = Zaehlen(f, erste, letzte, {"e"});
  const int fehlend = Zaehlen(f, erste + 1, letzte - 1, {"x", "f", "ix"});
  const int bruecken = BrueckenZaehlen(f, erste, letzte);
  const int kronen = KronenZaehlen(f, erste, letzte);
  const int teleskope = Zaehlen(f, erste, letzte, {"t"});
  const int geschiebe = Zaehlen(f, erste, letzte, {"ko"});
  int ersetztMitEnden = ersetzt;
  if (ersetztMitEnden < 16 && GleichOhneFall(OhneRand(f[erste]), "f")) ++ersetztMitEnden;
  if (ersetztMitEnden < 16 && GleichOhneFall(OhneRand(f[letzte]), "f")) ++ersetztMitEnden;

  // Grinding in and veneers.
  bool schleifbar = false;
  for (int p = 1; p <= 32; ++p) {
    const std::string_view b = OhneRand(f[p]);
    schleifbar = schleifbar || b.empty() || b == "." || b == "+" || GleichEinemOhneFall(b, {"k", "ko"});
  }
  const bool brueckenImMund = BrueckenZaehlen(f, 1, 16) + BrueckenZaehlen(f, 17, 32) > 0;
  const bool ersetztImMund = Zaehlen(f, 1, 32, {"e"}) > 0;
  const bool einschleifen = schleifbar && (brueckenImMund || ersetztImMund || kronen > 0);
  const bool verblendung = kronen > 0 || bruecken > 0 || Zaehlen(f, 1, 32, {"t"}) > 0;

  struct Buchstabe {
    char zeichen;
    bool gilt;
  };
  const std::array<Buchstabe, 12> folge = {{{'s', einschleifen},
                                            {'v', verblendung},
                                            {'k', kronen > 0},
                                            {'b', bruecken > 0},
                                            {'e', ersetzt > 0},
                                            {'u', ersetztMitEnden >= 13},
                                            {'x', ersetzt > 0 && fehlend > 0},
                                            {'a', ersetzt > 0 && fehlend > 0},
                                            {'E', ersetzt > 0 && ersetztMitEnden < 16},
                                            {'t', teleskope > 0},
                                            {'o', geschiebe > 0},
                                            {'r', ersetzt > 0}}};

  for (const Buchstabe& buchstabe : folge) {
    for (const Elementteile& teile : ZeilenDesBuchstabens(buchstabe.zeichen)) {
      const Reparaturelement& zeile = *teile.element;
      const std::string& text = teile.text;

      // The row's teeth.
      std::string zaehne = a.symbole.empty() ? std::string() : SymbolZaehne(a.symbole, zeile.symbol);

      // Entered teeth are checked; without them no position is marked.
      std::string pruefzeichen;
      const std::string meldungVorher = a.meldung;
      if (!IstLeer(zaehne)) {
        ReparatureingabePruefen(buchstabe.zeichen, teile.wurzelstift, zaehne, text, f, erste, letzte, a.buchstaben,
                                pruefzeichen, a.meldung);
      }

      // An extension takes the missing teeth the standard care replaces, in
      // the first calculation.
      if (teile.erweiterung && !a.schonmalgerechnet) {
        std::string maske(32, ' ');
        ZahnlisteMarkieren(zaehne, 'X', maske);
        for (int p = erste + 1; p <= letzte - 1; ++p) {
          if (GleichEinemOhneFall(OhneRand(f[p]), {"x", "ix", "f"}) &&
              BeginntMitOhneFall(OhneRand(a.regelversorgung[p]), "E")) {
            maske[static_cast<std::size_t>(p - 1)] = 'X';
          }
        }
        zaehne = Getrimmt(MarkierteZaehne(maske, 'X'));
      }

      // The record, when the letter applies. A denture's word given over
      // teeth of which some are replaced keeps the replaced ones; the lines
      // this row wrote for the others go, the lines of other rows stay.
      if (buchstabe.gilt) {
        if ((buchstabe.zeichen == 'e' || buchstabe.zeichen == 'r') && !IstLeer(zaehne) &&
            pruefzeichen.find('-') != std::string::npos && pruefzeichen.find('e') != std::string::npos) {
          zaehne = Getrimmt(MarkierteZaehne(pruefzeichen, 'e'));
          a.meldung = meldungVorher;
          ErsetzteZaehneMarkieren(buchstabe.zeichen, pruefzeichen, a);
        }
        ReparatursatzEintragen(a.saetze, zeile, text, zaehne, teile.frage, teile.wort);
      }

      // Extension teeth of a jaw with replaced teeth are marked "x".
      if (!IstLeer(zaehne) && buchstabe.zeichen == 'x' && ersetzt > 0) {
        std::string maske(32, ' ');
        ZahnlisteMarkieren(zaehne, 'X', maske);
        for (int p = 1; p <= 32; ++p) {
          if (maske[static_cast<std::size_t>(p - 1)] == 'X') a.buchstaben[p] = "x";
        }
      }
    }
  }
}

}  // namespace

const std::vector<Reparaturelement>& Reparaturelemente() {
  static const std::vector<Reparaturelement> elemente = [] {
    std::vector<Reparaturelement> e;
    for (const std::string& zeile : Tabellenzeilen()) {
      Ttextfeld felder = KommaTextTeilen(zeile);
      felder.resize(5);
      e.push_back({felder[0], felder[1], felder[2], felder[3], felder[4]});
    }
    return e;
  }();
  return elemente;
}

const Reparaturelement* ReparaturelementSuchen(std::string_view wort) {
  if (wort.empty()) return nullptr;
  // The last row that names the word as the table writes it.
  const std::string gesucht = std::string(wort) + "=";
  const Reparaturelement* gefunden = nullptr;
  const std::vector<Reparaturelement>& elemente = Reparaturelemente();
  for (std::size_t i = 0; i < elemente.size(); ++i) {
    if (Enthaelt(Tabellenzeilen()[i], gesucht) && BeginntMitOhneFall(elemente[i].behandlungselement, gesucht)) {
      gefunden = &elemente[i];
    }
  }
  return gefunden;
}

Ttextfeld ReparatursymboleSammeln(std::string_view reparaturliste) {
  Ttextfeld symbole;
  const Tplan eintraege = ZahnreiheGeteilt(reparaturliste);
  for (int p = 1; p <= 32; ++p) {
    if (EintragIstLeer(eintraege[p])) continue;
    for (const std::string& teil : TextTeilenAn(eintraege[p], ' ')) {
      if (teil.empty()) continue;
      const Reparaturelement* gefunden = ReparaturelementSuchen(teil);
      if (gefunden == nullptr) continue;
      const std::string zahn = FdiText(p);
      bool eingetragen = false;
      for (std::string& zeile : symbole) {
        const std::size_t gleich = zeile.find('=');
        if (gleich != std::string::npos && GleichOhneFall(zeile.substr(0, gleich), gefunden->symbol)) {
          zeile += " " + zahn;
          eingetragen = true;
          break;
        }
      }
      if (!eingetragen) symbole.push_back(gefunden->symbol + "=" + zahn);
    }
  }
  return symbole;
}

bool ReparaturenAnalysieren(std::string_view befund, std::string_view regelversorgung, const Ttextfeld& symbole,
                            bool& schonmalgerechnet, trepsaetze& saetze, std::string& maske, std::string& meldung) {
  meldung.clear();
  saetze.clear();
  maske.clear();

  // Pontics of bridges to extract count as missing.
  const std::string vorbereitet = BrueckengliederZurExtraktion(befund);

  // Upper jaw, then lower jaw, into one letter array.
  Tplan buchstaben;
  const Tplan rv = ZahnreiheGeteilt(regelversorgung);
  Analyse a{symbole, rv, schonmalgerechnet, saetze, buchstaben, meldung};
  ReparaturartenPruefen(1, 16, vorbereitet, a);
  ReparaturartenPruefen(17, 32, vorbereitet, a);

  maske = ZahnreiheVerbinden(buchstaben, '+');
  if (meldung.empty()) schonmalgerechnet = true;
  return !ZahnreiheTextIstLeer(maske);
}

void ReparaturstellenFreigeben(std::string& plan, std::string_view maske) {
  if (IstLeer(maske)) return;
  Tplan p = ZahnreiheGeteilt(ZahnreiheOhneS(plan));
  Tplan m = ZahnreiheGeteilt(maske);

  // The crown anchors of a repaired pontic stay planned.
  for (int k = 1; k <= 32; ++k) {
    if (OhneRand(m[k]) == "+" || IstLeer(m[k]) || !BeginntMitOhneFall(OhneRand(p[k]), "B")) continue;
    const int erste = KieferAnfang(k);
    const int letzte = KieferEnde(k);
    for (int schritt : {-1, +1}) {
      for (int q = k + schritt; q >= erste && q <= letzte; q += schritt) {
        const std::string_view e = OhneRand(p[q]);
        if (GleichEinemOhneFall(e, {"B", ")("})) continue;
        if (GleichOhneFall(e, "K")) m[q] = "+";
        break;
      }
    }
  }

  // Every position still in the mask leaves the plan.
  for (int k = 1; k <= 32; ++k) {
    if (OhneRand(m[k]) != "+" && !IstLeer(m[k])) p[k] = "+";
  }
  plan = ZahnreiheVerbinden(p, '+');
}
