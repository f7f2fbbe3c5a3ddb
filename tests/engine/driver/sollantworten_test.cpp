// The recorded answers of the engine: a table of requests at two fixed dates,
// each answer of ZE (the unpacked document, or the error answer as given)
// compared byte for byte with the fixture tests/fixtures/sollantworten/
// antworten.z. A difference names the request, the document's top-level field,
// the row of an array and its column.
//
// The requests: the full 32-tooth case of the benchmark, the samples of the
// README and the seed lines of the ZE fuzz target, each as given and under the
// option words "@kzv", "@fez", "@goz", "@rep07" and "+pos @kzv" (any rule
// basis of the line taken out first), on 15.6.2020 and on 1.3.2025.
//
// The requests are asked one after another in one process, the engine state
// reset only once before all of them: every answer must be the answer of an
// engine as after loading, since no answer depends on the requests before
// it. Each request is asked twice; the second answer, which meets the caches
// the first one filled, must equal the first. The host folder is an empty
// folder of its own (no marker files, no point-value file, a fresh "ZADA.db3")
// and no practice software is configured or searched for, so no practice
// data of the machine enter the answers.
//
// Re-recording: scripts/sollantworten.sh runs the comparison with
// PLAVO_SOLLANTWORTEN_NEU set to a file; the answers are then written there
// (in the same order, by the same code) and the requests whose answers
// changed against the fixture are listed on the standard output.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/driver/rulomat.h"
#include "engine/foundation/motorzustand.h"
#include "engine/foundation/packen.h"
#include "engine/foundation/typen.h"
#include "platform/hostordner.h"
#include "platform/olestring.h"
#include "platform/uhr.h"
#include "tests/engine/driver/dokument.h"
#include "tests/engine/driver/sollanfragen.h"

