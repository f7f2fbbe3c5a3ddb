// The recorded answers of the engine as the recorded-answer tests keep them:
// one ZE call per request (the unpacked document, or the error answer as
// given), the packed fixture file, where two answers first differ, and the
// list of what changed when a fixture is recorded anew.
//
// A fixture is a text packed with TextPacken, in one of two forms:
// - by answer: the marker line, then per answer a line
//   "date<TAB>request<TAB>length" and the answer's bytes followed by a line
//   end;
// - by field, for large sets (the same field of neighbouring answers lies
//   side by side, which packs several times smaller): the marker line,
//   the number of answers on a line, per answer a line
//   "date<TAB>request<TAB>names" naming the pieces of the answer in order
//   (comma-separated; see `Stuecke`), then per name a line "#name<TAB>count"
//   followed by the pieces of that name in answer order, each as a line with
//   its length, its bytes and a line end. A length followed by "z" marks a
//   piece whose array rows are counted: each row (from a line "{" or ",{"
//   to the next line "}") that the same field held before in such a piece
//   stands as one line of the byte 01 and the row's number (counted from 0
//   in the order the rows first appear). A piece that holds the byte 01 is
//   kept as it is.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/driver/rulomat.h"
#include "engine/foundation/packen.h"
#include "platform/olestring.h"
#include "platform/uhr.h"

