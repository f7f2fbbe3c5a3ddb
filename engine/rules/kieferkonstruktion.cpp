// The analysis runs in nine ordered steps; the last two hold the default
// construction codes and twenty corrections, each a small rule of its own.
// Their order is part of the result: a later correction reads the codes and
// class letters as the earlier ones left them.
//
// "Care" and "therapy" below are the lists after the retention letters were
// split off and the free ends were joined to the replacement; where a rule
// needs a list as it came in, it says so ("as passed in").
#include "engine/rules/kieferkonstruktion.h"

#include <array>

#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/zahnschema.h"
#include "engine/rules/kieferklassen.h"
#include "engine/rules/kieferlisten.h"
#include "platform/kollation.h"

namespace {

// The item trimmed, or empty when it means nothing ("", ".", "+").
std::string Bereinigt(const std::string& eintrag) { return EintragIstLeer(eintrag) ? std::string() : Getrimmt(eintrag); }

Tplan Bereinigt(const Tplan& liste) {
  Tplan ergebnis;
  for (int p = 1; p <= 32; ++p) ergebnis[p] = Bereinigt(liste[p]);
  return ergebnis;
}

class Konstruktion {
 public:
  Konstruktion(const Tplan& befund, const Tplan& rv, const Tplan& tp, const Tkieferzustand& zustand, Tplan& klassen,
               Tplan& aufbau, Tplan& plan, Tplan& halt)
      : bef_(Bereinigt(befund)),
        rvEin_(Bereinigt(rv)),
        tpEin_(Bereinigt(tp)),
        z_(zustand),
        kl_(klassen),
        aufbau_(aufbau),
        plan_(plan),
        halt_(halt) {}

  void Ausfuehren() {
    // The incoming letters are kept apart; the letters start empty.
    eingang_ = Bereinigt(kl_);
    kl_.Leeren();
    aufbau_.Leeren();
    plan_.Leeren();
    halt_.Leeren();
    Haltebuchstaben();
    for (const bool ok : {true, false}) GeschiebeAnRegelbruecken(KieferbereichVon(ok));
    for (const bool ok : {true, false}) FreiendenZumErsatz(KieferbereichVon(ok));
    // The class letters of both jaws.
    ArtDesZeKlassifizieren(bef_, rv_, tp_, halt_, eingang_, z_.okatro, true, kl_);
    ArtDesZeKlassifizieren(bef_, rv_, tp_, halt_, eingang_, z_.ukatro, false, kl_);
    Aufbauzeile();
    // Per jaw, whether some different-kind position is removable.
    for (int p = 1; p <= 32; ++p) {
      if (KlasseIst(p, "a") && BeginntMitOhneFall(tp_[p], "E")) andersartigerErsatz_[Kiefer(p)] = true;
    }
    Konstruktionszeile();
    Korrekturen();
  }

 private:
  static std::size_t Kiefer(int p) { return p <= 16 ? 0 : 1; }
  Tkieferlisten Listen(const Tkieferbereich& k) const { return Tkieferlisten{bef_, rv_, tp_, k}; }

  bool KlasseIst(int p, std::string_view b) const { return GleichOhneFall(kl_[p], b); }
  bool KlasseGenau(int p, std::string_view b) const { return kl_[p] == b; }
  void Setzen(int p, std::string_view b) { kl_[p] = std::string(b); }
  // A change of a code that moves standard care to the same kind.
  void ZuGleichartig(int p) {
    if (KlasseGenau(p, "z")) Setzen(p, "g");
  }

  bool KieferHat(const Tkieferbereich& k, auto&& bedingung) const {
    for (int p = k.erste; p <= k.letzte; ++p) {
      if (bedingung(p)) return true;
    }
    return false;
  }

  // The retention letters leave care and therapy for the retention
  // code: "H" in both gives "H~H", only in the therapy "~H", only in the care
  // nothing (the letter is still removed).
  void Haltebuchstaben() {
    for (int p = 1; p <= 32; ++p) {
      std::string therapie = tpEin_[p] == "EO" ? std::string("E-") : tpEin_[p];
      std::string regel = rvEin_[p];
      for (const char buchstabe : {'H', 'O', 'o', '-', '='}) {
        std::string notiz;
        if (const auto i = regel.find(buchstabe); i != std::string::npos) {
          regel.erase(i, 1);
          notiz += buchstabe;
        }
        if (const auto i = therapie.find(buchstabe); i != std::string::npos) {
          therapie.erase(i, 1);
          notiz += '~';
          notiz += buchstabe;
        }
        if (notiz.find('~') != std::string::npos) halt_[p] += notiz;
      }
      rv_[p] = regel;
      tp_[p] = therapie;
    }
  }

