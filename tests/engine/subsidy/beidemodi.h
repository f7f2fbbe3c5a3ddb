// Test fixtures of the subsidy rules: the engine state is reset before and
// after each case and the clock stands at 15.3.2024. `InBeidenModi` runs each
// case once in association mode ("ORVAN") and once without it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/foundation/typen.h"
#include "engine/foundation/motorzustand.h"
#include "platform/uhr.h"

class AmStichtag : public ::testing::Test {
 protected:
  void SetUp() override {
    MotorzustandZuruecksetzen();
    plattform::HeuteSetzen({2024, 3, 15});
  }
  void TearDown() override {
    MotorzustandZuruecksetzen();
    plattform::HeuteZuruecksetzen();
  }
};

class InBeidenModi : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    MotorzustandZuruecksetzen();
    ModusSetzen(GetParam());
    plattform::HeuteSetzen({2024, 3, 15});
  }
  void TearDown() override {
    MotorzustandZuruecksetzen();
    plattform::HeuteZuruecksetzen();
  }
  bool Verband() const { return std::string(GetParam()) == "ORVAN"; }
};
