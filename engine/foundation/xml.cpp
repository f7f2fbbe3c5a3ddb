// XML reading without a document tree. A document is taken apart into
// character data and tags, whatever its lines: an element that holds only
// text gives tag=value, an element that holds elements is walked into. A
// single line is taken apart from the left, element by element, by
// XmlZeileZerlegen. Every text is a std::string with its own length, so a
// byte 0 in a file or in a decoded value is kept.
#include "engine/foundation/xml.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <vector>

#include "platform/cp1252.h"
#include "platform/dateilesen.h"

bool DateiTextLesen(const std::string& dateiname, std::string& text) {
  // Only a regular file is read, opened without waiting: a folder, a pipe or
  // a device in the file's place counts as missing and never blocks.
  std::string roh;
  if (!plattform::RegulaereDateiLesen(dateiname, roh)) return false;
  const std::string_view b = roh;
  if (b.starts_with("\xEF\xBB\xBF")) {
    text = plattform::Utf8ZuCp1252(b.substr(3));
  } else if (b.starts_with("\xFF\xFE") || b.starts_with("\xFE\xFF")) {
    const bool klein = b[0] == '\xFF';
    std::u16string utf16;
    utf16.reserve(b.size() / 2);
    for (std::size_t i = 2; i + 1 < b.size(); i += 2) {
      const auto erstes = static_cast<unsigned char>(b[i]);
      const auto zweites = static_cast<unsigned char>(b[i + 1]);
      utf16 += static_cast<char16_t>(klein ? (zweites << 8 | erstes) : (erstes << 8 | zweites));
    }
    text = plattform::Utf16ZuCp1252(utf16);
  } else {
    text = std::move(roh);
  }
  return true;
}

namespace {

constexpr std::size_t npos = std::string_view::npos;

// What the reader takes a text apart into: character data, and the markup
// from a "<" to its ">": an opening tag, a closing tag, an empty-element tag,
// or markup it does not read (a CDATA section). `inhalt` is the text, or the
// text of a tag between "<" or "</" and ">".
enum class Teilart { text, anfang, ende, leer, unbekannt };
struct Teil {
  Teilart art;
  std::string inhalt;
};

// The pieces of a text in order. Comments, processing instructions and
// "<!...>" declarations are left out, and the character data on either side
// of one joined, as the document means them. The declaration at the start
// ends with its "?>", or else with its line. A text cut inside a markup item
// ends with a piece the reader does not read.
std::vector<Teil> Teile(std::string_view t) {
  std::vector<Teil> teile;
  const auto textAnfuegen = [&](std::string_view stueck) {
    if (!teile.empty() && teile.back().art == Teilart::text) {
      teile.back().inhalt += stueck;
    } else {
      teile.push_back({Teilart::text, std::string(stueck)});
    }
  };
  std::size_t p = 0;
  if (AsciiGross(t.substr(0, 5)) == "<?XML") {
    const std::size_t zeilenende = t.find_first_of("\r\n");
    const std::size_t deklaration = t.find("?>");
    if (deklaration < zeilenende) {
      p = deklaration + 2;
    } else if (zeilenende != npos) {
      p = zeilenende;
    } else {
      return teile;
    }
  }
  while (p < t.size()) {
    if (t[p] != '<') {
      const std::size_t ende = std::min(t.find('<', p), t.size());
      textAnfuegen(t.substr(p, ende - p));
      p = ende;
      continue;
    }
    const std::string_view rest = t.substr(p);
    // Just past the first `schluss` from p + von on; npos when the text ends
    // before it.
    const auto hinter = [&](std::string_view schluss, std::size_t von) {
      const std::size_t e = t.find(schluss, p + von);
      return e == npos ? npos : e + schluss.size();
    };
    std::size_t weiter = npos;
    if (rest.starts_with("<!--")) {
      weiter = hinter("-->", 4);
    } else if (rest.starts_with("<?")) {
      weiter = hinter("?>", 2);
    } else if (rest.starts_with("<![CDATA[")) {
      teile.push_back({Teilart::unbekannt, {}});
      weiter = hinter("]]>", 9);
    } else if (rest.starts_with("<!")) {
      weiter = hinter(">", 2);
    } else if (rest.starts_with("</")) {
      weiter = hinter(">", 2);
      if (weiter != npos) teile.push_back({Teilart::ende, std::string(t.substr(p + 2, weiter - 1 - (p + 2)))});
    } else {
      weiter = hinter(">", 1);
      if (weiter != npos) {
        const bool leer = weiter - 2 > p && t[weiter - 2] == '/';
        teile.push_back({leer ? Teilart::leer : Teilart::anfang, std::string(t.substr(p + 1, weiter - 1 - (p + 1)))});
      }
    }
    // Cut inside a markup item: nothing after it is read, and the text is
    // not one the reader takes as written.
    if (weiter == npos) {
      teile.push_back({Teilart::unbekannt, {}});
      break;
    }
    p = weiter;
  }
  return teile;
}

// A text spread over lines (an element's value written on a line of its own,
// a tag broken over lines) as it reads on one line: every run of blanks,
// tabs and line breaks that holds a line break becomes one blank, and the
// text is trimmed. A text within one line stays as written.
std::string Entzeilt(std::string_view text) {
  if (text.find_first_of("\r\n") == npos) return std::string(text);
  std::string aus;
  aus.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (!IstBisLeerzeichen(text[i])) {
      aus += text[i++];
      continue;
    }
    std::size_t j = i;
    bool umbruch = false;
    for (; j < text.size() && IstBisLeerzeichen(text[j]); ++j) umbruch = umbruch || text[j] == '\r' || text[j] == '\n';
    if (umbruch) {
      aus += ' ';
    } else {
      aus.append(text.substr(i, j - i));
    }
    i = j;
  }
  return Getrimmt(aus);
}