  // An attachment beside a bridge of the standard care stays on one
  // anchor only. Every bridge first takes the attachments beside it back to
  // the plan alone; then each inner bridge between crowns gives one of its
  // anchors the attachment of the standard care again, judged on the codes
  // as all bridges left them, so that no bridge undoes what another one
  // decided and the order of the bridges along the chart does not matter.
  void GeschiebeAnRegelbruecken(const Tkieferbereich& k) {
    auto herabstufen = [&](int p) {
      if (k.Enthaelt(p) && GleichOhneFall(halt_[p], "O~O")) halt_[p] = "~O";
    };
    const Tkieferlisten l = Listen(k);
    const auto laeufe = Laeufe(rv_, k, "B");
    for (const auto& lauf : laeufe) {
      if (lauf.anfang != k.erste) herabstufen(lauf.anfang - 1);
      if (lauf.ende != k.letzte) herabstufen(lauf.ende + 1);
    }
    const auto herabgestuft = halt_;
    auto H = [&](int p) -> const std::string& { return Eintrag(herabgestuft, k, p); };
    for (const auto& lauf : laeufe) {
      const int s = lauf.anfang;
      const int e = lauf.ende;
      if (s == k.erste || e == k.letzte) continue;
      if (!EnthaeltOhneFall(l.Rv(s - 1), "K") || !EnthaeltOhneFall(l.Rv(e + 1), "K")) continue;
      int kandidat = 0;
      if (GleichOhneFall(H(s - 1), "~O") && !BeginntMitOhneFall(l.Rv(s - 2), "E") && !BeginntMitOhneFall(l.Tp(s - 2), "E") &&
          !BeginntMitOhneFall(l.Tp(s), "E")) {
        kandidat = s - 1;
      }
      if (GleichOhneFall(H(e + 1), "~O") && !BeginntMitOhneFall(l.Rv(e + 2), "E") && !BeginntMitOhneFall(l.Tp(e + 2), "E") &&
          !BeginntMitOhneFall(l.Tp(e), "E")) {
        kandidat = e + 1;
      }
      if (kandidat != 0) halt_[kandidat] = "O~O";
    }
  }

  // A missing jaw end beside a removable replacement becomes part of
  // it, in care and therapy.
  void FreiendenZumErsatz(const Tkieferbereich& k) {
    const Tkieferlisten l = Listen(k);
    if (!KieferHat(k, [&](int p) { return BeginntMitOhneFall(rv_[p], "E"); }) ||
        !KieferHat(k, [&](int p) { return BeginntMitOhneFall(tp_[p], "E"); })) {
      return;
    }
    for (const auto& [ende, nachbar] : {std::pair{k.erste, k.erste + 1}, std::pair{k.letzte, k.letzte - 1}}) {
      if (GleichEinemOhneFall(bef_[ende], {"f", "x", "e", "ix", "ew"}) && BeginntMitOhneFall(l.Tp(nachbar), "E") &&
          IstLeer(rv_[ende]) && IstLeer(tp_[ende])) {
        rv_[ende] = "E";
        tp_[ende] = "E";
      }
    }
  }

  // Post build-ups under planned work.
  void Aufbauzeile() {
    for (int p = 1; p <= 32; ++p) {
      if (EnthaeltOhneFall(rv_[p], "R") || IstLeer(tp_[p])) continue;
      if (GleichOhneFall(bef_[p], "wsa")) {
        aufbau_[p] = "G~wsa";
      } else if (BeginntMitOhneFall(bef_[p], "ws")) {
        aufbau_[p] = KlasseIst(p, "a") ? "A~" + bef_[p] : bef_[p];
      }
    }
  }

