// The SHA-256 of bytes, whole or in pieces, as 64 lower-case hex digits
// (the values of FIPS 180-2's examples).
#include "engine/foundation/pruefsumme.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Pruefsumme, GanzUndInStuecken) {
  const std::string abc = "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad";
  const std::string leer = "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855";
  const std::string lang = "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1";
  struct Fall {
    std::string was;
    std::string summe;
    std::string soll;
  };
  const Fall faelle[] = {
      {"\"abc\"", Sha256Hex("abc"), abc},
      {"{\"a\", \"bc\"}", Sha256Hex({"a", "bc"}), abc},
      {"{\"\", \"abc\", \"\"}", Sha256Hex({"", "abc", ""}), abc},
      {"\"\"", Sha256Hex(""), leer},
      {"{}", Sha256Hex(std::initializer_list<std::string_view>{}), leer},
      {"56 Zeichen in zwei Stücken",
       Sha256Hex({"abcdbcdecdefdefgefghfghighijhijkijkl", "jklmklmnlmnomnopnopq"}), lang},
  };
  for (const Fall& f : faelle) EXPECT_EQ(f.summe, f.soll) << f.was;
}

}  // namespace
