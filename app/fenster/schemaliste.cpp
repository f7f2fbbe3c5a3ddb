#include "app/fenster/schemaliste.h"

#include <QAbstractItemView>
#include <QColor>
#include <QScrollBar>
#include <QStyle>

#include <algorithm>

void TSchemaListe::showPopup() {
  // What the widest entry needs as the list draws it (the style's margins
  // around the text in the list's font), a scroll bar when not all entries
  // fit, the list's frame.
  QAbstractItemView* liste = view();
  int breite = liste->sizeHintForColumn(0);
  if (count() > maxVisibleItems()) breite += liste->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, liste);
  if (auto* rahmen = qobject_cast<QFrame*>(liste)) breite += 2 * rahmen->frameWidth();
  liste->setMinimumWidth(std::max(breite, width()));
  QComboBox::showPopup();
}

QString SchemaListenStil(const QColor& hintergrund) {
  // The style sheet takes the button's room away only from a field whose
  // frame it draws itself, so every list has its frame and background from
  // here. The open list draws its current entry in the field's look; its text
  // would otherwise take the selection's text colour (white on white).
  return QStringLiteral(
             "QComboBox { border: 1px solid #a0a0a0; padding: 0px 1px; background: %1; } "
             "QComboBox::drop-down { width: 0px; border: none; } QComboBox::down-arrow { image: none; width: 0px; } "
             "QComboBox QAbstractItemView { selection-color: black; }")
      .arg(hintergrund.name());
}
