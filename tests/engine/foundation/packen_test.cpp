#include "engine/foundation/packen.h"

#include "engine/foundation/json.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

std::string Hex(std::string_view b) {
  static const char* ziffern = "0123456789ABCDEF";
  std::string aus;
  for (char c : b) {
    const auto u = static_cast<unsigned char>(c);
    aus += ziffern[u >> 4];
    aus += ziffern[u & 15];
  }
  return aus;
}

// Inflates with plain zlib, independent of TextEntpacken.
std::string MitZlibEntpacken(const std::string& strom, std::size_t hoechstens) {
  std::string aus(hoechstens, '\0');
  uLongf laenge = static_cast<uLongf>(aus.size());
  if (uncompress(reinterpret_cast<Bytef*>(aus.data()), &laenge, reinterpret_cast<const Bytef*>(strom.data()),
                 static_cast<uLong>(strom.size())) != Z_OK) {
    return "<Fehler>";
  }
  aus.resize(laenge);
  return aus;
}

TEST(Packen, PackenBeginntMit78DAUndEntpacktZurueck) {
  const std::string faelle[] = {
      "{}",
      "",
      std::string("\x00\xFF\xE4\r\n", 5),
      std::string(3 << 20, 'x') + "Ende",  // more than one 1 MiB piece
  };
  for (const auto& text : faelle) {
    const std::string gepackt = TextPacken(text);
    ASSERT_GE(gepackt.size(), 2u) << "Laenge " << text.size();
    EXPECT_EQ(Hex(gepackt.substr(0, 2)), "78DA") << "Laenge " << text.size();
    EXPECT_EQ(MitZlibEntpacken(gepackt, text.size() + 16), text) << "Laenge " << text.size();
    std::string zurueck = "alt";
    ASSERT_TRUE(TextEntpacken(gepackt, zurueck)) << "Laenge " << text.size();
    EXPECT_EQ(zurueck, text) << "Laenge " << text.size();
  }
}

// The compressor and buffer kept from call to call carry nothing over: each
// text packs to the same stream whatever was packed before it, a larger or a
// smaller text.
TEST(Packen, PackenUnabhaengigVomVorigenAufruf) {
  const std::string texte[] = {"{}", std::string(200000, 'y') + "Ende", "", "{\"a\":\"b\"}",
                               std::string(70000, 'z')};
  std::vector<std::string> erste;
  for (const std::string& text : texte) erste.push_back(TextPacken(text));
  for (int runde = 0; runde < 2; ++runde) {
    for (std::size_t i = std::size(texte); i-- > 0;) {
      EXPECT_EQ(TextPacken(texte[i]), erste[i]) << "Text " << i << ", Runde " << runde;
    }
  }
}

TEST(Packen, PackenKleinerAlsZlibStufeNeun) {
  // A stream zlib inflates, no longer than zlib's one-shot compressor gives at
  // level 9, with zlib's level-9 header: for short repeated records and for a
  // text shaped like a result document (JSON lines of positions with texts
  // and amounts, and a long Base64 field of mostly zero bytes).
  std::string zeilen;
  for (int i = 0; i < 5000; ++i) zeilen += "\"Zahn\":\"" + std::to_string(i % 32) + "\"\r";
  std::string dokument = "{\"Version\":\"3.2.7\",\"KIZU64\":\"UExWUwFLaAAAAGIAYgBi";
  for (int i = 0; i < 400; ++i) dokument += i % 7 == 0 ? "\\r\\nAAAAAAAAcAEAAAAgAQAAACAB" : "AAAAAAAAAAAAAAAAAAAA";
  dokument += "\",\"GOZ\":[";
  for (int i = 0; i < 300; ++i) {
    dokument += "{ \"Zahn\":\"" + std::to_string(11 + i % 38) + "\",\"Anzahl\":\"" + std::to_string(1 + i % 4) +
                "\",\"Nummer\":\"" + std::to_string(2000 + (i * 37) % 900) + "\",\"E-Satz\":\"" +
                std::to_string(i * 13 % 200) + "," + std::to_string(i % 100) +
                "\",\"Text\":\"Br\\u00FCckenanker, Vollkrone oder Teleskopkrone\"},";
  }
  dokument += "]}";
  for (const std::string& text : {zeilen, dokument}) {
    std::string zlib(compressBound(static_cast<uLong>(text.size())), '\0');
    uLongf laenge = static_cast<uLongf>(zlib.size());
    ASSERT_EQ(compress2(reinterpret_cast<Bytef*>(zlib.data()), &laenge, reinterpret_cast<const Bytef*>(text.data()),
                        static_cast<uLong>(text.size()), 9),
              Z_OK);
    zlib.resize(laenge);
    const std::string gepackt = TextPacken(text);
    EXPECT_LE(gepackt.size(), zlib.size()) << text.substr(0, 40);
    EXPECT_EQ(gepackt.substr(0, 2), zlib.substr(0, 2)) << text.substr(0, 40);
    EXPECT_EQ(MitZlibEntpacken(gepackt, text.size() + 16), text) << text.substr(0, 40);
  }
}