  // Retention row and construction code of every position.
  void Konstruktionszeile() {
    for (int p = 1; p <= 32; ++p) {
      const Tkieferbereich k = KieferbereichDer(p);
      std::string& h = halt_[p];
      // A clasp of a jaw with different-kind removable work.
      if (GleichOhneFall(h, "H~H") && andersartigerErsatz_[Kiefer(p)]) h = "A~H";
      // A clasp where the care is a telescope is a clasp of the care, unless
      // the jaw has an implant telescope.
      if (GleichOhneFall(h, "~H") && BeginntMitOhneFall(rvEin_[p], "T") &&
          !KieferHat(k, [&](int q) { return BeginntMitOhneFall(tp_[q], "ST"); })) {
        h = "H~H";
        Setzen(p, EnthaeltOhneFall(tp_[p], "M") ? "g" : "z");
      }
      // A clasp without care is private unless the work is different-kind.
      if (GleichOhneFall(h, "~H") && !KlasseIst(p, "a")) Setzen(p, "p");
      plan_[p] = Konstruktionscode(p);
    }
  }

  std::string Konstruktionscode(int p) const {
    const std::string& rv = rv_[p];
    const std::string& tp = tp_[p];
    const std::string& kl = kl_[p];
    if (IstLeer(rv) && IstLeer(tp) && IstLeer(halt_[p])) return KlasseIst(p, "e") ? "X~Y" : "";
    const bool lueckenschluss = GleichOhneFall(bef_[p], ")(");
    // A closed gap bridged by a pontic.
    if (lueckenschluss && BeginntMitOhneFall(tp, "B")) {
      if (EnthaeltOhneFall(tp, "P")) return "L~BP";
      if (IstLeer(kl) || kl == "z") return "L~B";
      if (kl == "a") return "LA~B";
      if (IstLeer(rv)) return "L~B";
      return "L" + rv.substr(0, 1) + "~B";
    }
    if (lueckenschluss && GleichOhneFall(tp, "AP")) return "L~AP";
    if (KlasseIst(p, "a")) return "A~" + tp;
    if (lueckenschluss && BeginntMitOhneFall(tp, "E")) return "L~" + tp;
    // Implant work, judged on the therapy as passed in.
    if (GleichEinemOhneFall(bef_[p], {"fi", "i", "sw"}) || BeginntMitOhneFall(tpEin_[p], "S")) return plattform::Gross(kl) + "~" + tp;
    if (GleichOhneFall(rv, tp) && kl == "g") return "G~" + tp;
    if (KlasseIst(p, "k")) return "X~E";
    if (KlasseIst(p, "m")) return "Y~E";
    return Getrimmt(rv) + "~" + Getrimmt(tp);
  }

  // The digit of the bridge-anchor text at a position; 0 for none.
  int Brueckenanker(int p) const {
    const auto i = static_cast<std::size_t>(p - 1);
    if (i >= z_.brueckenanker.size()) return 0;
    const char c = z_.brueckenanker[i];
    return c >= '0' && c <= '9' ? c - '0' : 0;
  }

  // Whether the jaw's plan holds a removable denture on a cast base: a
  // removable replacement over standard care, of that care or of the same
  // kind (class "z" or "g"), held by the remaining teeth (a retention code,
  // a telescope or root cap in the therapy, an existing telescope or
  // attachment crown in the findings). None without such a replacement: no
  // removable work, a replacement of a different kind or without standard
  // care (its base is part of that private work), an extension of an
  // existing denture (whose base is there). None for a full or resin
  // denture without retention (a metal base wished for it, 98e, is billed
  // with the denture), an interim denture, a jaw where a cast base is not
  // wanted (overdenture, atrophy), a private plan, or a private cast base,
  // which the construction row names itself ("G~EMG").
  bool MitModellgussbasis(const Tkieferbereich& k) const {
    const bool oben = k.oberkiefer;
    if (!(oben ? z_.okmogu : z_.ukmogu) || z_.privathkp) return false;
    if (oben ? (z_.OK_98eprivat || z_.istinterimstotale_ok) : (z_.UK_98eprivat || z_.istinterimstotale_uk)) {
      return false;
    }
    const bool ersatz = KieferHat(k, [&](int q) {
      return BeginntMitOhneFall(tp_[q], "E") && !rv_[q].empty() && (KlasseIst(q, "z") || KlasseIst(q, "g"));
    });
    const bool gehalten = KieferHat(k, [&](int q) {
      return (!halt_[q].empty() && halt_[q] != "~o") || EnthaeltOhneFall(tp_[q], "T") ||
             EnthaeltOhneFall(tp_[q], "R") || GleichEinemOhneFall(bef_[q], {"t", "ko"});
    });
    return ersatz && gehalten;
  }

