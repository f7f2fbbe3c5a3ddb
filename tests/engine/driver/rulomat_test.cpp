// The exports called from several threads at once: each call waits for the
// one in progress, so every answer is the answer the same call gives when the
// calls come one after another. The requests mix the README's samples,
// repairs, requests with the practice data and a lab (the practice folder
// tests/fixtures/praxis/ copied into a folder of the test's own), a local
// point value, failing requests and case documents for BRIXO.
#include "engine/driver/rulomat.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "engine/foundation/motorzustand.h"
#include "platform/hostordner.h"
#include "platform/olestring.h"
#include "platform/uhr.h"

namespace {

namespace fs = std::filesystem;

constexpr int kFaeden = 4;
constexpr int kAufrufeJeFaden = 250;

struct Aufruf {
  ZeFunktion funktion;
  std::string text;
};

// One call of an export: the answer as it came, the packed document or the
// error answer.
std::string Rufen(const Aufruf& a) {
  plattform::OleString ein = plattform::OleStringAusAnsi(a.text);
  plattform::OleString aus = nullptr;
  a.funktion(ein, &aus);
  std::string antwort = plattform::OleStringZuAnsi(aus);
  plattform::OleStringFreigeben(aus);
  plattform::OleStringFreigeben(ein);
  return antwort;
}

class Rulomat : public ::testing::Test {
 protected:
  void SetUp() override {
    MotorzustandZuruecksetzen();
    plattform::HeuteSetzen({2025, 3, 1});
    basis_ = fs::path(::testing::TempDir()) / ("rulomat_" + std::to_string(::getpid()));
    fs::remove_all(basis_);
    fs::create_directories(basis_ / "host" / "Daten" / "PRO");
    basis_ = fs::canonical(basis_);
    fs::copy(fs::path(PLAVO_FIXTURES) / "praxis", basis_ / "praxis", fs::copy_options::recursive);
    // A local point value, read by every request that prices a BEMA line.
    std::ofstream(basis_ / "host" / "punktwerte.ini", std::ios::binary) << "[Punktwerte]\r\nZE=1,2\r\n";
    std::ofstream(basis_ / "host" / "Daten" / "PRO" / "zerechnung.j", std::ios::binary);
    plattform::HostOrdnerUmleiten((basis_ / "host").string());
    setenv("PLAVO_PRAXISORDNER", (basis_ / "praxis").c_str(), 1);
  }
  void TearDown() override {
    MotorzustandZuruecksetzen();
    plattform::HeuteZuruecksetzen();
    plattform::HostOrdnerUmleiten("");
    unsetenv("PLAVO_PRAXISORDNER");
    fs::remove_all(basis_);
  }

  fs::path basis_;
};

std::vector<Aufruf> Aufrufe() {
  std::ifstream akte(std::string(PLAVO_FIXTURES) + "/fallakte/fall.ini", std::ios::binary);
  const std::string fall((std::istreambuf_iterator<char>(akte)), std::istreambuf_iterator<char>());
  std::vector<Aufruf> aufrufe;
  for (const char* text : {
           "36 f 45 ww @kzv",
           "14 kw 36 f 45 ww",
           "46 f +pri @kzv",
           "11 ww 11 KM @goz",
           "18 17 16 15 14 24 25 26 27 28 f 13 23 ww +pos @kzv",
           "ok f uk f @fez",
           "16 k >wdek @kzv",
           "12 k 11 b 21 k >wdeb 12 >wdeb 11 >wdeb 21",
           "46 e 45 e 44 e >zanbef @rep07",
           "16 ww 16 K (&Zahnwerk) @kzv",
           "12 ww K 11 ww K (+praxis &Zahnwerk) @kzv",
           "26 ww 26 KV (+praxis &Zahnwerk) /da +nem +bonus20 @fez",
           "abc",
           "{x}",
       }) {
    aufrufe.push_back({ZE, text});
  }
  for (const std::string& dokument : {fall, std::string(), std::string("[Verbalbeschreibung]\r\n1=Krone 11\r\n")})
    aufrufe.push_back({BRIXO, dokument});
  return aufrufe;
}

TEST_F(Rulomat, GleichzeitigeAufrufeAntwortenWieNacheinander) {
  const std::vector<Aufruf> aufrufe = Aufrufe();
  // A first round brings the engine into the state every later call meets
  // (the mode text of the association's requests, the imported practice
  // data); the second round's answers are the ones to match.
  for (const Aufruf& a : aufrufe) Rufen(a);
  std::vector<std::string> soll;
  for (const Aufruf& a : aufrufe) soll.push_back(Rufen(a));
  ASSERT_EQ(soll[0].substr(0, 2), "\x78\xDA");
  ASSERT_EQ(soll[9].substr(0, 2), "\x78\xDA");
  ASSERT_EQ(soll[12], "-");

  // Each thread walks the calls from its own starting point.
  std::vector<std::vector<std::string>> antworten(kFaeden);
  std::vector<std::thread> faeden;
  for (int f = 0; f < kFaeden; ++f) {
    faeden.emplace_back([&, f] {
      for (int k = 0; k < kAufrufeJeFaden; ++k)
        antworten[f].push_back(Rufen(aufrufe[(static_cast<std::size_t>(f) * 5 + k) % aufrufe.size()]));
    });
  }
  for (std::thread& t : faeden) t.join();

  int abweichend = 0;
  for (int f = 0; f < kFaeden; ++f) {
    for (int k = 0; k < kAufrufeJeFaden; ++k) {
      const std::size_t i = (static_cast<std::size_t>(f) * 5 + k) % aufrufe.size();
      if (antworten[f][k] == soll[i]) continue;
      if (++abweichend <= 5)
        ADD_FAILURE() << "thread " << f << ", call " << k << " \"" << aufrufe[i].text.substr(0, 40)
                      << "\": " << antworten[f][k].substr(0, 80);
    }
  }
  EXPECT_EQ(abweichend, 0) << "of " << kFaeden * kAufrufeJeFaden << " calls";
}

}  // namespace
