// The recorded answers of a generated set of requests (erzeugteanfragen.h:
// a few thousand cases of every kind of care, findings only and with planned
// therapies, and repairs, in all four quadrants, at two fixed dates), each
// answer of ZE compared byte for byte with the fixture tests/fixtures/
// sollantworten/erzeugt.z. A difference names the request, its group, the
// document's top-level field, the row of an array and its column.
//
// Each request is asked once, one after another in one process, the engine
// state reset only once before all of them (the recorded-answer test of the
// fixed table holds that no answer depends on the requests before it). The
// host folder is an empty folder of its own and PLAVO_PRAXISORDNER names a
// folder that does not exist, so no practice data of the machine enter the
// answers.
//
// Re-recording: scripts/sollantworten.sh runs the comparison with
// PLAVO_ERZEUGTE_SOLLANTWORTEN_NEU set to a file; the answers are then written
// there and the requests whose answers changed are listed group by group on
// the standard output.
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "tests/engine/driver/dokument.h"
#include "tests/engine/driver/erzeugteanfragen.h"
#include "tests/engine/driver/sollantwortdatei.h"

namespace {

const std::string kFixtur = std::string(PLAVO_FIXTURES) + "/sollantworten/erzeugt.z";
const sollantwortdatei::Form kForm{"PLAVO-ERZEUGTE-SOLLANTWORTEN 1\n", true};

using erzeugteanfragen::Fall;
using sollantwortdatei::Antworten;

class ErzeugteSollantworten : public EigenerHostordner {
 protected:
  ErzeugteSollantworten() : EigenerHostordner("erzeugte-sollantworten") {}

  static Antworten Beantworten(const std::vector<Fall>& faelle) {
    Antworten antworten;
    antworten.reserve(faelle.size());
    for (const Fall& f : faelle) {
      sollantwortdatei::DatumSetzen(f.datum);
      antworten.emplace_back(sollantwortdatei::Schluessel(f.datum, f.anfrage), sollantwortdatei::Fragen(f.anfrage));
    }
    return antworten;
  }