  // The corrections, in order; each reads the codes the earlier ones left.
  void Korrekturen() {
    const Tkieferbereich ok = KieferbereichVon(true);
    const Tkieferbereich uk = KieferbereichVon(false);
    const std::array<Tkieferbereich, 2> kiefer{ok, uk};

    // A cast base: in a jaw whose plan holds a denture on a cast base, the
    // first position without retention code stands in for the base.
    for (const auto& k : kiefer) {
      if (!MitModellgussbasis(k)) continue;
      for (int p = k.erste; p < k.letzte; ++p) {
        if (halt_[p].empty()) {
          halt_[p] = "Z~H";
          break;
        }
      }
    }

    // An interim full denture is standard care.
    for (const auto& [k, interim] : {std::pair{ok, z_.istinterimstotale_ok}, std::pair{uk, z_.istinterimstotale_uk}}) {
      if (!interim) continue;
      for (int p = k.erste; p <= k.letzte; ++p) {
        if (GleichOhneFall(plan_[p], "A~E")) {
          plan_[p] = "E~E";
          Setzen(p, "z");
        }
      }
    }

    // Root caps on implants under a removable replacement.
    for (const auto& k : kiefer) {
      if (!KieferHat(k, [&](int q) { return EnthaeltOhneFall(plan_[q], "E"); })) continue;
      const bool mitEE = KieferHat(k, [&](int q) { return GleichOhneFall(plan_[q], "E~E"); });
      for (int p = k.erste; p <= k.letzte; ++p) {
        if (EnthaeltOhneFall(plan_[p], "A~SR")) halt_[p] = mitEE ? "E~E" : "~E";
      }
    }

    // Removable work of the care and without care in one jaw is care.
    for (const auto& k : kiefer) {
      if (!KieferHat(k, [&](int q) { return GleichOhneFall(plan_[q], "E~E"); }) ||
          !KieferHat(k, [&](int q) { return GleichOhneFall(plan_[q], "~E"); })) {
        continue;
      }
      for (int p = k.erste; p <= k.letzte; ++p) {
        if (GleichOhneFall(plan_[p], "~E")) plan_[p] = "E~E";
      }
    }

    // A private plan keeps only the therapy part of every code.
    if (z_.privathkp) {
      for (int p = 1; p <= 32; ++p) {
        for (std::string* code : {&plan_[p], &halt_[p], &aufbau_[p]}) {
          if (const auto i = code->find('~'); i != std::string::npos) code->erase(0, i);
        }
        if (!IstLeer(aufbau_[p]) && aufbau_[p].find('~') == std::string::npos) aufbau_[p] = "~" + aufbau_[p];
      }
    }

    // A special system written in the lab text.
    auto spezSystem = [&](int p) { return EnthaeltOhneFall(z_.labor[p], "spez. System"); };
    for (int p = 1; p <= 32; ++p) {
      if (!spezSystem(p)) continue;
      if (GleichEinemOhneFall(plan_[p], {"E~E", "~E"})) {
        plan_[p] = "G~EE";
        ZuGleichartig(p);
      } else if (GleichOhneFall(plan_[p], "A~E")) {
        plan_[p] = "A~EE";
        ZuGleichartig(p);
      }
      if (EnthaeltOhneFall(plan_[p], "R")) {
        halt_[p] = "G~EE";
        ZuGleichartig(p);
      }
      if (GleichEinemOhneFall(halt_[p], {"E~E", "~E"})) {
        halt_[p] = "G~EE";
        ZuGleichartig(p);
      }
    }
    for (const auto& k : kiefer) {
      if (!KieferHat(k, spezSystem)) continue;
      for (int p = k.erste; p <= k.letzte; ++p) {
        if (GleichEinemOhneFall(halt_[p], {"H~H", "~H"})) {
          halt_[p] = "G~H";
          ZuGleichartig(p);
        }
      }
    }

    // An overdenture that is not possible by the care is of the same kind.
    for (const auto& [k, deck] : {std::pair{ok, z_.okdeck && !z_.deckmoeglich_ok},
                                  std::pair{uk, z_.ukdeck && !z_.deckmoeglich_uk}}) {
      if (!deck) continue;
      for (int p = k.erste; p <= k.letzte; ++p) {
        if (GleichEinemOhneFall(plan_[p], {"E~E", "~E"})) {
          plan_[p] = "G~ED";
          ZuGleichartig(p);
        }
      }
    }

    // An "o" of the therapy alone names no element.
    for (int p = 1; p <= 32; ++p) {
      if (halt_[p] == "~o") halt_[p].clear();
    }

    // Root caps in a jaw with cast base, clasps on teeth or many caps are
    // of the same kind.
    for (const auto& [k, mogu] : {std::pair{ok, z_.okmogu}, std::pair{uk, z_.ukmogu}}) {
      int kappen = 0;
      for (int p = k.erste; p <= k.letzte; ++p) {
        if (EnthaeltOhneFall(plan_[p], "R~R")) ++kappen;
      }
      const bool klammerAmZahn = KieferHat(k, [&](int q) {
        return EnthaeltOhneFall(halt_[q], "H") && !GleichEinemOhneFall(bef_[q], {"f", "x", "e", "ix", "ew"});
      });
      if (!mogu && !klammerAmZahn && kappen <= 3) continue;
      for (int p = k.erste; p <= k.letzte; ++p) {
        if (EnthaeltOhneFall(plan_[p], "R~R")) {
          plan_[p] = "G~R";
          Setzen(p, "g");
        }
      }
    }

    // Adhesive anchors beside an implant in a bridge gap of the care.
    for (int p = 2; p <= 31; ++p) {
      if (p == 16 || p == 17) continue;
      if (!GleichOhneFall(bef_[p], "fi") || !BeginntMitOhneFall(rvEin_[p], "B")) continue;
      for (const int q : {p - 1, p + 1}) {
        const bool kroneEin = (BeginntMitOhneFall(rvEin_[q], "K") || BeginntMitOhneFall(rvEin_[q], "P")) &&
                              (BeginntMitOhneFall(tpEin_[q], "K") || BeginntMitOhneFall(tpEin_[q], "P"));
        if (!kroneEin || Brueckenanker(q) > 2) continue;
        const auto i = plan_[q].find('~');
        if (i == std::string::npos) continue;
        plan_[q] = "A" + plan_[q].substr(i);
        Setzen(q, "a");
      }
    }

    // An attachment-retained prosthesis is different-kind.
    for (int p = 1; p <= 32; ++p) {
      if (plan_[p] == "E~AP" || plan_[p] == "L~AP") Setzen(p, "a");
    }

    // A private cast base of the prosthesis.
    for (const auto& [k, privat98e] : {std::pair{ok, z_.OK_98eprivat}, std::pair{uk, z_.UK_98eprivat}}) {
      if (!privat98e) continue;
      for (int p = k.erste; p <= k.letzte; ++p) {
        if (GleichOhneFall(plan_[p], "E~E")) {
          plan_[p] = "G~EMG";
          Setzen(p, "g");
        }
      }
    }

    // A chairside ceramic pontic.
    for (int p = 1; p <= 32; ++p) {
      if (!EnthaeltOhneFall(z_.labor[p], "Cerec") || !plattform::EndetMitOhneFall(plan_[p], "~BM")) continue;
      std::string neu;
      const std::string gross = plattform::Gross(plan_[p]);
      for (std::size_t i = 0; i < plan_[p].size();) {
        if (gross.compare(i, 3, "~BM") == 0) {
          neu += "~BC";
          i += 3;
        } else {
          neu += plan_[p][i++];
        }
      }
      plan_[p] = neu;
    }

    // An adhesive wing on a crown of the care, of the same kind.
    for (int p = 1; p <= 32; ++p) {
      if (GleichEinemOhneFall(plan_[p], {"KV~A", "K~A"}) && KlasseGenau(p, "g")) plan_[p] = "G~A";
    }

    // A two-wing adhesive bridge at the incisors.
    for (const auto& [von, bis] : {std::pair{7, 10}, std::pair{23, 26}}) {
      for (int p = von; p <= bis; ++p) {
        if (GleichEinemOhneFall(plan_[p], {"BV~AV", "B~AV", "BV~ABV", "B~ABV"}) && KlasseGenau(p, "z") &&
            EnthaeltOhneFall(plan_[p - 1], "~A") && EnthaeltOhneFall(plan_[p + 1], "~A")) {
          plan_[p] += "2";
        }
      }
    }

    // Adhesive and attachment work over a removable care is different-kind.
    for (int p = 1; p <= 32; ++p) {
      if (GleichEinemOhneFall(plan_[p], {"E~AV", "E~AM", "E~ABV", "E~ABM", "~A"})) Setzen(p, "a");
    }

    // A removable jaw end beside a telescope or crown without care.
    for (const auto& [ende, nachbar] :
         {std::pair{16, 15}, std::pair{32, 31}, std::pair{1, 2}, std::pair{17, 18}}) {
      if (KlasseGenau(ende, "g") && IstLeer(rv_[ende]) && tp_[ende] == "E" &&
          (BeginntMitOhneFall(tp_[nachbar], "T") || BeginntMitOhneFall(tp_[nachbar], "K"))) {
        Setzen(ende, "z");
      }
    }

    // Crowns beside an implant crown in a bridge of the care.
    for (int p = 2; p <= 31; ++p) {
      if (p == 16 || p == 17) continue;
      if (!BeginntMitOhneFall(tp_[p], "SK") || !BeginntMitOhneFall(rv_[p], "B")) continue;
      for (const int q : {p - 1, p + 1}) {
        if (BeginntMitOhneFall(tp_[q], "K") && (p <= 16 || BeginntMitOhneFall(rv_[q], "K"))) Setzen(q, "a");
      }
    }

    // Crowns held with a telescope of the care: the bridge they anchor is
    // of the same kind.
    for (const auto& k : kiefer) {
      const Tkieferlisten l = Listen(k);
      for (int p = k.erste; p <= k.letzte; ++p) {
        if (!BeginntMitOhneFall(rv_[p], "T") || !BeginntMitOhneFall(tp_[p], "K") || !EnthaeltOhneFall(halt_[p], "O") || !KlasseGenau(p, "a")) {
          continue;
        }
        Setzen(p, "g");
        if (const int links = l.BrueckeLinks(p); l.TherapieBeginntMit(links, {"K"})) {
          for (int q = links; q < p; ++q) Setzen(q, "g");
        }
        if (const int rechts = l.BrueckeRechts(p); l.TherapieBeginntMit(rechts, {"K"})) {
          for (int q = p + 1; q <= rechts; ++q) Setzen(q, "g");
        }
      }
    }

    // A same-kind bridge over a removable care.
    for (int p = 1; p <= 32; ++p) {
      if (BeginntMitOhneFall(rv_[p], "E") && BeginntMitOhneFall(tp_[p], "B") && KlasseGenau(p, "g")) plan_[p] = "G~" + tp_[p];
    }
  }