namespace {

const std::string kFixtur = std::string(PLAVO_FIXTURES) + "/sollantworten/antworten.z";
constexpr std::string_view kKennung = "PLAVO-SOLLANTWORTEN 1\n";

using sollanfragen::Fall;
using sollanfragen::Faelle;

std::string Schluessel(const Fall& f) { return f.datum + " " + f.anfrage; }

// One ZE call: the unpacked document, or the answer as given when it is an
// error answer or does not unpack.
std::string Fragen(const std::string& anfrage) {
  plattform::OleString ein = plattform::OleStringAusAnsi(anfrage);
  plattform::OleString aus = nullptr;
  ZE(ein, &aus);
  std::string roh = plattform::OleStringZuAnsi(aus);
  plattform::OleStringFreigeben(aus);
  plattform::OleStringFreigeben(ein);
  std::string dokument;
  if (!roh.starts_with("-") && TextEntpacken(roh, dokument)) return dokument;
  return roh;
}

// The recorded answers by "date request", in the recorded order.
using Antworten = std::vector<std::pair<std::string, std::string>>;

// The fixture's form before packing: the marker line, then per answer a line
// "date<TAB>request<TAB>length" and the answer's bytes followed by a line end.
std::string Schreiben(const Antworten& antworten) {
  std::string text(kKennung);
  for (const auto& [schluessel, antwort] : antworten) {
    const std::size_t blank = schluessel.find(' ');
    text += schluessel.substr(0, blank) + "\t" + schluessel.substr(blank + 1) + "\t" + std::to_string(antwort.size()) +
            "\n";
    text += antwort;
    text += '\n';
  }
  return TextPacken(text);
}

bool Lesen(const std::string& datei, Antworten& antworten, std::string& fehler) {
  std::ifstream ein(datei, std::ios::binary);
  if (!ein) {
    fehler = "cannot read " + datei;
    return false;
  }
  const std::string gepackt((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
  std::string text;
  if (!TextEntpacken(gepackt, text) || !text.starts_with(kKennung)) {
    fehler = "not a fixture of recorded answers: " + datei;
    return false;
  }
  std::size_t p = kKennung.size();
  while (p < text.size()) {
    const std::size_t ende = text.find('\n', p);
    const std::size_t tab1 = text.find('\t', p);
    const std::size_t tab2 = text.find('\t', tab1 + 1);
    if (ende == std::string::npos || tab1 > ende || tab2 > ende) {
      fehler = "damaged head line at byte " + std::to_string(p);
      return false;
    }
    const std::size_t laenge = std::stoul(text.substr(tab2 + 1, ende - tab2 - 1));
    if (ende + 1 + laenge + 1 > text.size()) {
      fehler = "answer cut short at byte " + std::to_string(p);
      return false;
    }
    antworten.emplace_back(text.substr(p, tab1 - p) + " " + text.substr(tab1 + 1, tab2 - tab1 - 1),
                           text.substr(ende + 1, laenge));
    p = ende + 1 + laenge + 1;
  }
  return true;
}

// Where two answers first differ: the document's top-level field, the row of
// an array (counted from 1) with its column, and both lines.
std::string ErsterUnterschied(const std::string& soll, const std::string& ist) {
  const auto zeilen = [](const std::string& text) {
    std::vector<std::string> z;
    std::size_t a = 0;
    while (true) {
      const std::size_t e = text.find('\r', a);
      z.push_back(text.substr(a, e == std::string::npos ? std::string::npos : e - a));
      if (e == std::string::npos) break;
      a = e + 1;
    }
    return z;
  };
  const std::vector<std::string> s = zeilen(soll);
  const std::vector<std::string> i = zeilen(ist);
  std::size_t n = 0;
  while (n < s.size() && n < i.size() && s[n] == i[n]) ++n;
  // The field and row of line n, from the line forms of the writer: a line
  // ending in ":[" opens an array, "]" closes it, "{" and ",{" begin a row.
  std::string feld = "(document)";
  std::string spalte;
  int zeile = 0;
  bool imFeld = false;
  for (std::size_t k = 0; k <= n && k < s.size(); ++k) {
    const std::string& z = s[k];
    const std::size_t q = z.find('"');
    const std::string name = q == std::string::npos ? "" : z.substr(q + 1, z.find('"', q + 1) - q - 1);
    if (!imFeld) {
      feld = name.empty() ? feld : name;
      zeile = 0;
      spalte.clear();
      imFeld = z.ends_with(":[");
    } else if (z == "]") {
      imFeld = false;
    } else if (z == "{" || z == ",{") {
      ++zeile;
      spalte.clear();
    } else if (!name.empty()) {
      spalte = name;
    }
  }
  std::ostringstream bericht;
  bericht << "first difference in field \"" << feld << "\"";
  if (zeile > 0) bericht << ", row " << zeile;
  if (!spalte.empty()) bericht << ", column \"" << spalte << "\"";
  bericht << " (line " << n + 1 << ")\n  recorded: " << (n < s.size() ? s[n] : "<end>")
          << "\n  now:      " << (n < i.size() ? i[n] : "<end>");
  return bericht.str();
}

// An empty host folder of its own and a practice folder that does not exist,
// for the time of one test.
class Sollantworten : public EigenerHostordner {
 protected:
  Sollantworten() : EigenerHostordner("sollantworten") {}

  // The answers of the cases in the given order, each as an engine after
  // loading gives it; a second call that answers otherwise is a failure.
  Antworten Beantworten(const std::vector<Fall>& faelle) {
    Antworten antworten;
    for (const Fall& f : faelle) {
      plattform::HeuteSetzen({std::stoi(f.datum.substr(0, 4)), std::stoi(f.datum.substr(5, 2)),
                              std::stoi(f.datum.substr(8, 2))});
      const std::string erste = Fragen(f.anfrage);
      const std::string zweite = Fragen(f.anfrage);
      if (zweite != erste) {
        ADD_FAILURE() << Schluessel(f) << ": the second call answers otherwise, "
                      << ErsterUnterschied(erste, zweite);
      }
      antworten.emplace_back(Schluessel(f), erste);
    }
    return antworten;
  }

  // Compares with the fixture: every case recorded and answered alike.
  void Vergleichen(const Antworten& antworten) {
    Antworten soll;
    std::string fehler;
    ASSERT_TRUE(Lesen(kFixtur, soll, fehler)) << fehler;
    std::map<std::string, const std::string*> nachSchluessel;
    for (const auto& [schluessel, antwort] : soll) nachSchluessel[schluessel] = &antwort;
    EXPECT_EQ(soll.size(), antworten.size()) << "the table of requests and the fixture differ; re-record";
    for (const auto& [schluessel, antwort] : antworten) {
      const auto p = nachSchluessel.find(schluessel);
      if (p == nachSchluessel.end()) {
        ADD_FAILURE() << "no recorded answer for \"" << schluessel << "\"; re-record";
        continue;
      }
      if (*p->second != antwort) ADD_FAILURE() << "\"" << schluessel << "\": " << ErsterUnterschied(*p->second, antwort);
    }
  }

};

TEST_F(Sollantworten, GleichDenAufgenommenen) {
  const Antworten antworten = Beantworten(Faelle());
  const char* neu = std::getenv("PLAVO_SOLLANTWORTEN_NEU");
  if (neu == nullptr || *neu == '\0') {
    Vergleichen(antworten);
    return;
  }
  // Re-recording: write the new fixture, list what changed.
  Antworten alt;
  std::string fehler;
  if (!Lesen(kFixtur, alt, fehler)) std::cout << "no earlier fixture: " << fehler << "\n";
  std::map<std::string, std::string> vorher(alt.begin(), alt.end());
  int geaendert = 0;
  for (const auto& [schluessel, antwort] : antworten) {
    const auto p = vorher.find(schluessel);
    if (p == vorher.end()) {
      std::cout << "new:     " << schluessel << "\n";
      ++geaendert;
    } else if (p->second != antwort) {
      std::cout << "changed: " << schluessel << "\n  " << ErsterUnterschied(p->second, antwort) << "\n";
      ++geaendert;
    }
    vorher.erase(schluessel);
  }
  for (const auto& [schluessel, antwort] : vorher) {
    std::cout << "dropped: " << schluessel << "\n";
    ++geaendert;
  }
  std::cout << geaendert << " of " << antworten.size() << " answers changed\n";
  std::ofstream aus(neu, std::ios::binary);
  aus << Schreiben(antworten);
  ASSERT_TRUE(aus.good()) << neu;
}

// The same answers when the requests come in the reverse order: nothing one
// request leaves in the engine changes the answer of another.
TEST_F(Sollantworten, ReihenfolgeEgal) {
  std::vector<Fall> faelle = Faelle();
  std::reverse(faelle.begin(), faelle.end());
  Vergleichen(Beantworten(faelle));
}

}  // namespace
