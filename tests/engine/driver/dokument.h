// Test helpers for the driver: one request through the exported ZE, and the
// pieces of the result document a test reads (a pair's value, the subsidy
// rows, the rows of an alternative array).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/driver/rulomat.h"
#include "engine/foundation/eingabe.h"
#include "engine/foundation/motorzustand.h"
#include "engine/foundation/packen.h"
#include "engine/foundation/zahnschema.h"
#include "platform/hostordner.h"
#include "platform/olestring.h"
#include "platform/uhr.h"

// The engine state reset before and after each case, the clock at 1.3.2025.
class AmErstenMaerz2025 : public ::testing::Test {
 protected:
  void SetUp() override {
    MotorzustandZuruecksetzen();
    plattform::HeuteSetzen({2025, 3, 1});
  }
  void TearDown() override {
    MotorzustandZuruecksetzen();
    plattform::HeuteZuruecksetzen();
  }
};

// The engine state reset before and after each case, the clock at 1.3.2026.
class AmErstenMaerz2026 : public ::testing::Test {
 protected:
  void SetUp() override {
    MotorzustandZuruecksetzen();
    plattform::HeuteSetzen({2026, 3, 1});
  }
  void TearDown() override {
    MotorzustandZuruecksetzen();
    plattform::HeuteZuruecksetzen();
  }
};

// An empty host folder of its own (no marker files, no point-value file, a
// fresh "ZADA.db3"), no practice folder configured and the search for the
// practice software counted as done without a find, so that no practice data
// of the machine enter the answers (and no hint that a configured practice's
// data are not used); the engine state reset before and after, the clock
// reset after. `name` begins the folder's name.
class EigenerHostordner : public ::testing::Test {
 protected:
  explicit EigenerHostordner(const char* name) : name_(name) {}
  void SetUp() override {
    std::string muster = (std::filesystem::temp_directory_path() / (name_ + "-XXXXXX")).string();
    ASSERT_NE(mkdtemp(muster.data()), nullptr);
    host_ = muster;
    plattform::HostOrdnerUmleiten(host_.string() + "/");
    unsetenv("PLAVO_PRAXISORDNER");
    MotorzustandZuruecksetzen();
    Motorzustand().praxisdaten.sucheErfolglos = true;
  }
  void TearDown() override {
    MotorzustandZuruecksetzen();
    plattform::HostOrdnerUmleiten("");
    plattform::HeuteZuruecksetzen();
    unsetenv("PLAVO_PRAXISORDNER");
    std::error_code fehler;
    std::filesystem::remove_all(host_, fehler);
  }

  std::string name_;
  std::filesystem::path host_;
};

// An empty host folder of its own (as EigenerHostordner) with the clock at
// 1.3.2026, for tests that ask many requests.
class EigenerHostordnerAmErstenMaerz2026 : public EigenerHostordner {
 protected:
  explicit EigenerHostordnerAmErstenMaerz2026(const char* name) : EigenerHostordner(name) {}
  void SetUp() override {
    EigenerHostordner::SetUp();
    plattform::HeuteSetzen({2026, 3, 1});
  }
};

// The answer of ZE to the request, unpacked when it is a packed document.
struct ZeAntwort {
  std::string roh;       // the answer as ZE gave it
  std::string dokument;  // the unpacked document, empty when there is none
};

inline ZeAntwort ZeFragen(std::string_view anfrage) {
  plattform::OleString ein = plattform::OleStringAusAnsi(anfrage);
  plattform::OleString aus = nullptr;
  ZE(ein, &aus);
  ZeAntwort a;
  a.roh = plattform::OleStringZuAnsi(aus);
  plattform::OleStringFreigeben(aus);
  plattform::OleStringFreigeben(ein);
  if (!a.roh.starts_with("-") && !TextEntpacken(a.roh, a.dokument)) ADD_FAILURE() << "not a packed document";
  return a;
}

// The value of the top-level pair `schluessel` (escapes left as written);
// "<none>" when the document has no such pair.
inline std::string Wert(const std::string& dokument, std::string_view schluessel) {
  const std::string anfang = "\"" + std::string(schluessel) + "\":\"";
  const std::size_t p = dokument.find(anfang);
  if (p == std::string::npos) return "<none>";
  const std::size_t a = p + anfang.size();
  std::size_t e = a;
  while (e < dokument.size() && !(dokument[e] == '"' && dokument[e - 1] != '\\')) ++e;
  return dokument.substr(a, e - a);
}