namespace sollantwortdatei {

// One ZE call: the unpacked document, or the answer as given when it is an
// error answer or does not unpack.
inline std::string Fragen(const std::string& anfrage) {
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

// The clock set to a date "JJJJ-MM-TT".
inline void DatumSetzen(const std::string& datum) {
  plattform::HeuteSetzen(
      {std::stoi(datum.substr(0, 4)), std::stoi(datum.substr(5, 2)), std::stoi(datum.substr(8, 2))});
}

// The key of an answer: "date request".
inline std::string Schluessel(const std::string& datum, const std::string& anfrage) { return datum + " " + anfrage; }

// The answers by key, in the recorded order.
using Antworten = std::vector<std::pair<std::string, std::string>>;

// The packed fixture text of the answers by answer under the marker line
// `kennung`.
inline std::string Schreiben(std::string_view kennung, const Antworten& antworten) {
  std::string text(kennung);
  for (const auto& [schluessel, antwort] : antworten) {
    const std::size_t blank = schluessel.find(' ');
    text += schluessel.substr(0, blank) + "\t" + schluessel.substr(blank + 1) + "\t" + std::to_string(antwort.size()) +
            "\n";
    text += antwort;
    text += '\n';
  }
  return TextPacken(text);
}

// The unpacked text of a fixture file; false with `fehler` set when the
// file is missing, does not unpack or lacks the marker line.
inline bool Entpacken(const std::string& datei, std::string_view kennung, std::string& text, std::string& fehler) {
  std::ifstream ein(datei, std::ios::binary);
  if (!ein) {
    fehler = "cannot read " + datei;
    return false;
  }
  const std::string gepackt((std::istreambuf_iterator<char>(ein)), std::istreambuf_iterator<char>());
  if (!TextEntpacken(gepackt, text) || !text.starts_with(kennung)) {
    fehler = "not a fixture of recorded answers: " + datei;
    return false;
  }
  return true;
}

// The answers of the fixture file; false with `fehler` set when the file is
// missing, does not unpack, lacks the marker line or is cut short.
inline bool Lesen(const std::string& datei, std::string_view kennung, Antworten& antworten, std::string& fehler) {
  std::string text;
  if (!Entpacken(datei, kennung, text, fehler)) return false;
  std::size_t p = kennung.size();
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

// The form of a fixture: its marker line (ending in a line end) and whether
// it is kept by field.
struct Form {
  std::string_view kennung;
  bool nachFeldern = false;
};

// The pieces of an answer by the top-level fields of its document: the
// document's lines (split at CR) from the line that names a field up to the
// next such line outside an array, joined by CR, each with the field's name;
// the answer is its pieces joined by CR. An answer that is no document, or
// whose field names hold other characters than letters, digits, "-" and "_",
// is one piece named "(answer)".
inline std::vector<std::pair<std::string, std::string>> Stuecke(const std::string& antwort) {
  std::vector<std::pair<std::string, std::string>> stuecke;
  const auto ganz = [&] { return std::vector<std::pair<std::string, std::string>>{{"(answer)", antwort}}; };
  if (!antwort.starts_with("{")) return ganz();
  bool imFeld = false;
  std::size_t a = 0;
  while (true) {
    const std::size_t e = std::min(antwort.find('\r', a), antwort.size());
    const std::string_view z = std::string_view(antwort).substr(a, e - a);
    const std::size_t q = z.find('"');
    const std::string_view name = q == std::string_view::npos ? "" : z.substr(q + 1, z.find('"', q + 1) - q - 1);
    if (!imFeld && (!name.empty() || stuecke.empty())) {
      for (const char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-' && c != '_') return ganz();
      }
      stuecke.emplace_back(name.empty() ? "(document)" : std::string(name), std::string(z));
      imFeld = z.ends_with(":[");
    } else {
      if (imFeld && z == "]") imFeld = false;
      stuecke.back().second += '\r';
      stuecke.back().second += z;
    }
    if (e == antwort.size()) break;
    a = e + 1;
  }
  return stuecke;
}

// Walks the lines of a piece (split at CR): each array row ("{" or ",{" up
// to "}") goes to `reihe` whole, every other line to `zeile`; a row left
// open at the end goes to `zeile`. `zeile` may return false to stop the
// walk, and the walk then returns false.
template <typename Zeile, typename Reihe>
bool ReihenDurchgehen(std::string_view text, Zeile zeile, Reihe reihe) {
  std::string offen;
  bool inReihe = false;
  for (std::size_t a = 0;;) {
    const std::size_t e = std::min(text.find('\r', a), text.size());
    const std::string_view z = text.substr(a, e - a);
    if (!inReihe && (z == "{" || z == ",{")) {
      inReihe = true;
      offen = z;
    } else if (inReihe) {
      offen += '\r';
      offen += z;
      if (z == "}") {
        inReihe = false;
        reihe(offen);
      }
    } else if (!zeile(z)) {
      return false;
    }
    if (e == text.size()) break;
    a = e + 1;
  }
  return !inReihe || zeile(std::string_view(offen));
}

// The lines of a piece (split at CR) with each array row that `zeilen`
// holds replaced by a line of the byte 01 and its number; the other rows are
// added to `zeilen` with the next numbers.
inline std::string ZeilenVerweisen(const std::string& stueck, std::map<std::string, std::size_t>& zeilen) {
  std::string aus;
  bool erste = true;
  const auto anhaengen = [&](std::string_view z) {
    if (!erste) aus += '\r';
    erste = false;
    aus += z;
    return true;
  };
  ReihenDurchgehen(stueck, anhaengen, [&](const std::string& reihe) {
    const auto [p, neu] = zeilen.try_emplace(reihe, zeilen.size());
    anhaengen(neu ? reihe : "\x01" + std::to_string(p->second));
  });
  return aus;
}

// The reverse of ZeilenVerweisen with the rows `zeilen` numbered so far;
// false for a number that names no row.
inline bool ZeilenAufloesen(std::string_view gezaehlt, std::vector<std::string>& zeilen, std::string& stueck) {
  stueck.clear();
  stueck.reserve(gezaehlt.size());
  bool erste = true;
  const auto anhaengen = [&](std::string_view z) {
    if (!erste) stueck += '\r';
    erste = false;
    stueck += z;
  };
  return ReihenDurchgehen(
      gezaehlt,
      [&](std::string_view z) {
        if (!z.starts_with("\x01")) {
          anhaengen(z);
          return true;
        }
        const std::string nummer(z.substr(1));
        if (nummer.empty() || nummer.find_first_not_of("0123456789") != std::string::npos ||
            nummer.size() > 9 || std::stoul(nummer) >= zeilen.size()) {
          return false;
        }
        anhaengen(zeilen[std::stoul(nummer)]);
        return true;
      },
      [&](const std::string& reihe) {
        zeilen.push_back(reihe);
        anhaengen(reihe);
      });
}

// The packed fixture text of the answers in the given form.
inline std::string Schreiben(const Form& form, const Antworten& antworten) {
  if (!form.nachFeldern) return Schreiben(form.kennung, antworten);
  std::string text(form.kennung);
  text += std::to_string(antworten.size()) + "\n";
  std::vector<std::string> namen;
  std::map<std::string, std::vector<std::string>> spalten;
  for (const auto& [schluessel, antwort] : antworten) {
    const std::size_t blank = schluessel.find(' ');
    text += schluessel.substr(0, blank) + "\t" + schluessel.substr(blank + 1) + "\t";
    bool erstes = true;
    for (auto& [name, stueck] : Stuecke(antwort)) {
      text += (erstes ? "" : ",") + name;
      erstes = false;
      if (!spalten.contains(name)) namen.push_back(name);
      spalten[name].push_back(std::move(stueck));
    }
    text += "\n";
  }
  for (const std::string& name : namen) {
    text += "#" + name + "\t" + std::to_string(spalten[name].size()) + "\n";
    std::map<std::string, std::size_t> zeilen;
    for (const std::string& stueck : spalten[name]) {
      if (stueck.find('\x01') != std::string::npos) {
        text += std::to_string(stueck.size()) + "\n" + stueck + "\n";
        continue;
      }
      const std::string gezaehlt = ZeilenVerweisen(stueck, zeilen);
      text += std::to_string(gezaehlt.size()) + "z\n" + gezaehlt + "\n";
    }
  }
  return TextPacken(text);
}

// The answers of a fixture file in the given form; false with `fehler` set
// as for the form by answer.
inline bool Lesen(const std::string& datei, const Form& form, Antworten& antworten, std::string& fehler) {
  if (!form.nachFeldern) return Lesen(datei, form.kennung, antworten, fehler);
  std::string text;
  if (!Entpacken(datei, form.kennung, text, fehler)) return false;
  std::size_t p = form.kennung.size();
  // The next line (without its end), or false at the end of the text.
  const auto zeile = [&](std::string& z) {
    const std::size_t e = text.find('\n', p);
    if (e == std::string::npos) return false;
    z = text.substr(p, e - p);
    p = e + 1;
    return true;
  };
  std::string z;
  if (!zeile(z) || z.empty() || z.find_first_not_of("0123456789") != std::string::npos) {
    fehler = "no count of answers in " + datei;
    return false;
  }
  const std::size_t anzahl = std::stoul(z);
  std::vector<std::pair<std::string, std::vector<std::string>>> koepfe;
  for (std::size_t i = 0; i < anzahl; ++i) {
    const std::size_t tab1 = zeile(z) ? z.find('\t') : std::string::npos;
    const std::size_t tab2 = tab1 == std::string::npos ? tab1 : z.find('\t', tab1 + 1);
    if (tab2 == std::string::npos) {
      fehler = "damaged head line of answer " + std::to_string(i + 1);
      return false;
    }
    std::vector<std::string> namen;
    for (std::size_t a = tab2 + 1;;) {
      const std::size_t k = std::min(z.find(',', a), z.size());
      namen.push_back(z.substr(a, k - a));
      if (k == z.size()) break;
      a = k + 1;
    }
    koepfe.emplace_back(z.substr(0, tab1) + " " + z.substr(tab1 + 1, tab2 - tab1 - 1), std::move(namen));
  }
  std::map<std::string, std::vector<std::string>> spalten;
  while (p < text.size()) {
    const std::size_t tab = zeile(z) && z.starts_with("#") ? z.find('\t') : std::string::npos;
    if (tab == std::string::npos) {
      fehler = "damaged field line at byte " + std::to_string(p);
      return false;
    }
    std::vector<std::string>& spalte = spalten[z.substr(1, tab - 1)];
    const std::size_t stuecke = std::stoul(z.substr(tab + 1));
    std::vector<std::string> zeilen;
    for (std::size_t i = 0; i < stuecke; ++i) {
      const bool gelesen = zeile(z);
      const bool gezaehlt = gelesen && z.ends_with("z");
      if (gezaehlt) z.pop_back();
      if (!gelesen || z.empty() || z.find_first_not_of("0123456789") != std::string::npos) {
        fehler = "damaged piece length at byte " + std::to_string(p);
        return false;
      }
      const std::size_t laenge = std::stoul(z);
      if (p + laenge + 1 > text.size()) {
        fehler = "piece cut short at byte " + std::to_string(p);
        return false;
      }
      const std::string_view roh = std::string_view(text).substr(p, laenge);
      p += laenge + 1;
      if (!gezaehlt) {
        spalte.emplace_back(roh);
        continue;
      }
      spalte.emplace_back();
      if (!ZeilenAufloesen(roh, zeilen, spalte.back())) {
        fehler = "a row number that names no row at byte " + std::to_string(p);
        return false;
      }
    }
  }
  // Each answer from its pieces, each piece moved out of its field.
  text = std::string();
  std::map<std::string, std::size_t> genommen;
  antworten.reserve(antworten.size() + koepfe.size());
  for (const auto& [schluessel, namen] : koepfe) {
    std::vector<std::string*> teile;
    std::size_t laenge = 0;
    for (const std::string& name : namen) {
      std::size_t& n = genommen[name];
      const auto s = spalten.find(name);
      if (s == spalten.end() || n >= s->second.size()) {
        fehler = "field \"" + name + "\" cut short for \"" + schluessel + "\"";
        return false;
      }
      teile.push_back(&s->second[n++]);
      laenge += teile.back()->size() + 1;
    }
    std::string antwort;
    if (teile.size() == 1) {
      antwort = std::move(*teile.front());
    } else {
      antwort.reserve(laenge);
      for (std::string* teil : teile) {
        if (teil != teile.front()) antwort += '\r';
        antwort += *teil;
        *teil = std::string();
      }
    }
    antworten.emplace_back(schluessel, std::move(antwort));
  }
  return true;
}

// Where two answers first differ: the document's top-level field, the row of
// an array (counted from 1) with its column, and both lines.
inline std::string ErsterUnterschied(const std::string& soll, const std::string& ist) {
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

// The group of a key for the lists below; the empty group when every key is
// in one.
using Gruppierung = std::function<std::string(const std::string& schluessel)>;

// Compares the answers with the fixture: every answer recorded and alike.
// One failure per differing answer, naming its key (with its group), the
// field and the lines; past `hoechstens` failures only the count per group.
inline void Vergleichen(const std::string& datei, const Form& form, const Antworten& antworten,
                        const Gruppierung& gruppe = {}, int hoechstens = 1000000) {
  Antworten soll;
  std::string fehler;
  ASSERT_TRUE(Lesen(datei, form, soll, fehler)) << fehler;
  std::map<std::string, const std::string*> nachSchluessel;
  for (const auto& [schluessel, antwort] : soll) nachSchluessel[schluessel] = &antwort;
  EXPECT_EQ(soll.size(), antworten.size()) << "the table of requests and the fixture differ; re-record";
  std::map<std::string, int> jeGruppe;
  int gemeldet = 0;
  for (const auto& [schluessel, antwort] : antworten) {
    const auto p = nachSchluessel.find(schluessel);
    const std::string g = gruppe ? gruppe(schluessel) : std::string();
    const std::string wer = "\"" + schluessel + "\"" + (g.empty() ? "" : " [" + g + "]");
    if (p != nachSchluessel.end() && *p->second == antwort) continue;
    ++jeGruppe[g];
    if (++gemeldet > hoechstens) continue;
    if (p == nachSchluessel.end()) {
      ADD_FAILURE() << "no recorded answer for " << wer << "; re-record";
    } else {
      ADD_FAILURE() << wer << ": " << ErsterUnterschied(*p->second, antwort);
    }
  }
  if (gemeldet > hoechstens) {
    std::string zaehlung;
    for (const auto& [g, n] : jeGruppe) zaehlung += "\n  " + (g.empty() ? "(all)" : g) + ": " + std::to_string(n);
    ADD_FAILURE() << gemeldet << " answers differ, the first " << hoechstens << " named above; per group:" << zaehlung;
  }
}

// Re-recording: writes the answers into `neu` and lists on the standard
// output, group by group, the keys whose answers are new, changed (with the
// first difference) or dropped against the fixture `datei`, then the count.
inline void Neuaufnehmen(const std::string& datei, const Form& form, const Antworten& antworten,
                         const std::string& neu, const Gruppierung& gruppe = {}) {
  Antworten alt;
  std::string fehler;
  if (!Lesen(datei, form, alt, fehler)) std::cout << "no earlier fixture: " << fehler << "\n";
  std::map<std::string, std::string> vorher(alt.begin(), alt.end());
  std::map<std::string, std::vector<std::string>> jeGruppe;
  int geaendert = 0;
  for (const auto& [schluessel, antwort] : antworten) {
    const std::string g = gruppe ? gruppe(schluessel) : std::string();
    const auto p = vorher.find(schluessel);
    if (p == vorher.end()) {
      jeGruppe[g].push_back("new:     " + schluessel);
      ++geaendert;
    } else if (p->second != antwort) {
      jeGruppe[g].push_back("changed: " + schluessel + "\n  " + ErsterUnterschied(p->second, antwort));
      ++geaendert;
    }
    vorher.erase(schluessel);
  }
  for (const auto& [schluessel, antwort] : vorher) {
    jeGruppe["(dropped)"].push_back("dropped: " + schluessel);
    ++geaendert;
  }
  for (const auto& [g, zeilen] : jeGruppe) {
    if (!g.empty()) std::cout << "== " << g << " (" << zeilen.size() << ")\n";
    for (const std::string& z : zeilen) std::cout << z << "\n";
  }
  std::cout << geaendert << " of " << antworten.size() << " answers changed\n";
  std::ofstream aus(neu, std::ios::binary);
  aus << Schreiben(form, antworten);
  ASSERT_TRUE(aus.good()) << neu;
}

}  // namespace sollantwortdatei