  // The group of each key of the generated set.
  static sollantwortdatei::Gruppierung Gruppen(const std::vector<Fall>& faelle) {
    std::map<std::string, std::string> gruppe;
    for (const Fall& f : faelle) gruppe[sollantwortdatei::Schluessel(f.datum, f.anfrage)] = f.gruppe;
    return [gruppe](const std::string& schluessel) {
      const auto p = gruppe.find(schluessel);
      return p == gruppe.end() ? std::string("(not generated)") : p->second;
    };
  }
};

// The fixture kept by field gives back every answer as written: documents
// with arrays and empty lines, rows that came before, rows cut short, the
// byte 01, error answers, empty answers, odd field names.
TEST(SollantwortDatei, NachFeldernWieGeschrieben) {
  const Antworten antworten = {
      {"2026-03-01 36 f @kzv",
       "{\"Version\":\"3.2.7\"\r,\"Meldung\":\"\"\r,\"BEL\":[\r{\r \"Nummer\":\"001 0\"\r}\r,{\r "
       "\"Nummer\":\"002 0\"\r}\r]\r,\"KOM-OK\":\"a\\r\\nb\"}"},
      {"2026-03-01 {x}", "-Fehler: unbekannt"},
      {"2025-03-01 16 ww", ""},
      {"2025-03-01 16 f", "{\"Ver sion\":\"1\"\r,\"a,b\":\"\"}"},
      {"2025-03-01 17 f", "{\r\r,\"BEL\":[\r]\r\r}"},
      {"2025-03-01 18 f", "{\"Version\":\"3.2.8\"\r,\"BEL\":[\r{\r \"Nummer\":\"003 0\"\r}\r]}"},
      {"2025-03-01 28 f",
       "{\"BEL\":[\r,{\r \"Nummer\":\"002 0\"\r}\r{\r \"Nummer\":\"001 0\"\r}\r,{\r\r}\r,{\r\r}\r]}"},
      {"2025-03-01 38 f", "{\"BEL\":[\r{\r \"Nummer\":\"001 0\"\r}\r{\r\x01\r}\r]}"},
      {"2025-03-01 48 f", "{\"BEL\":[\r{\r \"Nummer\":\"001 0\"\r}\r,{\r \"Nummer\":\"004 0\""},
      {"2025-03-01 47 f", "\r{\r\r}\r{\r\r}\r"},
      {"2025-03-01 46 f", "{\"BEL\":[\r,{\r\r}\r,{\r \"Nummer\":\"004 0\"\r}"},
  };
  const std::string datei =
      (std::filesystem::temp_directory_path() / ("nachfeldern-" + std::to_string(getpid()) + ".z")).string();
  {
    std::ofstream aus(datei, std::ios::binary);
    aus << sollantwortdatei::Schreiben(kForm, antworten);
  }
  Antworten gelesen;
  std::string fehler;
  EXPECT_TRUE(sollantwortdatei::Lesen(datei, kForm, gelesen, fehler)) << fehler;
  std::filesystem::remove(datei);
  ASSERT_EQ(gelesen.size(), antworten.size());
  for (std::size_t i = 0; i < antworten.size(); ++i) {
    EXPECT_EQ(gelesen[i], antworten[i]) << antworten[i].first;
  }
}

// The generator's cases are what the fixture was recorded from: a few
// thousand, every group of care met, every repair letter of the table met.
TEST(ErzeugteAnfragen, DeckenAlleArtenAb) {
  const std::vector<Fall> faelle = erzeugteanfragen::ErzeugteFaelle();
  EXPECT_GT(faelle.size(), 2000u);
  std::map<std::string, int> jeGruppe;
  std::set<std::string> woerter;
  std::set<std::string> zaehne;
  for (const Fall& f : faelle) {
    ++jeGruppe[f.gruppe];
    std::string wort;
    for (const char c : f.anfrage + " ") {
      if (c != ' ') {
        wort += c;
        continue;
      }
      if (wort.starts_with(">")) woerter.insert(wort.substr(1));
      if (wort.size() == 2 && wort[0] >= '1' && wort[0] <= '4') zaehne.insert(wort);
      wort.clear();
    }
  }
  for (const auto& art : erzeugteanfragen::Arten()) {
    if (art.baustein == nullptr) continue;
    for (const char* th : {", mit Therapie", ", nur Befunde"}) {
      EXPECT_GT(jeGruppe[std::string(art.name) + th], 20) << art.name << th;
    }
  }
  for (const auto& [buchstabe, liste] : erzeugteanfragen::Reparaturwoerter()) {
    EXPECT_GT(jeGruppe[std::string("Reparatur ") + buchstabe], 5) << buchstabe;
    for (const std::string& w : liste) EXPECT_TRUE(woerter.contains(w)) << w;
  }
  EXPECT_EQ(zaehne.size(), 32u);
}

TEST_F(ErzeugteSollantworten, GleichDenAufgenommenen) {
  const std::vector<Fall> faelle = erzeugteanfragen::ErzeugteFaelle();
  const Antworten antworten = Beantworten(faelle);
  const char* neu = std::getenv("PLAVO_ERZEUGTE_SOLLANTWORTEN_NEU");
  if (neu == nullptr || *neu == '\0') {
    sollantwortdatei::Vergleichen(kFixtur, kForm, antworten, Gruppen(faelle), 200);
    return;
  }
  sollantwortdatei::Neuaufnehmen(kFixtur, kForm, antworten, neu, Gruppen(faelle));
}

// Entered repairs name the new care beside them: for every generated request
// with repair words, each jaw's hint names no whole jaw, only teeth of its
// own jaw and none a repair word names; and where the same request without
// its repair words is calculated through or ends asking to check marked
// positions, exactly the teeth that answer plans, as the test reads them
// from it (NeunebenErwartet: therapy items but a clasp alone, teeth listed by
// subsidy rows, a row for a whole jaw listing none). Where that answer ends
// early otherwise, each jaw's own request decides, which these answers do
// not show.
TEST_F(ErzeugteSollantworten, NeuversorgungNebenReparaturWieOhneReparaturworte) {
  int geprueft = 0;
  int beurteilt = 0;
  int benannt = 0;
  int markiert = 0;
  for (const Fall& f : erzeugteanfragen::ErzeugteFaelle()) {
    if (f.anfrage.find('>') == std::string::npos) continue;
    sollantwortdatei::DatumSetzen(f.datum);
    const ZeAntwort mit = ZeFragen(f.anfrage);
    if (mit.dokument.empty()) continue;
    const ZeAntwort ohne = ZeFragen(OhneReparaturworte(f.anfrage));
    const NeunebenSoll soll = NeunebenErwartet(f.anfrage, ohne);
    Eingabeteile teile;
    ASSERT_TRUE(EingabeZerlegen(f.anfrage, false, teile)) << f.anfrage;
    const std::vector<std::string> reparatur = ZahnreihePosten(teile.reparatur);
    for (const bool oben : {true, false}) {
      const std::string schluessel = NeunebenHinweis(Wert(mit.dokument, oben ? "KOM-OK" : "KOM-UK"));
      const std::vector<int> stellen = NeunebenStellen(schluessel);
      EXPECT_EQ(schluessel.find("OK"), std::string::npos) << f.datum << " " << f.anfrage << ": " << schluessel;
      EXPECT_EQ(schluessel.find("UK"), std::string::npos) << f.datum << " " << f.anfrage << ": " << schluessel;
      EXPECT_EQ(schluessel.empty(), stellen.empty()) << f.datum << " " << f.anfrage << ": " << schluessel;
      for (const int p : stellen) {
        EXPECT_EQ(p <= 16, oben) << f.datum << " " << f.anfrage << ": " << schluessel;
        const std::string& r = reparatur[static_cast<std::size_t>(p)];
        EXPECT_TRUE(r.empty() || r == "+" || r == ".") << f.datum << " " << f.anfrage << ": " << schluessel;
      }
      if (soll.beurteilt) {
        EXPECT_EQ(stellen, oben ? soll.ok : soll.uk) << f.datum << " " << f.anfrage << ": " << schluessel;
      }
      if (!stellen.empty()) ++benannt;
    }
    ++geprueft;
    if (soll.beurteilt) ++beurteilt;
    if (soll.beurteilt && !Wert(ohne.dokument, "Meldung").empty()) ++markiert;
  }
  EXPECT_GT(geprueft, 200);
  EXPECT_GT(beurteilt, 150);
  EXPECT_GT(markiert, 5);
  EXPECT_GT(benannt, 40);
}

// The same answers for every seventh request asked in the reverse order:
// nothing one request leaves in the engine changes the answer of another.
TEST_F(ErzeugteSollantworten, ReihenfolgeEgal) {
  const std::vector<Fall> alle = erzeugteanfragen::ErzeugteFaelle();
  std::vector<Fall> faelle;
  for (std::size_t i = 0; i < alle.size(); i += 7) faelle.push_back(alle[i]);
  std::reverse(faelle.begin(), faelle.end());
  const Antworten antworten = Beantworten(faelle);
  Antworten soll;
  std::string fehler;
  ASSERT_TRUE(sollantwortdatei::Lesen(kFixtur, kForm, soll, fehler)) << fehler;
  const std::map<std::string, std::string> nachSchluessel(soll.begin(), soll.end());
  for (const auto& [schluessel, antwort] : antworten) {
    const auto p = nachSchluessel.find(schluessel);
    if (p == nachSchluessel.end()) {
      ADD_FAILURE() << "no recorded answer for \"" << schluessel << "\"; re-record";
    } else if (p->second != antwort) {
      ADD_FAILURE() << "\"" << schluessel << "\": " << sollantwortdatei::ErsterUnterschied(p->second, antwort);
    }
  }
}

}  // namespace