// The rows of the array `schluessel`, each as its pairs of name and value
// (values with their escapes left as written), in the order of the document.
inline std::vector<std::vector<std::pair<std::string, std::string>>> ZeilenMitNamen(const std::string& dokument,
                                                                                    std::string_view schluessel) {
  std::vector<std::vector<std::pair<std::string, std::string>>> zeilen;
  const std::size_t p = dokument.find("\"" + std::string(schluessel) + "\":[");
  if (p == std::string::npos) return zeilen;
  const std::size_t ende = dokument.find("\r]", p);
  std::size_t q = p;
  while (true) {
    const std::size_t auf = dokument.find('{', q);
    if (auf == std::string::npos || auf > ende) break;
    const std::size_t zu = dokument.find('}', auf);
    std::vector<std::pair<std::string, std::string>> zeile;
    std::size_t r = auf;
    while (true) {
      const std::size_t doppel = dokument.find("\":\"", r);
      if (doppel == std::string::npos || doppel > zu) break;
      const std::size_t name = dokument.rfind('"', doppel - 1);
      std::size_t e = doppel + 3;
      while (e < zu && !(dokument[e] == '"' && dokument[e - 1] != '\\')) ++e;
      zeile.emplace_back(dokument.substr(name + 1, doppel - name - 1), dokument.substr(doppel + 3, e - doppel - 3));
      r = e + 1;
    }
    zeilen.push_back(std::move(zeile));
    q = zu + 1;
  }
  return zeilen;
}

// The rows of the array `schluessel`, each as its values joined by "|".
inline std::vector<std::string> Zeilen(const std::string& dokument, std::string_view schluessel) {
  std::vector<std::string> zeilen;
  for (const auto& paare : ZeilenMitNamen(dokument, schluessel)) {
    std::string zeile;
    for (const auto& [name, wert] : paare) {
      if (!zeile.empty()) zeile += "|";
      zeile += wert;
    }
    zeilen.push_back(zeile);
  }
  return zeilen;
}

// The value named `name` of a row of `ZeilenMitNamen`, without the quotes and
// backslashes the writer puts around some numbers ("\"001 0\"" gives
// "001 0"); empty when the row has no such value.
inline std::string Feldwert(const std::vector<std::pair<std::string, std::string>>& zeile, std::string_view name) {
  std::string wert;
  for (const auto& [n, w] : zeile) {
    if (n != name) continue;
    for (const char c : w) {
      if (c != '"' && c != '\\') wert += c;
    }
    break;
  }
  return wert;
}

// The subsidy rows of the answer as "number|count|teeth", in the answer's
// order.
inline std::vector<std::string> Zuschusszeilen(const std::string& dokument) {
  std::vector<std::string> zeilen;
  for (const auto& zeile : ZeilenMitNamen(dokument, "Festzuschuesse")) {
    zeilen.push_back(Feldwert(zeile, "Nummer") + "|" + Feldwert(zeile, "Anzahl") + "|" + Feldwert(zeile, "Zahn"));
  }
  return zeilen;
}

// --- New care beside entered repairs ------------------------------------------

// The request without its repair words: every word beginning ">" left out,
// and the tooth list written right before it ("15,14,13 >wdeb"); a word
// before it that is no tooth list ("35 e >ufrandkst") stays.
inline std::string OhneReparaturworte(std::string_view anfrage) {
  std::vector<std::string> woerter;
  std::string wort;
  for (const char c : std::string(anfrage) + " ") {
    if (c != ' ') {
      wort += c;
      continue;
    }
    if (wort.starts_with(">")) {
      const bool zahnliste = !woerter.empty() && !woerter.back().empty() &&
                             (woerter.back().find_first_not_of("0123456789,-") == std::string::npos ||
                              woerter.back() == "ok" || woerter.back() == "uk");
      if (zahnliste) woerter.pop_back();
    } else if (!wort.empty()) {
      woerter.push_back(wort);
    }
    wort.clear();
  }
  std::string text;
  for (const std::string& w : woerter) text += (text.empty() ? "" : " ") + w;
  return text;
}

// The hint key on new care beside entered repairs of one jaw's hint keys (the
// document's "KOM-OK" or "KOM-UK", a comma text with quotes, escaped as the
// document writes it); empty when the jaw has none.
inline std::string NeunebenHinweis(const std::string& kom) {
  std::string text;
  for (std::size_t i = 0; i < kom.size(); ++i) {
    if (kom[i] == '\\' && i + 1 < kom.size()) ++i;
    text += kom[i];
  }
  std::string schluessel;
  bool inAnfuehrung = false;
  for (const char c : text + ",") {
    if (c == '"') {
      inAnfuehrung = !inAnfuehrung;
    } else if (c == ',' && !inAnfuehrung) {
      if (schluessel.starts_with("neuneben|")) return schluessel;
      schluessel.clear();
    } else {
      schluessel += c;
    }
  }
  return {};
}

