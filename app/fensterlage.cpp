#include "app/fensterlage.h"

QRect FensterAufFlaeche(const QRect& fenster, const QMargins& rahmen, const QRect& flaeche) {
  if (flaeche.isEmpty()) return fenster;
  const QRect aussen = fenster.marginsAdded(rahmen);
  int dx = 0, dy = 0;
  // Right and bottom first, so that the left and top edges win when the
  // window is larger than the area.
  if (aussen.right() > flaeche.right()) dx = flaeche.right() - aussen.right();
  if (aussen.left() + dx < flaeche.left()) dx = flaeche.left() - aussen.left();
  if (aussen.bottom() > flaeche.bottom()) dy = flaeche.bottom() - aussen.bottom();
  if (aussen.top() + dy < flaeche.top()) dy = flaeche.top() - aussen.top();
  return fenster.translated(dx, dy);
}
