#include "app/zeilentext.h"

#include <algorithm>
#include <utility>

#include "platform/cp1252.h"
#include "platform/dateiname.h"
#include "platform/initext.h"
#include "platform/kollation.h"

using plattform::IniTrimmen;

namespace {

bool Blank(char c) { return c == ' ' || c == '\t'; }

// The name a line that begins no taken section gives itself: what follows
// its "[" up to "]" or ";", trimmed.
std::string FremderKopfName(std::string_view t) {
  std::string_view name = t.substr(1);
  name = name.substr(0, std::min(name.find(']'), name.find(';')));
  return std::string(IniTrimmen(name));
}

}  // namespace

std::string_view BlankTrimmen(std::string_view s) {
  while (!s.empty() && Blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && Blank(s.back())) s.remove_suffix(1);
  return s;
}

Zeilentext::Zeilentext(std::string_view text, bool utf8) : utf8_(utf8) {
  std::size_t pos = 0;
  while (pos < text.size()) {
    std::size_t ende = text.find_first_of("\r\n", pos);
    Zeile z;
    if (ende == std::string_view::npos) {
      z.text = std::string(text.substr(pos));
      pos = text.size();
    } else {
      const std::size_t laenge = text[ende] == '\r' && ende + 1 < text.size() && text[ende + 1] == '\n' ? 2 : 1;
      z.text = std::string(text.substr(pos, ende - pos));
      z.ende = std::string(text.substr(ende, laenge));
      pos = ende + laenge;
      if (umbruch_.empty()) umbruch_ = z.ende;
    }
    Einordnen(z);
    zeilen_.push_back(std::move(z));
  }
  if (umbruch_.empty()) umbruch_ = "\r\n";
  // A section ends at the next line that begins one, taken or not.
  for (Sektion& s : sektionen_) {
    s.ende = s.kopf + 1;
    while (s.ende < zeilen_.size() && zeilen_[s.ende].art != Zeile::Art::kopf &&
           zeilen_[s.ende].art != Zeile::Art::fremdkopf)
      ++s.ende;
  }
  block_.resize(zeilen_.size());
  danach_.resize(zeilen_.size());
}

bool Zeilentext::InSektion(const Zeile& z, std::string_view name) const {
  return z.sektion >= 0 && NameGleich(sektionen_[static_cast<std::size_t>(z.sektion)].name, name);
}

int Zeilentext::Erste(std::string_view name) const {
  for (std::size_t i = 0; i < sektionen_.size(); ++i)
    if (NameGleich(sektionen_[i].name, name)) return static_cast<int>(i);
  return -1;
}

std::string Zeilentext::Wert(const Zeile& z) {
  return z.gleich == kKeineZeile ? std::string()
                                 : std::string(BlankTrimmen(std::string_view(z.text).substr(z.gleich + 1)));
}

std::string Zeilentext::Form(std::string_view ansi) const {
  return utf8_ ? plattform::Cp1252ZuUtf8(ansi) : std::string(ansi);
}

std::string Zeilentext::Ansi(std::string_view getreu) const {
  return utf8_ ? plattform::Utf8ZuCp1252(getreu) : std::string(getreu);
}

bool Zeilentext::HatFremdenKopf() const {
  return std::any_of(zeilen_.begin(), zeilen_.end(), [](const Zeile& z) { return z.art == Zeile::Art::fremdkopf; });
}

std::string Zeilentext::GelesenerText() const {
  std::string aus;
  for (const Zeile& z : zeilen_)
    if (z.art != Zeile::Art::fremdkopf && z.fremd == kKeineZeile) aus += z.text + (z.ende.empty() ? "\n" : z.ende);
  return aus;
}

void Zeilentext::WertErsetzen(std::size_t zeile, std::string_view wert) {
  const Zeile& z = zeilen_[zeile];
  std::string text = z.text;
  if (z.gleich == kKeineZeile) {
    text += "=";
  } else {
    std::size_t anfang = z.gleich + 1;
    while (anfang < text.size() && Blank(text[anfang])) ++anfang;
    text.resize(anfang);
  }
  block_[zeile] = text + Form(wert) + z.ende;
}

std::string Zeilentext::Eintragszeile(std::string_view schluessel, std::string_view wert) const {
  return Form(schluessel) + "=" + Form(wert) + umbruch_;
}

std::size_t Zeilentext::Ende(const Sektion& s) const {
  std::size_t letzte = s.kopf;
  for (std::size_t i = s.kopf + 1; i < s.ende; ++i)
    if (zeilen_[i].art == Zeile::Art::eintrag) letzte = i;
  return letzte;
}

std::string Zeilentext::Text() const {
  std::string aus;
  const auto anfuegen = [&](const std::string& text) {
    if (text.empty()) return;
    // A last line without a break gets one before what follows.
    if (!aus.empty() && aus.back() != '\n' && aus.back() != '\r') aus += umbruch_;
    aus += text;
  };
  for (std::size_t i = 0; i < zeilen_.size(); ++i) {
    if (block_[i]) anfuegen(*block_[i]);
    else aus += zeilen_[i].text + zeilen_[i].ende;
    anfuegen(danach_[i]);
  }
  anfuegen(anhang_);
  return aus;
}

bool Zeilentext::NameGleich(std::string_view a, std::string_view b) const {
  return utf8_ ? plattform::Utf8Gross(a) == plattform::Utf8Gross(b) : plattform::GleichOhneFall(a, b);
}

void Zeilentext::Einordnen(Zeile& z) {
  const std::string_view t = IniTrimmen(z.text);
  z.sektion = sektionen_.empty() || fremdkopf_ != kKeineZeile ? -1 : static_cast<int>(sektionen_.size() - 1);
  if (t.empty() || t.front() == ';') return;
  const std::optional<std::string_view> name = plattform::IniKopf(z.text);
  z.rest = std::string(plattform::IniKopfRest(z.text));
  // A header whose name holds "]" or ";" ("[Befund]]", "[Befund ; x]") is one
  // the practice misspelt: no reader takes it by the name it meant, so it is
  // named with its values like a line that is no header.
  if (name && name->find_first_of("];") == std::string_view::npos) {
    z.art = Zeile::Art::kopf;
    z.name = std::string(*name);
    const bool erste = Erste(z.name) < 0;
    sektionen_.push_back({z.name, zeilen_.size(), 0, erste});
    z.sektion = static_cast<int>(sektionen_.size() - 1);
    fremdkopf_ = kKeineZeile;
    return;
  }
  if (t.front() == '[') {
    // "[Befund", "[Befund]]": reading takes no section here, and the key
    // lines up to the next header belong to none.
    z.art = Zeile::Art::fremdkopf;
    z.name = FremderKopfName(t);
    z.sektion = -1;
    fremdkopf_ = zeilen_.size();
    return;
  }
  if (fremdkopf_ != kKeineZeile) {
    z.art = Zeile::Art::eintrag;
    z.fremd = fremdkopf_;
    const std::size_t gleich = z.text.find('=');
    z.gleich = gleich;
    z.name = std::string(IniTrimmen(std::string_view(z.text).substr(0, gleich)));
    return;
  }
  if (z.sektion < 0) return;
  z.art = Zeile::Art::eintrag;
  const std::size_t gleich = z.text.find('=');
  z.gleich = gleich;
  z.name = std::string(IniTrimmen(std::string_view(z.text).substr(0, gleich)));
}