// The chart positions (1..32) of a tooth list as the answer writes it, read
// here on its own terms rather than by the engine's tooth-list routines:
// items joined by ","; an item is an FDI number of a permanent tooth, or two
// joined by "-" for every position between them in chart order (upper jaw 18
// to 11 and 21 to 28, lower jaw 38 to 31 and 41 to 48), or "OK"/"UK" for a
// whole jaw, which counts only when `kiefer` is set. Any other item fails the
// test.
inline std::vector<int> ZahnlisteStellenLesen(std::string_view liste, bool kiefer) {
  const auto stelle = [](std::string_view zahl) {
    if (zahl.size() != 2 || zahl[1] < '1' || zahl[1] > '8') return 0;
    const int n = zahl[1] - '0';
    switch (zahl[0]) {
      case '1': return 9 - n;
      case '2': return 8 + n;
      case '3': return 25 - n;
      case '4': return 24 + n;
      default: return 0;
    }
  };
  std::vector<int> stellen;
  std::string eintrag;
  for (const char c : std::string(liste) + ",") {
    if (c != ',') {
      eintrag += c;
      continue;
    }
    if (eintrag == "OK" || eintrag == "UK") {
      for (int p = eintrag == "OK" ? 1 : 17, e = p + 15; kiefer && p <= e; ++p) stellen.push_back(p);
    } else if (!eintrag.empty()) {
      const std::size_t strich = eintrag.find('-');
      const int a = stelle(std::string_view(eintrag).substr(0, strich));
      const int b = strich == std::string::npos ? a : stelle(std::string_view(eintrag).substr(strich + 1));
      if (a == 0 || b == 0) ADD_FAILURE() << "tooth list \"" << liste << "\": item \"" << eintrag << "\"";
      for (int p = std::min(a, b); a != 0 && b != 0 && p <= std::max(a, b); ++p) stellen.push_back(p);
    }
    eintrag.clear();
  }
  std::sort(stellen.begin(), stellen.end());
  stellen.erase(std::unique(stellen.begin(), stellen.end()), stellen.end());
  return stellen;
}

// The items 1..32 of a Zahnreihe text as the answer writes it.
inline std::vector<std::string> ZahnreihePosten(const std::string& text) {
  std::vector<std::string> posten{std::string()};
  std::string eintrag;
  for (const char c : text + ",") {
    if (c != ',') {
      eintrag += c;
      continue;
    }
    posten.push_back(eintrag);
    eintrag.clear();
  }
  posten.resize(33);
  return posten;
}

// The teeth a "neuneben" key names (ZahnlisteStellenLesen of its list, whole
// jaws not counted); none for an empty key.
inline std::vector<int> NeunebenStellen(const std::string& schluessel) {
  if (schluessel.empty()) return {};
  return ZahnlisteStellenLesen(schluessel.substr(schluessel.find('|') + 1), false);
}

// What the answer `ohne` to the request without its repair words tells of
// the teeth the hint beside the repairs of `anfrage` names, per jaw: the
// positions of its therapy items other than a clasp alone ("H") and, when it
// was calculated through and is no private plan, the teeth its subsidy rows
// list (a row for a whole jaw lists none); less the teeth the repair words
// name. An answer asking to check marked positions gives its therapy alone.
// Any other message, or no document, leaves it open (`beurteilt` false): the
// hint then depends on each jaw's own request.
struct NeunebenSoll {
  bool beurteilt = false;
  std::vector<int> ok, uk;  // chart positions, ascending
};

inline NeunebenSoll NeunebenErwartet(std::string_view anfrage, const ZeAntwort& ohne) {
  NeunebenSoll soll;
  if (ohne.dokument.empty()) return soll;
  const std::string meldung = Wert(ohne.dokument, "Meldung");
  const bool markiert = meldung.find("Bitte pr\\u00FCfen Sie die markierten Stellen") != std::string::npos;
  if (!meldung.empty() && !markiert) return soll;
  soll.beurteilt = true;
  std::vector<bool> geplant(33, false);
  const std::vector<std::string> therapie = ZahnreihePosten(Wert(ohne.dokument, "Therapieplan"));
  for (int p = 1; p <= 32; ++p) {
    const std::string& t = therapie[static_cast<std::size_t>(p)];
    if (!t.empty() && t != "+" && t != "." && t != "H" && t != "h") geplant[static_cast<std::size_t>(p)] = true;
  }
  if (meldung.empty() && Wert(ohne.dokument, "PrivatHKP") != "W") {
    for (const auto& zeile : ZeilenMitNamen(ohne.dokument, "Festzuschuesse")) {
      for (const int p : ZahnlisteStellenLesen(Feldwert(zeile, "Zahn"), false)) geplant[static_cast<std::size_t>(p)] = true;
    }
  }
  Eingabeteile teile;
  EXPECT_TRUE(EingabeZerlegen(anfrage, false, teile)) << anfrage;
  const std::vector<std::string> reparatur = ZahnreihePosten(teile.reparatur);
  for (int p = 1; p <= 32; ++p) {
    const std::string& r = reparatur[static_cast<std::size_t>(p)];
    if (!r.empty() && r != "+" && r != ".") geplant[static_cast<std::size_t>(p)] = false;
    if (geplant[static_cast<std::size_t>(p)]) (p <= 16 ? soll.ok : soll.uk).push_back(p);
  }
  return soll;
}
