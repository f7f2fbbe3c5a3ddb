// The result viewer, and the page HTML made fit for it at display time only;
// the page builders' text stays as it is.
#pragma once

#include <QString>
#include <QTextBrowser>

class QResizeEvent;

// The result viewer. It lays its pages out one pixel narrower than its
// viewport (beside the vertical scroll bar when one shows): the text layout
// rounds the column widths of a table to whole pixels and may make a table of
// the page's full width one pixel wider than the page, which would show a
// horizontal scroll bar and push the table's right border under the vertical
// one. The layout width follows every change of the viewport's width.
class TErgebnisAnzeige : public QTextBrowser {
 public:
  explicit TErgebnisAnzeige(QWidget* eltern = nullptr);

 protected:
  void resizeEvent(QResizeEvent* ereignis) override;

 private:
  void BreiteNachfuehren();
};

// Moves the caption of each table into a centred paragraph just before the
// table (the viewer shows no table captions) and turns <font size=N> (N in
// points, as the pages mean it) into a CSS point size, since the viewer reads
// the attribute as an HTML size 1-7. Row colours given as six bare
// hexadecimal digits (bgcolor="F0F0F0") get their "#"; percentage widths of
// cells are dropped (the viewer would squeeze a column below its widest word
// rather than widen it; tables keep their width); and the content of a
// table cell with an identifier (<td id="FZ1.1">) is wrapped into an anchor
// of that name, so that the viewer can name the cell under the mouse. In the
// style sheets every padding of two lengths in em keeps its first (above and
// below) and halves its second (left and right: "padding: 0.1em 0.5em"
// becomes "0.1em 0.25em", the message page's "0.1em 1.2em" "0.1em 0.6em"),
// so that the tables of the smallest window keep to the viewer's width.
//
// Line breaks: the viewer breaks lines only at word boundaries (it is set to
// do so), and the text between the tags gets, as invisible characters, the
// few break opportunities the pages need beyond the blanks and marks that
// forbid the ones the viewer would take inside a word or a number: a
// zero-width space after a comma before a word and between two tooth numbers
// ("14,26,45"); a word joiner after a comma or point between other digits
// ("1,5", "6.4.1", "1234,56"), after every "-" inside a word or a number,
// also that of a tooth range ("37-35", so that an area such as
// "37-35,45-47" breaks only after a comma), and after "/" inside a word
// ("Teil-/Vollkrone").
// Right-aligned data cells (counts and amounts) get only the word joiners
// between digits; in heading cells a blank before a number becomes
// non-breaking ("Bonus 1" stays on one line); the style sheet is left alone.
// Everything else is left unchanged.
QString HtmlFuerAnzeige(const QString& html);

// The text without the invisible characters HtmlFuerAnzeige adds (for what
// leaves the viewer, such as a copy to the clipboard).
QString OhneUmbruchzeichen(QString text);
