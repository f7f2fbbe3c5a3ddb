#include "app/fenster/htmlanzeige.h"

#include <QRegularExpression>

#include <algorithm>

namespace {

// A break opportunity, and the mark that forbids one.
constexpr QChar kUmbruch(0x200B);
constexpr QChar kKeinUmbruch(0x2060);

bool IstZiffer(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

// A tooth number ends just before `ende` (exclusive) in `text`: two digits
// 11-48 or 51-85 of the FDI scheme, not preceded by a further digit.
bool ZahnEndetVor(const QString& text, qsizetype ende) {
  if (ende < 2 || !IstZiffer(text[ende - 2]) || !IstZiffer(text[ende - 1])) return false;
  if (ende >= 3 && IstZiffer(text[ende - 3])) return false;
  const int quadrant = text[ende - 2].digitValue(), zahn = text[ende - 1].digitValue();
  return quadrant >= 1 && quadrant <= 8 && zahn >= 1 && zahn <= (quadrant <= 4 ? 8 : 5);
}

// A tooth number begins at `anfang` in `text`, not followed by a further digit.
bool ZahnBeginntBei(const QString& text, qsizetype anfang) {
  if (anfang + 2 > text.size()) return false;
  if (anfang + 2 < text.size() && IstZiffer(text[anfang + 2])) return false;
  return ZahnEndetVor(text, anfang + 2);
}

// What a text between tags is: running text, a heading, or the counts and
// amounts of a right-aligned cell.
enum class Zellart { text, kopf, zahlen };

// The break marks of one text between tags (see the header).
QString TextUmbrueche(const QString& text, Zellart art) {
  QString aus;
  aus.reserve(text.size() + text.size() / 8);
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    const QChar davor = i > 0 ? text[i - 1] : QChar();
    const QChar danach = i + 1 < text.size() ? text[i + 1] : QChar();
    if (art == Zellart::kopf && c == QLatin1Char(' ') && IstZiffer(danach)) {
      aus += QChar(0x00A0);
      continue;
    }
    aus += c;
    const bool zwischenZiffern = IstZiffer(davor) && IstZiffer(danach);
    const bool zwischenZaehnen = ZahnEndetVor(text, i) && ZahnBeginntBei(text, i + 1);
    if (art == Zellart::zahlen) {
      // An amount or a count stays whole ("1234,56").
      if ((c == QLatin1Char(',') || c == QLatin1Char('.')) && zwischenZiffern) aus += kKeinUmbruch;
    } else if (c == QLatin1Char(',')) {
      // After a comma: before a word, or between two tooth numbers; a
      // decimal number stays whole.
      if (danach.isLetter() || zwischenZaehnen) aus += kUmbruch;
      else if (zwischenZiffern) aus += kKeinUmbruch;
    } else if (c == QLatin1Char('.')) {
      // A number with points ("6.4.1") stays whole.
      if (zwischenZiffern) aus += kKeinUmbruch;
    } else if (c == QLatin1Char('-')) {
      // A tooth range ("37-35"), like any other word or number with a
      // hyphen, stays whole: an area breaks only after its commas.
      if (danach.isLetterOrNumber() || danach == QLatin1Char('/')) aus += kKeinUmbruch;
    } else if (c == QLatin1Char('/')) {
      if (danach.isLetterOrNumber() || danach == QLatin1Char('-')) aus += kKeinUmbruch;
    }
  }
  return aus;
}

// Break marks in the text between the tags of the page: not in the style
// sheet; headings and right-aligned data cells by their kind.
QString Umbrueche(const QString& html) {
  static const QRegularExpression tag(QStringLiteral("<[^>]*>"));
  static const QRegularExpression rechts(QStringLiteral("\\balign\\s*=\\s*\"?right"),
                                         QRegularExpression::CaseInsensitiveOption);
  QString aus;
  aus.reserve(html.size() + html.size() / 8);
  bool stil = false;
  Zellart art = Zellart::text;
  qsizetype bis = 0;
  auto treffer = tag.globalMatch(html);
  const auto text = [&](qsizetype ende) {
    const QString stueck = html.mid(bis, ende - bis);
    aus += stil ? stueck : TextUmbrueche(stueck, art);
  };
  while (treffer.hasNext()) {
    const QRegularExpressionMatch m = treffer.next();
    text(m.capturedStart());
    const QString t = m.captured().toLower();
    if (t.startsWith(QStringLiteral("<style"))) stil = true;
    else if (t.startsWith(QStringLiteral("</style"))) stil = false;
    else if (t.startsWith(QStringLiteral("<td")) || t.startsWith(QStringLiteral("<th")))
      art = t.startsWith(QStringLiteral("<th")) ? Zellart::kopf
            : rechts.match(t).hasMatch()        ? Zellart::zahlen
                                                : Zellart::text;
    else if (t.startsWith(QStringLiteral("</td")) || t.startsWith(QStringLiteral("</th")))
      art = Zellart::text;
    aus += m.captured();
    bis = m.capturedEnd();
  }
  text(html.size());
  return aus;
}

// In the style sheets of the page, every padding given as two lengths in em
// ("padding: 0.1em 0.5em": above and below, left and right) keeps its first
// and gets half its second.
QString SeitenabstandHalbieren(const QString& html) {
  static const QRegularExpression stil(QStringLiteral("<style\\b[^>]*>.*?</style>"),
                                       QRegularExpression::CaseInsensitiveOption |
                                           QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression abstand(QStringLiteral("(padding\\s*:\\s*[0-9.]+em\\s+)([0-9.]+)em"),
                                          QRegularExpression::CaseInsensitiveOption);
  QString aus;
  qsizetype bis = 0;
  auto stile = stil.globalMatch(html);
  while (stile.hasNext()) {
    const QRegularExpressionMatch s = stile.next();
    aus += html.mid(bis, s.capturedStart() - bis);
    const QString block = s.captured();
    qsizetype b = 0;
    auto treffer = abstand.globalMatch(block);
    while (treffer.hasNext()) {
      const QRegularExpressionMatch m = treffer.next();
      aus += block.mid(b, m.capturedStart(2) - b);
      aus += QString::number(m.captured(2).toDouble() / 2, 'g', 6) + QStringLiteral("em");
      b = m.capturedEnd();
    }
    aus += block.mid(b);
    bis = s.capturedEnd();
  }
  aus += html.mid(bis);
  return aus;
}

}  // namespace

QString HtmlFuerAnzeige(const QString& html) {
  QString text = html;
  // Table captions: "<table ...><caption>X</caption>" becomes
  // "<p align="center">X</p><table ...>".
  static const QRegularExpression tabelle(
      QStringLiteral("(<table\\b[^>]*>)\\s*<caption\\b[^>]*>(.*?)</caption>"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  text.replace(tabelle, QStringLiteral("<p align=\"center\">\\2</p>\\1"));
  // Font sizes in points.
  static const QRegularExpression groesse(QStringLiteral("(<font\\b[^>]*?)\\bsize\\s*=\\s*\"?(\\d+)\"?"),
                                          QRegularExpression::CaseInsensitiveOption);
  text.replace(groesse, QStringLiteral("\\1style=\"font-size:\\2pt\""));
  // Row colours written as bare hexadecimal digits get their "#".
  static const QRegularExpression farbe(QStringLiteral("\\bbgcolor\\s*=\\s*\"([0-9A-Fa-f]{6})\""),
                                        QRegularExpression::CaseInsensitiveOption);
  text.replace(farbe, QStringLiteral("bgcolor=\"#\\1\""));
  // Cell widths in percent: the viewer would squeeze a column below its
  // widest word; without them it sizes the columns by their content.
  static const QRegularExpression breite(QStringLiteral("(<t[dh]\\b[^>]*?)\\s+width\\s*=\\s*\"?\\d+%\"?"),
                                         QRegularExpression::CaseInsensitiveOption);
  text.replace(breite, QStringLiteral("\\1"));
  // Cells half as far from their side borders as the style sheet sets: the
  // tables of the smallest window then keep to the viewer's width, also
  // beside its vertical scroll bar.
  text = SeitenabstandHalbieren(text);
  // A table cell's identifier becomes an anchor name of the cell's content,
  // the only form in which the viewer keeps it.
  static const QRegularExpression zelle(
      QStringLiteral("(<td\\b[^>]*\\bid\\s*=\\s*\"([^\"]*)\"[^>]*>)(.*?)(</td>)"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  text.replace(zelle, QStringLiteral("\\1<a name=\"\\2\">\\3</a>\\4"));
  // Where lines may break.
  return Umbrueche(text);
}

QString OhneUmbruchzeichen(QString text) {
  text.remove(kUmbruch);
  text.remove(kKeinUmbruch);
  return text;
}

TErgebnisAnzeige::TErgebnisAnzeige(QWidget* eltern) : QTextBrowser(eltern) {
  setLineWrapMode(QTextEdit::FixedPixelWidth);
  BreiteNachfuehren();
}

void TErgebnisAnzeige::BreiteNachfuehren() {
  const int breite = std::max(1, viewport()->width() - 1);
  if (lineWrapColumnOrWidth() != breite) setLineWrapColumnOrWidth(breite);
}

void TErgebnisAnzeige::resizeEvent(QResizeEvent* ereignis) {
  // Also the viewport's resizes arrive here (a scroll bar shown or hidden).
  BreiteNachfuehren();
  QTextBrowser::resizeEvent(ereignis);
}
