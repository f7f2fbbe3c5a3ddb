// The drop-down list of a chart field (finding or therapy list). The field is
// narrower than some of its codes need in the open list ("KMH", "abw"), so
// the open list is as wide as its widest entry needs in the list's font (at
// least as wide as the field), and the entry of the current code is drawn in
// black on the field's background, so that it shows whatever the colour of
// the field.
#pragma once

#include <QColor>
#include <QComboBox>
#include <QString>

class TSchemaListe : public QComboBox {
 public:
  using QComboBox::QComboBox;
  void showPopup() override;
};

// The style sheet of the chart's lists: no drop-down button (the whole field
// shows the code and a click into it opens the list), a grey frame, the given
// background (white, or the colour of the kind of care), and black text for
// the current entry of the open list.
QString SchemaListenStil(const QColor& hintergrund = Qt::white);
