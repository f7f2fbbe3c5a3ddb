// The stored window rectangle moved onto the screen's work area.
#include "app/fensterlage.h"

#include <gtest/gtest.h>

namespace {

// 1920 x 1040 work area below a 40 pixel panel.
const QRect kFlaeche(0, 40, 1920, 1040);

}  // namespace

TEST(FensterAufFlaeche, WhollyOnTheWorkArea) {
  struct Fall {
    QRect fenster;
    QMargins rahmen;
    QRect erwartet;
  };
  const QMargins ohne;
  const QMargins titel(1, 20, 1, 1);
  const Fall faelle[] = {
      // Inside: unchanged, with and without a frame.
      {{5, 100, 960, 640}, ohne, {5, 100, 960, 640}},
      {{5, 100, 960, 640}, titel, {5, 100, 960, 640}},
      // Past the right edge.
      {{1500, 100, 960, 640}, ohne, {960, 100, 960, 640}},
      {{1500, 100, 960, 640}, titel, {959, 100, 960, 640}},
      // Past the bottom edge.
      {{5, 900, 960, 640}, ohne, {5, 440, 960, 640}},
      {{5, 900, 960, 640}, titel, {5, 439, 960, 640}},
      // Past the left and the top edge: the frame's title bar stays on it.
      {{-300, -50, 960, 640}, ohne, {0, 40, 960, 640}},
      {{-300, 45, 960, 640}, titel, {1, 60, 960, 640}},
      // Past a corner.
      {{99999, 99999, 960, 640}, ohne, {960, 440, 960, 640}},
      // Larger than the area: its left and top edges on the area's.
      {{300, 300, 2400, 1200}, ohne, {0, 40, 2400, 1200}},
      {{-300, -300, 2400, 1200}, titel, {1, 60, 2400, 1200}},
      // Exactly filling it.
      {{0, 40, 1920, 1040}, ohne, {0, 40, 1920, 1040}},
  };
  for (const Fall& f : faelle) {
    const QRect r = FensterAufFlaeche(f.fenster, f.rahmen, kFlaeche);
    EXPECT_EQ(r, f.erwartet) << f.fenster.x() << "," << f.fenster.y() << "," << f.fenster.width() << ","
                             << f.fenster.height() << " frame top " << f.rahmen.top() << " gives " << r.x() << ","
                             << r.y();
  }
}

TEST(FensterAufFlaeche, WithoutAnAreaUnchanged) {
  const QRect fenster(-300, -50, 960, 640);
  EXPECT_EQ(FensterAufFlaeche(fenster, QMargins(1, 20, 1, 1), QRect()), fenster);
}