// Every "&amp;amp;" (without regard to case) becomes "&amp;": a value whose
// ampersand was escaped twice decodes to a single "&".
std::string DoppeltesAmpKuerzen(std::string_view text) {
  constexpr std::string_view kDoppelt = "&AMP;AMP;";
  std::string aus;
  aus.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    if (text.size() - i >= kDoppelt.size() && AsciiGross(text.substr(i, kDoppelt.size())) == kDoppelt) {
      aus += "&amp;";
      i += kDoppelt.size();
    } else {
      aus += text[i++];
    }
  }
  return aus;
}

// The class library's integer conversion: leading blanks, an optional sign,
// "$", "x", "X", "0x" or "0X" for hexadecimal, then at least one digit and
// nothing else; the value must fit 32 bits. -1 when the text is no such
// number.
std::int64_t GanzzahlOderMinusEins(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  bool negativ = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negativ = text[i++] == '-';
  int basis = 10;
  if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
    basis = 16;
    ++i;
  } else if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    basis = 16;
    i += 2;
  }
  if (i >= text.size()) return -1;
  std::int64_t wert = 0;
  for (; i < text.size(); ++i) {
    const char c = text[i];
    int ziffer = -1;
    if (c >= '0' && c <= '9') ziffer = c - '0';
    else if (basis == 16 && c >= 'a' && c <= 'f') ziffer = c - 'a' + 10;
    else if (basis == 16 && c >= 'A' && c <= 'F') ziffer = c - 'A' + 10;
    if (ziffer < 0) return -1;
    wert = wert * basis + ziffer;
    if (wert > static_cast<std::int64_t>(std::numeric_limits<std::uint32_t>::max())) return -1;
  }
  if (negativ) wert = -wert;
  if (wert < std::numeric_limits<std::int32_t>::min()) return -1;
  // Hexadecimal texts up to FFFFFFFF wrap into the negative range.
  if (wert > std::numeric_limits<std::int32_t>::max()) {
    if (basis != 16) return -1;
    wert -= std::int64_t{1} << 32;
  }
  return wert;
}

// The character of a named entity, or -1 for a name not in the list.
int BenannteEntitaet(std::string_view name) {
  struct Eintrag {
    std::string_view name;
    char zeichen;
  };
  static constexpr Eintrag kNamen[] = {
      {"LT", '<'},    {"GT", '>'},    {"LI", '{'},  {"RE", '}'},
      {"AMP", '&'},   {"QUOT", '"'},  {"APOS", '\''}, {"NBSP", ' '},
  };
  const std::string gross = AsciiGross(name);
  for (const Eintrag& e : kNamen) {
    if (gross == e.name) return static_cast<unsigned char>(e.zeichen);
  }
  return -1;
}

}  // namespace

std::string AsciiGross(std::string_view text) {
  std::string aus(text);
  for (char& c : aus) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return aus;
}

bool XmlIstLeer(std::string_view text) { return IstLeer(text); }

