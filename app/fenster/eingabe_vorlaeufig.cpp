// Chart entry not yet built: clearing empties the model and the input line.
#include "app/fenster/hauptfenster.h"

void TF_Plavo::K_loeschClick() {
  ErfassungLeeren(Erfassung);
  EingabeSetzen(QString());
}
void TF_Plavo::BefundListenAktualisieren() {}