  const Tplan bef_;
  const Tplan rvEin_;  // the care as passed in
  const Tplan tpEin_;  // the therapy as passed in
  const Tkieferzustand& z_;
  Tplan& kl_;
  Tplan& aufbau_;
  Tplan& plan_;
  Tplan& halt_;

  Tplan rv_;  // the care without retention letters
  Tplan tp_;  // the therapy without retention letters
  Tplan eingang_;
  std::array<bool, 2> andersartigerErsatz_{};
};

}  // namespace

void KieferKonstruktionAnalysieren(const Tplan& befund, const Tplan& rv, const Tplan& tp, const Tkieferzustand& zustand,
                                   Tplan& klassen, Tplan& aufbau, Tplan& plan, Tplan& halt) {
  Konstruktion(befund, rv, tp, zustand, klassen, aufbau, plan, halt).Ausfuehren();
}

Tplan KlassenAusText(std::string_view text) {
  Tplan klassen;
  if (text.size() < 32) return klassen;
  for (int p = 1; p <= 32; ++p) {
    const char c = text[static_cast<std::size_t>(p - 1)];
    if (!EintragIstLeer(std::string(1, c))) klassen[p] = std::string(1, c);
  }
  return klassen;
}

std::string KlassenAlsKommatext(const Tplan& klassen) { return ZahnreiheVerbinden(klassen, '+'); }
