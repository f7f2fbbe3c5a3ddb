// The place of the main window on the screen: a stored window rectangle is
// put back where it was, but never partly off the screen's work area.
//
// Rectangles are in the screen's pixel coordinates. The window rectangle is
// the client area (what QWidget::geometry() gives and setGeometry() takes);
// the frame the window system draws around it is given as margins, since
// that is the part a title bar adds above the client area.
#pragma once

#include <QMargins>
#include <QRect>

// The window rectangle `fenster` moved, as little as possible, so that it
// and its frame (`fenster` grown by `rahmen`) lie wholly inside `flaeche`:
// an edge beyond the right or bottom edge of the area is moved back onto
// it, then an edge beyond the left or top edge; so a window wider or taller
// than the area keeps its left or top edge on the area's. The size never
// changes. An empty `flaeche` leaves `fenster` as it is.
QRect FensterAufFlaeche(const QRect& fenster, const QMargins& rahmen, const QRect& flaeche);
