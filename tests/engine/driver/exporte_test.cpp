// The engine library as a caller sees it: loaded by file name, answering
// through its two exports, hiding everything else; and the command-line tool
// that loads it.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/driver/rulomat.h"
#include "engine/foundation/packen.h"
#include "platform/olestring.h"
#include "tests/app/testordner.h"
#include "tests/engine/driver/kopfschreibweisen.h"

namespace {

struct Bibliothek {
  void* griff = dlopen(PLAVO_RULOMAT, RTLD_NOW | RTLD_LOCAL);
  ~Bibliothek() {
    if (griff != nullptr) dlclose(griff);
  }
};

std::string Rufen(void* griff, const char* name, const std::string& text) {
  auto f = reinterpret_cast<ZeFunktion>(dlsym(griff, name));
  if (f == nullptr) return "--";
  plattform::OleString ein = plattform::OleStringAusAnsi(text);
  plattform::OleString aus = plattform::OleStringAusAnsi("alt");
  f(ein, &aus);
  std::string antwort = plattform::OleStringZuAnsi(aus);
  plattform::OleStringFreigeben(aus);
  plattform::OleStringFreigeben(ein);
  return antwort;
}

TEST(Exporte, NurZeUndBrixoSindSichtbar) {
  Bibliothek b;
  ASSERT_NE(b.griff, nullptr) << dlerror();
  EXPECT_NE(dlsym(b.griff, "ZE"), nullptr);
  EXPECT_NE(dlsym(b.griff, "BRIXO"), nullptr);
  for (const char* intern : {"_Z11ZeAntwortenSt17basic_string_viewIcSt11char_traitsIcEE", "_Z11Motorzustandv",
                             "_Z10TextPackenSt17basic_string_viewIcSt11char_traitsIcEE"}) {
    EXPECT_EQ(dlsym(b.griff, intern), nullptr) << intern;
  }
}

TEST(Exporte, ZeAntwortetGepacktMitLaengeUndNullbytes) {
  Bibliothek b;
  ASSERT_NE(b.griff, nullptr) << dlerror();
  const std::string antwort = Rufen(b.griff, "ZE", "[x] 11f +bonus30 +nem @kzv");
  ASSERT_GE(antwort.size(), 2u);
  EXPECT_EQ(static_cast<unsigned char>(antwort[0]), 0x78);
  EXPECT_EQ(static_cast<unsigned char>(antwort[1]), 0xDA);
  // This answer holds NUL bytes; it arrives whole because its length travels.
  EXPECT_NE(antwort.find('\0'), std::string::npos);
  std::string dokument;
  ASSERT_TRUE(TextEntpacken(antwort, dokument));
  EXPECT_TRUE(dokument.starts_with("{\"Version\":\"3.2.7\"")) << dokument.substr(0, 40);
  EXPECT_TRUE(dokument.ends_with("]}"));
  EXPECT_NE(dokument.find("\"Eingabe\":\"11f +bonus30 +nem @kzv\""), std::string::npos);
  EXPECT_NE(dokument.find("\"Parameter\":\"+bonus30 +nem @kzv\""), std::string::npos);
}

TEST(Exporte, FehlerAntwortenBeginnenMitMinus) {
  Bibliothek b;
  ASSERT_NE(b.griff, nullptr) << dlerror();
  EXPECT_EQ(Rufen(b.griff, "ZE", "abc"), "-");
  EXPECT_EQ(Rufen(b.griff, "BRIXO", ""), "-");
  EXPECT_EQ(Rufen(b.griff, "BRIXO", "[Verbalbeschreibung]\r\n1=Krone 11\r\n"), "1=Krone 11\r\n");
}

TEST(Exporte, NullzeigerFuerDieAntwortWirdUebergangen) {
  Bibliothek b;
  ASSERT_NE(b.griff, nullptr) << dlerror();
  auto ze = reinterpret_cast<ZeFunktion>(dlsym(b.griff, "ZE"));
  ASSERT_NE(ze, nullptr);
  ze(nullptr, nullptr);
  plattform::OleString aus = nullptr;
  ze(nullptr, &aus);
  ASSERT_NE(aus, nullptr);
  EXPECT_EQ(plattform::OleStringZuAnsi(aus).substr(0, 1), "x");
  plattform::OleStringFreigeben(aus);
}

// The tool's output and exit code for one command line.
struct Lauf {
  std::string ausgabe;
  int code = -1;
};

Lauf Ausfuehren(const std::string& argumente) {
  Lauf lauf;
  const std::string befehl = std::string(PLAVO_ZECLI) + " " + argumente + " 2>/dev/null";
  FILE* rohr = popen(befehl.c_str(), "r");
  if (rohr == nullptr) return lauf;
  char puffer[4096];
  std::size_t n;
  while ((n = std::fread(puffer, 1, sizeof puffer, rohr)) > 0) lauf.ausgabe.append(puffer, n);
  const int status = pclose(rohr);
  lauf.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return lauf;
}

TEST(Zecli, FehlerantwortEndetMitCodeEins) {
  const Lauf lauf = Ausfuehren("abc");
  EXPECT_EQ(lauf.code, 1);
  EXPECT_TRUE(lauf.ausgabe.starts_with("-")) << lauf.ausgabe;
}

TEST(Zecli, DruecktDasEntpackteDokument) {
  const Lauf lauf = Ausfuehren("'[x] 11f +bonus30 +nem @kzv'");
  EXPECT_EQ(lauf.code, 0);
  EXPECT_TRUE(lauf.ausgabe.starts_with("{\"Version\":\"3.2.7\"")) << lauf.ausgabe.substr(0, 40);
  EXPECT_TRUE(lauf.ausgabe.ends_with("]}\n"));
  EXPECT_NE(lauf.ausgabe.find("\"Eingabe\":\"11f +bonus30 +nem @kzv\""), std::string::npos);
  // A missing incisor: the bridge subsidy, the upper jaw's alternatives and
  // the bridge's fee, lab, metal and cost rows; no repairs, no private or
  // practice-lab rows and nothing for the lower jaw.
  for (const char* feld : {"Reparaturen", "BEMA-Nachtrag", "BEMA-Begleit", "GOZ-ZE", "GOZ-GA", "GOZ-MKV",
                           "BEMA-MKV", "BEB", "PEL", "PEB", "LAB", "POS", "ALT-UK"}) {
    EXPECT_NE(lauf.ausgabe.find("\"" + std::string(feld) + "\":[\n]"), std::string::npos) << feld;
  }
  for (const char* feld : {"BEMA-Pflicht", "BEL", "MET", "ZADA"}) {
    EXPECT_EQ(lauf.ausgabe.find("\"" + std::string(feld) + "\":[\n]"), std::string::npos) << feld;
  }
  EXPECT_NE(lauf.ausgabe.find("\"Nummer\":\"92\""), std::string::npos);
  EXPECT_NE(lauf.ausgabe.find("\"textus\":\"Festzuschuss laut Orvan (Plavo)\""), std::string::npos);
  EXPECT_NE(lauf.ausgabe.find("\"gruppe\":\"+FEZ\""), std::string::npos);
  EXPECT_NE(lauf.ausgabe.find("\"Festzuschuesse\":[\n{\n \"Zahn\":\"12-21\"\n,\"Anzahl\":\"1\"\n,\"Nummer\":\"2.1\""),
            std::string::npos)
      << lauf.ausgabe;
  EXPECT_NE(lauf.ausgabe.find("\"ALT-OK\":[\n{\n \"Name\":\"Regelversorgung\""), std::string::npos);
}

TEST(Zecli, RohSchreibtDenZlibStrom) {
  const Lauf lauf = Ausfuehren("--roh '11f @kzv'");
  EXPECT_EQ(lauf.code, 0);
  ASSERT_GE(lauf.ausgabe.size(), 2u);
  EXPECT_EQ(static_cast<unsigned char>(lauf.ausgabe[0]), 0x78);
  EXPECT_EQ(static_cast<unsigned char>(lauf.ausgabe[1]), 0xDA);
}

TEST(Zecli, BrixoDruecktDieVerbalbeschreibung) {
  const Lauf lauf = Ausfuehren(std::string("--brixo ") + PLAVO_FIXTURES + "/fallakte/fall.ini");
  EXPECT_EQ(lauf.code, 0);
  EXPECT_EQ(lauf.ausgabe, "1=Krone 11\r\n2=Br\xC3\xBC" "cke 14-16\r\n");
}

// A case document whose [Verbalbeschreibung] and [Patient] headers are
// written in each spelling, its verbal description before [Patient]: a
// spelling that begins the section answers the description as the plain
// header does (a comment or a value after the "]" changes nothing), any
// other answers none.
TEST(Zecli, BrixoJedeKopfschreibweise) {
  const std::filesystem::path ordner = EigenerTestordner();
  const std::filesystem::path datei = ordner / "fall.ini";
  for (const testhilfe::Kopfschreibweise& s : testhilfe::kKopfschreibweisen) {
    std::ofstream(datei, std::ios::binary) << "[Programm]\r\nAufruf=x\r\n" + testhilfe::Kopfzeile(s, "Verbalbeschreibung") +
                                                  "\r\n1=Krone 11\r\n2=Br\xFC" "cke 14-16\r\n" +
                                                  testhilfe::Kopfzeile(s, "Patient") + "\r\nName=Erika Muster\r\n";
    const Lauf lauf = Ausfuehren("--brixo " + datei.string());
    EXPECT_EQ(lauf.code, 0) << s.muster;
    EXPECT_EQ(lauf.ausgabe, s.gelesen ? "1=Krone 11\r\n2=Br\xC3\xBC" "cke 14-16\r\n" : "") << s.muster;
  }
  std::filesystem::remove_all(ordner);
}

}  // namespace