TEST(Packen, EntpackenLehntBeschaedigteStroemeAb) {
  const std::string gut = TextPacken("{\"a\":1}");
  const std::string faelle[] = {
      "",
      "{\"a\":1}",
      gut.substr(0, gut.size() - 1),  // checksum cut short
      gut.substr(0, 3),
      gut + "x",  // bytes after the end
  };
  for (const auto& strom : faelle) {
    std::string text = "unveraendert";
    EXPECT_FALSE(TextEntpacken(strom, text)) << Hex(strom);
    EXPECT_EQ(text, "unveraendert") << Hex(strom);
  }
}

TEST(Packen, Base64Zeilen) {
  struct Fall {
    std::string ein;
    std::string aus;
  };
  const Fall faelle[] = {
      {"", ""},
      {"f", "Zg=="},
      {"fo", "Zm8="},
      {"foo", "Zm9v"},
      {"foob", "Zm9vYg=="},
      // One byte E4 (ä) is encoded as its two UTF-8 bytes C3 A4.
      {"\xE4", "w6Q="},
      {std::string(1, '\0'), "AA=="},
  };
  for (const auto& f : faelle) EXPECT_EQ(TextZuBase64(f.ein), f.aus) << Hex(f.ein);

  // 57 bytes fill exactly one line of 76 characters, which still gets its CR LF.
  const std::string a57(57, 'a');
  const std::string z57 = TextZuBase64(a57);
  ASSERT_EQ(z57.size(), 78u);
  EXPECT_EQ(z57.substr(76), "\r\n");
  EXPECT_EQ(z57.find_first_of("\r\n"), 76u);

  // 58 bytes: a full line, CR LF and four more characters.
  const std::string z58 = TextZuBase64(std::string(58, 'a'));
  ASSERT_EQ(z58.size(), 82u);
  EXPECT_EQ(z58.substr(0, 78), z57);
  EXPECT_EQ(z58.substr(78), "YQ==");

  // 114 bytes: two full lines, each ending in CR LF.
  const std::string z114 = TextZuBase64(std::string(114, 'a'));
  EXPECT_EQ(z114, z57 + z57);
}

TEST(Packen, Base64Umkehrung) {
  std::string alle;
  for (int b = 0; b < 256; ++b) alle += static_cast<char>(b);
  const std::string faelle[] = {"", "a", "ab", "abc", alle, alle + alle + alle};
  for (const auto& text : faelle) {
    std::string zurueck = "alt";
    ASSERT_TRUE(Base64ZuText(TextZuBase64(text), zurueck)) << Hex(text);
    EXPECT_EQ(zurueck, text) << Hex(text);
  }

  const char* falsch[] = {"Zg=", "Z===", "Zg==Zg==", "Zm9v!", "Zm9", "=Zm9", "Zg=a",
                          "/w=="};  // 0xFF alone is no UTF-8
  for (const char* f : falsch) {
    std::string text = "unveraendert";
    EXPECT_FALSE(Base64ZuText(f, text)) << f;
    EXPECT_EQ(text, "unveraendert") << f;
  }
}

Tkieferzustand BeispielZustand() {
  Tkieferzustand kz;
  kz.okatro = true;
  kz.mit9050 = true;
  kz.Indivloeffel = Tjaneinweissnicht::ja;
  kz.interimstotale_uk = Tjaneinweissnicht::nein;
  kz.labor[1] = "K";
  kz.rohr[32] = std::string("a\0\xE4\r\n,\"", 7);
  kz.brueckenanker = std::string(32, '0');
  kz.implab = 1234.56L;
  kz.wbh = {twbh{"11", "2", "I", "3", "Bem\xE4rkung", true}, twbh{}};
  kz.impsatz.gozeuro = -0.01L;
  kz.impsatz.verbal = "Implantat";
  kz.knasatz.gozwechsel = true;
  kz.altlabor.nemeuro = 1e300L * 1e300L;  // beyond double's range
  kz.altlabor.kzv = "Bayern";
  kz.altlabor.labeuro = -0.0L;
  return kz;
}

