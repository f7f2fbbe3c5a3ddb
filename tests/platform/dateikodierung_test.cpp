// The encoding of a text file by its byte-order mark: reading into
// Windows-1252, the UTF-8 form, and the faithful form read and written back
// with the mark.
#include "platform/dateikodierung.h"

#include <gtest/gtest.h>

namespace {

using plattform::Dateikodierung;

// "[A]\r\nä=ß" in every encoding, mark first; the Windows-1252 text is
// "[A]\r\n\xE4=\xDF".
struct Fall {
  Dateikodierung kodierung;
  std::string bytes;
};

const Fall kFaelle[] = {
    {Dateikodierung::ansi, std::string("[A]\r\n\xE4=\xDF")},
    {Dateikodierung::utf8, std::string("\xEF\xBB\xBF[A]\r\n\xC3\xA4=\xC3\x9F")},
    {Dateikodierung::utf16le, std::string("\xFF\xFE[\0A\0]\0\r\0\n\0\xE4\0=\0\xDF\0", 18)},
    {Dateikodierung::utf16be, std::string("\xFE\xFF\0[\0A\0]\0\r\0\n\0\xE4\0=\0\xDF", 18)},
};

TEST(Dateikodierung, LesenUndZurueckschreiben) {
  for (const Fall& f : kFaelle) {
    const int art = static_cast<int>(f.kodierung);
    EXPECT_EQ(plattform::KodierungErkennen(f.bytes), f.kodierung) << art;
    Dateikodierung gefunden = Dateikodierung::ansi;
    const std::string ansi = plattform::DateitextLesen(f.bytes, gefunden);
    EXPECT_EQ(ansi, "[A]\r\n\xE4=\xDF") << art;
    EXPECT_EQ(gefunden, f.kodierung) << art;
    EXPECT_EQ(plattform::DateitextAlsUtf8(f.bytes), "[A]\r\n\xC3\xA4=\xC3\x9F") << art;
    const std::string getreu = plattform::DateitextGetreuLesen(f.bytes, gefunden);
    EXPECT_EQ(plattform::DateitextGetreuSchreiben(getreu, f.kodierung), f.bytes) << art;
  }
}

TEST(Dateikodierung, ZeichenAusserhalbDerCodeseite) {
  // "Ł" (U+0141) and a character beyond the BMP ("😀", a surrogate pair).
  const std::string utf8 = "\xEF\xBB\xBF\xC5\x81\xF0\x9F\x98\x80";
  EXPECT_EQ(plattform::DateitextLesen(utf8), "??");
  EXPECT_EQ(plattform::DateitextAlsUtf8(utf8), "\xC5\x81\xF0\x9F\x98\x80");
  const std::string utf16 = std::string("\xFF\xFE\x41\x01\x3D\xD8\x00\xDE", 8);
  EXPECT_EQ(plattform::DateitextLesen(utf16), "??");
  EXPECT_EQ(plattform::DateitextAlsUtf8(utf16), "\xC5\x81\xF0\x9F\x98\x80");
  // A lone surrogate and an odd last byte.
  EXPECT_EQ(plattform::DateitextAlsUtf8(std::string("\xFF\xFE\x3D\xD8\x41\x00\x42", 7)), "?A");
}

// The faithful form: a file without a mark as its bytes stand, a file with
// one as UTF-8 with every character; written back, the same bytes.
TEST(Dateikodierung, GetreuJedesZeichen) {
  // "[Ł]\r\nä=😀" and, without a mark, bytes that are no UTF-8.
  const Fall faelle[] = {
      {Dateikodierung::ansi, std::string("[\x81]\r\n\xE4=\xC3")},
      {Dateikodierung::utf8, std::string("\xEF\xBB\xBF[\xC5\x81]\r\n\xC3\xA4=\xF0\x9F\x98\x80")},
      {Dateikodierung::utf16le, std::string("\xFF\xFE[\0\x41\x01]\0\r\0\n\0\xE4\0=\0\x3D\xD8\x00\xDE", 20)},
      {Dateikodierung::utf16be, std::string("\xFE\xFF\0[\x01\x41\0]\0\r\0\n\0\xE4\0=\xD8\x3D\xDE\x00", 20)},
  };
  for (const Fall& f : faelle) {
    const int art = static_cast<int>(f.kodierung);
    Dateikodierung gefunden = Dateikodierung::ansi;
    const std::string text = plattform::DateitextGetreuLesen(f.bytes, gefunden);
    EXPECT_EQ(gefunden, f.kodierung) << art;
    if (f.kodierung == Dateikodierung::ansi) {
      EXPECT_EQ(text, f.bytes);
    } else {
      EXPECT_EQ(text, "[\xC5\x81]\r\n\xC3\xA4=\xF0\x9F\x98\x80") << art;
    }
    EXPECT_EQ(plattform::DateitextGetreuSchreiben(text, f.kodierung), f.bytes) << art;
  }
}

TEST(Dateikodierung, OhneMarkeBleibtDerTextWieEr) {
  // UTF-8 bytes without a mark are Windows-1252 characters.
  const std::string bytes = "\xC3\xBC";
  EXPECT_EQ(plattform::KodierungErkennen(bytes), Dateikodierung::ansi);
  EXPECT_EQ(plattform::DateitextLesen(bytes), bytes);
  EXPECT_EQ(plattform::DateitextAlsUtf8(bytes), "\xC3\x83\xC2\xBC");
  EXPECT_EQ(plattform::DateitextLesen(""), "");
  EXPECT_EQ(plattform::DateitextGetreuSchreiben("", Dateikodierung::utf8), "\xEF\xBB\xBF");
}

// Every UTF-16 file comes back byte for byte: a lone surrogate is kept in
// the faithful form as the three bytes of its value, which a lenient reader
// takes as one invalid character; the odd last byte is kept apart.
TEST(Dateikodierung, GetreuJedeUtf16Datei) {
  struct Utf16Fall {
    const char* art;
    std::string bytes;   // UTF-16LE, mark first
    std::string getreu;  // the faithful form
    std::string ende;    // the odd last byte
  };
  const Utf16Fall faelle[] = {
      {"hohes Surrogat allein", std::string("\xFF\xFE" "E\0\x00\xD8i\0", 8), "E\xED\xA0\x80i", ""},
      {"tiefes Surrogat allein", std::string("\xFF\xFE\xFF\xDF\n\0", 6), "\xED\xBF\xBF\n", ""},
      {"verkehrtes Paar", std::string("\xFF\xFE\x00\xDE\x3D\xD8", 6), "\xED\xB8\x80\xED\xA0\xBD", ""},
      {"hoch, dann ein Paar", std::string("\xFF\xFE\x3D\xD8\x3D\xD8\x00\xDE", 8), "\xED\xA0\xBD\xF0\x9F\x98\x80", ""},
      {"hoch am Ende", std::string("\xFF\xFEx\0\x3D\xD8", 6), "x\xED\xA0\xBD", ""},
      {"ungerade Länge", std::string("\xFF\xFEx\0\xD8", 5), "x", "\xD8"},
      {"nur die Marke und ein Byte", std::string("\xFF\xFE\x41", 3), "", "A"},
  };
  for (const Utf16Fall& f : faelle) {
    for (const bool be : {false, true}) {
      std::string bytes = f.bytes;
      if (be) {
        // The same units big endian: each pair of bytes after the mark swapped.
        bytes[0] = '\xFE';
        bytes[1] = '\xFF';
        for (std::size_t i = 2; i + 1 < bytes.size(); i += 2) std::swap(bytes[i], bytes[i + 1]);
      }
      const std::string art = std::string(f.art) + (be ? " BE" : " LE");
      Dateikodierung gefunden = Dateikodierung::ansi;
      const std::string getreu = plattform::DateitextGetreuLesen(bytes, gefunden);
      EXPECT_EQ(gefunden, be ? Dateikodierung::utf16be : Dateikodierung::utf16le) << art;
      EXPECT_EQ(getreu, f.getreu) << art;
      EXPECT_EQ(plattform::DateitextUngeradesEnde(bytes), f.ende) << art;
      EXPECT_EQ(plattform::DateitextGetreuSchreiben(getreu, gefunden) + plattform::DateitextUngeradesEnde(bytes), bytes)
          << art;
    }
  }
  // Other files have no odd end, whatever their length.
  for (const Fall& f : kFaelle) {
    if (f.kodierung == Dateikodierung::ansi || f.kodierung == Dateikodierung::utf8) {
      EXPECT_EQ(plattform::DateitextUngeradesEnde(f.bytes + "x"), "") << static_cast<int>(f.kodierung);
    }
  }
}

}  // namespace
