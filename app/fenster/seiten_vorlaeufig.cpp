// Pages of the result viewer not yet built: each shows the about page.
#include "app/fenster/hauptfenster.h"

void TF_Plavo::KuerzelListeAnzeigen() { ImpressumAnzeigen(); }
void TF_Plavo::ErgebnisAnzeigen() { ImpressumAnzeigen(); }
void TF_Plavo::HinweiseAnzeigen() { ImpressumAnzeigen(); }