std::string XmlEntitaetenDekodieren(std::string_view text) {
  std::string aus;
  aus.reserve(text.size());
  std::size_t i = 0;
  while (i < text.size()) {
    // A byte other than "&" is copied.
    if (text[i] != '&') {
      aus += text[i++];
      continue;
    }
    // The ";" must lie among the next seven bytes.
    std::size_t ende = std::string_view::npos;
    for (std::size_t k = i + 1; k <= i + 7 && k < text.size(); ++k) {
      if (text[k] == ';') {
        ende = k;
        break;
      }
    }
    int zeichen = -1;
    if (ende != std::string_view::npos) {
      const std::string_view name = text.substr(i + 1, ende - i - 1);
      if (!name.empty() && name.front() == '#') {
        // A character number: 0 to 255 is that byte.
        const std::int64_t wert = GanzzahlOderMinusEins(name.substr(1));
        if (wert >= 0 && wert <= 255) zeichen = static_cast<int>(wert);
      } else {
        // A named entity.
        zeichen = BenannteEntitaet(name);
      }
    }
    if (zeichen < 0) {
      // Not decodable: the "&" is copied and scanning goes on after it.
      aus += '&';
      ++i;
      continue;
    }
    // After a decoded entity scanning goes on after its ";".
    aus += static_cast<char>(static_cast<unsigned char>(zeichen));
    i = ende + 1;
  }
  return aus;
}

bool XmlZeileZerlegen(std::string& zeile, std::string& tag, std::string& wert) {
  // A blank line or one that does not begin with "<" holds no element.
  if (IstLeer(zeile)) return false;
  zeile = Getrimmt(zeile);
  if (zeile.front() != '<') return false;

  // The tag runs up to the first ">".
  zeile.erase(0, 1);
  const std::size_t tagEnde = zeile.find('>');
  if (tagEnde == std::string::npos) return false;
  tag = zeile.substr(0, tagEnde);
  zeile.erase(0, tagEnde + 1);

  // The value runs up to the next "<".
  const std::size_t wertEnde = zeile.find('<');
  wert = zeile.substr(0, wertEnde);
  if (wertEnde == std::string::npos) return false;
  zeile.erase(0, wertEnde + 1);

  // Decode the value; a twice-escaped ampersand is reduced first.
  wert = XmlEntitaetenDekodieren(DoppeltesAmpKuerzen(wert));

  // The rest of the closing tag runs up to the next ">".
  const std::size_t schluss = zeile.find('>');
  if (schluss == std::string::npos) return false;
  zeile.erase(0, schluss + 1);
  return true;
}

void XmlLesen(const std::string& dateiname, Ttextfeld& zeilen) {
  zeilen.clear();
  std::string text;
  if (!DateiTextLesen(dateiname, text)) return;
  XmlTextZerlegen(text, zeilen);
}

XmlStand XmlTextZerlegen(const std::string& text, Ttextfeld& zeilen) {
  zeilen.clear();
  // Whether the text is a whole document is asked first: nothing, blanks,
  // the declaration alone or cut inside it hold no root element that closes,
  // so such a text is cut off like one that ends inside its root.
  const bool ganz = XmlWurzelGeschlossen(text);
  const std::vector<Teil> teile = Teile(text);
  // Every element that holds only text gives a line, whatever stands around
  // it; an element that holds elements is walked into.
  bool verstanden = true;
  int tiefe = 0;
  bool wurzelZu = false;
  const auto elementEnde = [&] {
    if (tiefe == 0) wurzelZu = true;
  };
  for (std::size_t i = 0; i < teile.size(); ++i) {
    const Teil& teil = teile[i];
    switch (teil.art) {
      case Teilart::text:
        // Text outside an element of text: before or after the root, or
        // beside the elements of a container.
        if (!IstLeer(teil.inhalt)) verstanden = false;
        break;
      case Teilart::anfang: {
        // A second root after the first has closed.
        if (wurzelZu) verstanden = false;
        const bool leer = i + 1 < teile.size() && teile[i + 1].art == Teilart::ende;
        const bool mitText =
            i + 2 < teile.size() && teile[i + 1].art == Teilart::text && teile[i + 2].art == Teilart::ende;
        if (leer || mitText) {
          // An element without text, or with blanks alone, has no value:
          // "<a></a>" gives no line, as "<a>", a line break and "</a>" do.
          if (mitText && !IstLeer(teile[i + 1].inhalt)) {
            const std::string wert = DoppeltesAmpKuerzen(Entzeilt(teile[i + 1].inhalt));
            zeilen.push_back(Entzeilt(teil.inhalt) + "=" + XmlEntitaetenDekodieren(wert));
          }
          i += mitText ? 2 : 1;
          elementEnde();
        } else {
          ++tiefe;
        }
        break;
      }
      case Teilart::leer:
        if (wurzelZu) verstanden = false;
        elementEnde();
        break;
      case Teilart::ende:
        // A closing tag without its opening one.
        if (tiefe == 0) {
          verstanden = false;
        } else {
          --tiefe;
          elementEnde();
        }
        break;
      case Teilart::unbekannt:
        verstanden = false;
        break;
    }
  }
  if (!ganz) return XmlStand::abgebrochen;
  // The root must have closed by the counting of elements too.
  return verstanden && wurzelZu && tiefe == 0 ? XmlStand::ganz : XmlStand::keinXml;
}

