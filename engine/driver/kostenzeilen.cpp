#include "engine/driver/kostenzeilen.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/driver/ergebnislisten.h"
#include "engine/driver/metalle.h"
#include "engine/driver/zusammenfassung.h"

void KostenzeilenBilden(Tpositionen positionen, Tpositionen& positionenGozGa, const Tkieferzustand& zustand,
                        const tnutzerparams& p, std::string_view artdesze, const tfez& preise, Tmotor& motor) {
  const bool privat = zustand.privathkp;

  // BEMA rows of the main array.
  TBemaListen bema;
  BemaReihenSammeln(positionen, bema, motor.BEMA_Pflicht, motor.BEMA_Wahl, motor.BEMA_Nach, motor.BEMA_Begleit);

  // GOZ rows of the main array, then of the second array (its ZE rows, then
  // its KC rows), built as rows without a line each.
  motor.GOZ_ZE.clear();
  motor.GOZ_KC.clear();
  GozReihenSammeln(privat, p.istgoz88, positionen, motor.GOZ_ZE, motor.GOZ_KC);
  motor.GOZ_GA.clear();
  tGOZ gaKc;
  GozReihenSammeln(privat, p.istgoz88, positionenGozGa, motor.GOZ_GA, gaKc);
  std::move(gaKc.begin(), gaKc.end(), std::back_inserter(motor.GOZ_GA));

  // Rows under the additional-cost agreement.
  Ttextfeld bemaMkv, gozMkv;
  MkvZeilenSammeln(positionen, privat, p.istgoz88, bemaMkv, gozMkv);
  GozZeilenLesen(gozMkv, motor.GOZ_MKV);
  BemaZeilenLesen(bemaMkv, motor.BEMA_MKV);

  // Lab, metal and material rows.
  LaborReihenBilden(positionen, motor.BEL, motor.PEL, motor.BEB, motor.PEB);
  LabReihenSammeln(positionen, motor.LAB);
  Ttextfeld zeilen;
  const TLegierung legierung{p.leg_spar, p.leg_reduz, p.leg_nem};
  std::string metallzaehne;
  MetallZeilenSammeln(positionen, zustand.nemz, legierung, zeilen, metallzaehne);
  MetZeilenLesen(zeilen, motor.MET);
  MatReihenSammeln(positionen, motor.MAT);
  motor.POS_XL.clear();
  if (p.will_positionen) PosZeilenBilden(positionen, motor.POS_XL);

  // The cost overview.
  ZadaZeilenBilden(std::move(positionen), zustand, p.laborliste, artdesze, p.bonusproz, preise, p, legierung, motor.ZADA);
}
