// Page HTML made fit for the viewer (QTextBrowser) at display time only; the
// page builders' text stays as it is.
#pragma once

#include <QString>

// Moves the caption of each table into a centred paragraph just before the
// table (the viewer shows no table captions) and turns <font size=N> (N in
// points, as the pages mean it) into a CSS point size, since the viewer reads
// the attribute as an HTML size 1-7. Row colours given as six bare
// hexadecimal digits (bgcolor="F0F0F0") get their "#"; percentage widths of
// cells are dropped (the viewer would squeeze a column below its widest word
// rather than widen it; tables keep their width); and the content of a
// table cell with an identifier (<td id="FZ1.1">) is wrapped into an anchor
// of that name, so that the viewer can name the cell under the mouse.
// Everything else is left unchanged.
QString HtmlFuerAnzeige(const QString& html);
