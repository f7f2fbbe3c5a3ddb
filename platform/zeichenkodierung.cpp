// The labels of the Encoding Standard, read from the compiled-in table
// data/platform/kodierungsetiketten.csv, and the conversion to UTF-8 through
// iconv with the names the C library gives those encodings.
#include "platform/zeichenkodierung.h"

#include <errno.h>
#include <iconv.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "platform/cp1252.h"
#include "platform/plattformdaten.h"

namespace plattform {

namespace {

constexpr std::string_view kEtikettenDatei = "platform/kodierungsetiketten.csv";

struct Etikett {
  std::string_view etikett;
  std::string_view kodierung;
};

[[noreturn]] void Datenfehler(std::size_t zeile, std::string_view was) {
  throw std::logic_error(std::string(kEtikettenDatei) + ":" + std::to_string(zeile) + ": " + std::string(was));
}

// Every label of the Encoding Standard and the encoding it names, read once
// from the embedded table below its header line "etikett,kodierung" and
// sorted by label. A line that is not "label,encoding" or a label that stands
// twice is a fault of the compiled-in table.
const std::vector<Etikett>& Etiketten() {
  static const std::vector<Etikett> etiketten = [] {
    const auto zeilen = plattformdaten::EingebetteteDatei(kEtikettenDatei);
    if (zeilen.empty()) Datenfehler(0, "missing table");
    if (zeilen[0] != "etikett,kodierung") Datenfehler(1, "header line is not \"etikett,kodierung\"");
    std::vector<Etikett> liste;
    for (std::size_t i = 1; i < zeilen.size(); ++i) {
      const std::string_view zeile = zeilen[i];
      if (zeile.empty()) continue;
      const std::size_t komma = zeile.find(',');
      if (komma == std::string_view::npos || komma == 0 || komma + 1 == zeile.size() ||
          zeile.find(',', komma + 1) != std::string_view::npos)
        Datenfehler(i + 1, "not \"label,encoding\": " + std::string(zeile));
      liste.push_back({zeile.substr(0, komma), zeile.substr(komma + 1)});
    }
    std::sort(liste.begin(), liste.end(), [](const Etikett& x, const Etikett& y) { return x.etikett < y.etikett; });
    const auto doppelt = std::adjacent_find(liste.begin(), liste.end(),
                                            [](const Etikett& x, const Etikett& y) { return x.etikett == y.etikett; });
    if (doppelt != liste.end()) Datenfehler(0, "label twice: " + std::string(doppelt->etikett));
    return liste;
  }();
  return etiketten;
}

// The name iconv of the C library gives each encoding it converts for this
// unit (Windows-1252 has the platform's table). Where the standard's
// encoding is Microsoft's extension of the one its name says, the
// extension's code page is named.
struct IconvName {
  std::string_view kodierung;
  const char* iconv;
};
constexpr IconvName kIconvNamen[] = {
    {"utf-8", "UTF-8"},           {"utf-16le", "UTF-16LE"},       {"utf-16be", "UTF-16BE"},
    {"ibm866", "IBM866"},         {"iso-8859-2", "ISO-8859-2"},   {"iso-8859-3", "ISO-8859-3"},
    {"iso-8859-4", "ISO-8859-4"}, {"iso-8859-5", "ISO-8859-5"},   {"iso-8859-6", "ISO-8859-6"},
    {"iso-8859-7", "ISO-8859-7"}, {"iso-8859-8", "ISO-8859-8"},   {"iso-8859-8-i", "ISO-8859-8"},
    {"iso-8859-10", "ISO-8859-10"}, {"iso-8859-13", "ISO-8859-13"}, {"iso-8859-14", "ISO-8859-14"},
    {"iso-8859-15", "ISO-8859-15"}, {"iso-8859-16", "ISO-8859-16"}, {"koi8-r", "KOI8-R"},
    {"koi8-u", "KOI8-U"},         {"macintosh", "MACINTOSH"},     {"windows-874", "CP874"},
    {"windows-1250", "CP1250"},   {"windows-1251", "CP1251"},     {"windows-1253", "CP1253"},
    {"windows-1254", "CP1254"},   {"windows-1255", "CP1255"},     {"windows-1256", "CP1256"},
    {"windows-1257", "CP1257"},   {"windows-1258", "CP1258"},     {"x-mac-cyrillic", "MAC-CYRILLIC"},
    {"gbk", "GBK"},               {"gb18030", "GB18030"},         {"big5", "BIG5-HKSCS"},
    {"euc-jp", "EUC-JP"},         {"iso-2022-jp", "ISO-2022-JP"}, {"shift_jis", "CP932"},
    {"euc-kr", "CP949"},
};

bool IstAsciiLeerraum(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\f' || c == '\r'; }

char AsciiKlein(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

struct IconvSchliessen {
  iconv_t cd;
  ~IconvSchliessen() { iconv_close(cd); }
};

}  // namespace

std::string KodierungDesEtiketts(std::string_view etikett) {
  while (!etikett.empty() && IstAsciiLeerraum(etikett.front())) etikett.remove_prefix(1);
  while (!etikett.empty() && IstAsciiLeerraum(etikett.back())) etikett.remove_suffix(1);
  std::string klein(etikett);
  std::transform(klein.begin(), klein.end(), klein.begin(), AsciiKlein);
  const std::vector<Etikett>& etiketten = Etiketten();
  const auto it = std::lower_bound(etiketten.begin(), etiketten.end(), klein,
                                   [](const Etikett& e, std::string_view gesucht) { return e.etikett < gesucht; });
  if (it == etiketten.end() || it->etikett != klein) return {};
  return std::string(it->kodierung);
}

Umwandlung NachUtf8Wandeln(std::string_view bytes, std::string_view kodierung, std::string& utf8,
                           std::size_t& fehlerstelle) {
  utf8.clear();
  fehlerstelle = 0;
  if (kodierung == "windows-1252") {
    utf8 = Cp1252ZuUtf8(bytes);
    return Umwandlung::ganz;
  }
  const char* name = nullptr;
  for (const IconvName& n : kIconvNamen) {
    if (n.kodierung == kodierung) name = n.iconv;
  }
  if (name == nullptr) throw std::invalid_argument("keine Kodierung: " + std::string(kodierung));
  const iconv_t cd = iconv_open("UTF-8", name);
  if (cd == reinterpret_cast<iconv_t>(-1)) throw std::invalid_argument("iconv kennt " + std::string(name) + " nicht");
  const IconvSchliessen schliessen{cd};
  // Room for the whole text at once in most cases; more when it fills.
  std::string aus(bytes.size() * 2 + 16, '\0');
  char* ein = const_cast<char*>(bytes.data());
  std::size_t einRest = bytes.size();
  std::size_t geschrieben = 0;
  Umwandlung ergebnis = Umwandlung::ganz;
  for (bool ende = false;;) {
    char* ziel = aus.data() + geschrieben;
    std::size_t zielRest = aus.size() - geschrieben;
    // The input given; then once more without input, so that an encoding
    // with shift states ends in its initial state.
    const std::size_t r = ende ? iconv(cd, nullptr, nullptr, &ziel, &zielRest) : iconv(cd, &ein, &einRest, &ziel, &zielRest);
    geschrieben = aus.size() - zielRest;
    if (r != static_cast<std::size_t>(-1)) {
      if (ende) break;
      ende = true;
      continue;
    }
    if (errno == E2BIG) {
      aus.resize(aus.size() * 2);
      continue;
    }
    ergebnis = errno == EINVAL ? Umwandlung::abgebrochen : Umwandlung::fehlerhaft;
    fehlerstelle = bytes.size() - einRest;
    break;
  }
  aus.resize(geschrieben);
  utf8 = std::move(aus);
  return ergebnis;
}

}  // namespace plattform