bool XmlWurzelGeschlossen(std::string_view text) {
  // Behind the declaration, and behind whatever else may stand before the
  // root: processing instructions, comments, "<!...>" declarations. The
  // declaration ends with its "?>", or else with its line, as the reader
  // takes it.
  std::size_t p = 0;
  if (AsciiGross(text.substr(0, 5)) == "<?XML") {
    const std::size_t zeilenende = std::min(text.find('\r'), text.find('\n'));
    const std::size_t deklaration = text.find("?>");
    p = deklaration < zeilenende ? deklaration + 2 : zeilenende;
    if (p == std::string_view::npos) return false;
  }
  for (;;) {
    p = text.find('<', p);
    if (p == std::string_view::npos) return false;
    std::size_t ende = std::string_view::npos;
    if (text.substr(p).starts_with("<?")) {
      ende = text.find("?>", p + 2);
      if (ende != std::string_view::npos) ende += 2;
    } else if (text.substr(p).starts_with("<!--")) {
      ende = text.find("-->", p + 4);
      if (ende != std::string_view::npos) ende += 3;
    } else if (text.substr(p).starts_with("<!") || text.substr(p).starts_with("</")) {
      ende = text.find('>', p + 2);
      if (ende != std::string_view::npos) ++ende;
    } else {
      break;
    }
    if (ende == std::string_view::npos) return false;
    p = ende;
  }
  // A name runs to a blank, "/", ">" or "<".
  const auto namenszeichen = [&](std::size_t i) {
    const char c = text[i];
    return c != '>' && c != '/' && c != '<' && static_cast<unsigned char>(c) > ' ';
  };
  std::size_t nameEnde = p + 1;
  while (nameEnde < text.size() && namenszeichen(nameEnde)) ++nameEnde;
  const std::string name = AsciiGross(text.substr(p + 1, nameEnde - p - 1));
  if (name.empty()) return false;
  // A tag of the root's name ("<name" or "</name" followed by a blank, "/",
  // ">" or the end), `von` just past its "<" or "</".
  const auto gleicherName = [&](std::size_t von) {
    if (text.size() - von < name.size() || AsciiGross(text.substr(von, name.size())) != name) return false;
    return von + name.size() == text.size() || !namenszeichen(von + name.size());
  };
  // Its start tag; an empty-element tag closes it at once.
  std::size_t schluss = text.find('>', nameEnde);
  if (schluss == std::string_view::npos) return false;
  if (text[schluss - 1] == '/') return true;
  // Its content up to its own closing tag, elements of the same name inside
  // it counted; comments and character data are passed over whole.
  int tiefe = 1;
  p = schluss + 1;
  for (;;) {
    p = text.find('<', p);
    if (p == std::string_view::npos) return false;
    const std::string_view rest = text.substr(p);
    if (rest.starts_with("<!--") || rest.starts_with("<![CDATA[")) {
      const std::string_view bis = rest.starts_with("<!--") ? "-->" : "]]>";
      const std::size_t e = text.find(bis, p + 4);
      if (e == std::string_view::npos) return false;
      p = e + bis.size();
      continue;
    }
    const bool schliessend = rest.starts_with("</");
    const std::size_t von = p + (schliessend ? 2 : 1);
    if (!gleicherName(von)) {
      ++p;
      continue;
    }
    schluss = text.find('>', von);
    if (schluss == std::string_view::npos) return false;
    if (schliessend) {
      if (--tiefe == 0) return true;
    } else if (text[schluss - 1] != '/') {
      ++tiefe;
    }
    p = schluss + 1;
  }
}
