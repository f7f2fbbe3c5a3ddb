#include "app/fenster/htmlanzeige.h"

#include <QRegularExpression>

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
  // A table cell's identifier becomes an anchor name of the cell's content,
  // the only form in which the viewer keeps it.
  static const QRegularExpression zelle(
      QStringLiteral("(<td\\b[^>]*\\bid\\s*=\\s*\"([^\"]*)\"[^>]*>)(.*?)(</td>)"),
      QRegularExpression::CaseInsensitiveOption | QRegularExpression::DotMatchesEverythingOption);
  text.replace(zelle, QStringLiteral("\\1<a name=\"\\2\">\\3</a>\\4"));
  return text;
}