TEST(Packen, DatensatzRundreise) {
  const Tkieferzustand kz = BeispielZustand();
  const std::string text = DatensatzZuBase64(kz);
  EXPECT_NE(text.find("\r\n"), std::string::npos);
  Tkieferzustand zurueck;
  ASSERT_TRUE(Base64ZuDatensatz(text, zurueck));
  EXPECT_EQ(zurueck, kz);
  EXPECT_TRUE(std::signbit(zurueck.altlabor.labeuro));

  Tpraxis p;
  p.zahnarzt = "Dr. M\xFCller";
  p.hnr = "12a";
  p.mitinhalt = true;
  Tpraxis pz;
  ASSERT_TRUE(Base64ZuDatensatz(DatensatzZuBase64(p), pz));
  EXPECT_EQ(pz, p);

  // A record is read back only as its own kind.
  Tpraxis falsch = p;
  EXPECT_FALSE(Base64ZuDatensatz(text, falsch));
  EXPECT_EQ(falsch, p);
}

// Base64 of every length from 0 to 240 bytes, bytes of 128 and above
// included, against the encoding written out character by character: groups
// of three bytes, "=" padding, CR LF after every 76th character.
TEST(Packen, Base64JederLaengeWieZeichenweise) {
  const auto zeichenweise = [](const std::string& utf8) {
    static const char* kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string aus;
    int inZeile = 0;
    const auto schreiben = [&](char c) {
      aus += c;
      if (++inZeile == 76) {
        aus += "\r\n";
        inZeile = 0;
      }
    };
    for (std::size_t i = 0; i < utf8.size(); i += 3) {
      const std::size_t n = std::min<std::size_t>(3, utf8.size() - i);
      unsigned block = 0;
      for (std::size_t k = 0; k < 3; ++k) block = (block << 8) | (k < n ? static_cast<unsigned char>(utf8[i + k]) : 0u);
      for (std::size_t k = 0; k < 4; ++k) schreiben(k <= n ? kAlphabet[(block >> (18 - 6 * k)) & 0x3F] : '=');
    }
    return aus;
  };
  for (std::size_t laenge = 0; laenge <= 240; ++laenge) {
    std::string ansi;
    std::string utf8;
    for (std::size_t i = 0; i < laenge; ++i) {
      const bool umlaut = i % 7 == 3;
      ansi += umlaut ? '\xE4' : static_cast<char>('0' + i % 43);
      utf8 += umlaut ? std::string("\xC3\xA4") : std::string(1, static_cast<char>('0' + i % 43));
    }
    EXPECT_EQ(TextZuBase64(ansi), zeichenweise(utf8)) << laenge;
  }
}

// The Base64 text escaped for JSON in one pass against the Base64 text
// escaped afterwards, for every length from 0 to 240 bytes over bytes that
// give "/" and "+" in every position of a group, high bytes included, and
// for every record kind's byte form.
TEST(Packen, Base64FuerJsonWieMaskiertesBase64) {
  for (std::size_t laenge = 0; laenge <= 240; ++laenge) {
    for (const std::size_t start : {0x00u, 0x3Fu, 0xFBu, 0xFFu}) {
      std::string text;
      for (std::size_t i = 0; i < laenge; ++i) text += static_cast<char>((start + i * 37) % 256);
      std::string fuerJson;
      TextZuBase64FuerJsonAnhaengen(text, fuerJson);
      EXPECT_EQ(fuerJson, JsonMaskieren(TextZuBase64(text))) << laenge << " " << start;
    }
  }
  const Tkieferzustand kz = BeispielZustand();
  std::string fuerJson;
  DatensatzZuBase64FuerJsonAnhaengen(kz, fuerJson);
  EXPECT_EQ(fuerJson, JsonMaskieren(DatensatzZuBase64(kz)));
  Tpraxis p;
  p.zahnarzt = "Dr. M\xFCller";
  p.mitinhalt = true;
  fuerJson.clear();
  DatensatzZuBase64FuerJsonAnhaengen(p, fuerJson);
  EXPECT_EQ(fuerJson, JsonMaskieren(DatensatzZuBase64(p)));
}

// The appending forms write the same text after what the target held.
TEST(Packen, Base64FuerJsonAngehaengt) {
  const Tkieferzustand kz = BeispielZustand();
  Tpraxis p;
  p.zahnarzt = "Dr. M\xFCller";
  p.mitinhalt = true;
  const std::string roh = "a\xE4/\xFF";
  for (const std::string& vorher : {std::string(), std::string("\"KIZU64\":\""), std::string(300, 'x')}) {
    std::string text = vorher;
    DatensatzZuBase64FuerJsonAnhaengen(kz, text);
    EXPECT_EQ(text, vorher + JsonMaskieren(DatensatzZuBase64(kz))) << vorher.size();
    text = vorher;
    DatensatzZuBase64FuerJsonAnhaengen(p, text);
    EXPECT_EQ(text, vorher + JsonMaskieren(DatensatzZuBase64(p))) << vorher.size();
    text = vorher;
    TextZuBase64FuerJsonAnhaengen(roh, text);
    EXPECT_EQ(text, vorher + JsonMaskieren(TextZuBase64(roh))) << vorher.size();
  }
}

}  // namespace
