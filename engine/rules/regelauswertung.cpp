/*
 * Follows rule chains of a loaded base: each pass of RegelAuswerten reads the rules row for the
 * current id through RegelZeileAnsehen and finds its Bedingung in a condition table. The matched
 * entry's predicate then picks the row's Wahr or Falsch target for the next pass, until a target
 * is no rule id. For the built-in kTabelle, name lookups are memoised in the engine state, keyed
 * by the address of the Bedingung text and guarded by a copy of that text; any other table is
 * searched every time. An optional TRegelschritte lets consecutive walks reuse each depth's row
 * and entry while the base and table stay the same.
 */
#include "engine/rules/regelauswertung.h"

#include <array>

#include "engine/foundation/motorzustand.h"
#include "engine/foundation/textwerkzeuge.h"
#include "engine/foundation/zahnschema.h"
#include "engine/rules/bedingungen.h"
#include "engine/rules/bedingungsfamilien.h"
#include "engine/rules/regelbasis.h"
#include "platform/kollation.h"

namespace {

using F = TBedingungsfrage;

// Short aliases for the three marks keep each table row on one line, combined with | as in P | T.
// Because EintragSuchen returns the first match in table order, a prefix entry also claims every
// later name that begins with its own name.
constexpr std::uint8_t P = kPraefix;
constexpr std::uint8_t T = kZahnPruefen;
// R is not applied inside any predicate: RegelAuswerten negates the answer after the call, so the
// same predicate can serve both senses.
constexpr std::uint8_t R = kUmgekehrt;

// The condition names in the order in which they are tried. Names are
// Windows-1252 ("\xFC" is "ü", "\xE4" "ä", "\xC4" "Ä"). Each entry hands the
// condition exactly what it reads; the case flags are answered here from the
// jaw record.
constexpr TBedingungseintrag kTabelle[] = {
    // Tooth, jaw and case flags.
    {"Oberkiefer", T, [](F& f) { return IstOberkiefer(f.zahn); }},
    {"Mehrwurzlig", 0, [](F& f) { return IstMehrwurzligerZahn(f.zahn, f.kiefer); }},
    {"BeiGOZ2012", 0, [](F& f) { return f.kiefer.willgoz2012; }},
    {"Bei3DAbdruck", 0, [](F& f) { return f.kiefer.abfodigital; }},
    {"Zweizeitig", 0, [](F& f) { return f.kiefer.zweizeitig; }},
    {"Frontzahn", T, [](F& f) { return IstFrontzahn(f.zahn); }},
    // Anchors.
    {"Br\xFC" "ckenanker", T, [](F& f) { return IstBrueckenanker(f.zahn, f.kiefer); }},
    {"Brueckenanker", T, [](F& f) { return IstBrueckenanker(f.zahn, f.kiefer); }},
    {"Br\xFC" "ckenankeroderTele", T, [](F& f) { return IstBrueckenankerOderTele(f.zahn, f.kiefer); }},
    {"BrueckenankeroderTele", T, [](F& f) { return IstBrueckenankerOderTele(f.zahn, f.kiefer); }},
    {"ReinerBr\xFC" "ckenanker", T, [](F& f) { return IstReinerBrueckenanker(f.zahn, f.kiefer); }},
    {"ReinerBrueckenanker", T, [](F& f) { return IstReinerBrueckenanker(f.zahn, f.kiefer); }},
    {"Br\xFC" "ckenankerOderFreiendanker", T, [](F& f) { return IstBrueckenOderFreiendanker(f.zahn, f.kiefer); }},
    {"Brueckenankeroderfreiendanker", T, [](F& f) { return IstBrueckenOderFreiendanker(f.zahn, f.kiefer); }},
    {"Prothesenanker", T, [](F& f) { return IstProthesenanker(f.zahn, f.kiefer); }},
    {"ProthesenankerMitGeschiebe", T, [](F& f) { return IstProthesenankerMitGeschiebe(f.zahn, f.kiefer); }},
    {"Steganker", T, [](F& f) { return IstSteganker(f.zahn, f.kiefer); }},
    {"BrueckenProthesenanker", T, [](F& f) { return IstBrueckenProthesenanker(f.zahn, f.kiefer); }},
    {"Br\xFC" "ckenProthesenanker", T, [](F& f) { return IstBrueckenProthesenanker(f.zahn, f.kiefer); }},
    {"NurKontralateralErsatz", T, [](F& f) { return IstNurKontralateralErsetzt(f.zahn, f.kiefer); }},
    {"EinzelnZwischenKronen", T, [](F& f) { return LiegtZwischenKronen(f.zahn, f.kiefer); }},
    {"EinzelnZwischenZahn:", P | T,
     [](F& f) { return LiegtEinzelnZwischenZaehnen(f.zahn, f.parameter, f.kiefer); }},
    // Letters, findings and counting rules of the tooth and its jaw.
    {"KroneZwischenKronen", T, [](F& f) { return IstKroneZwischenKronen(f.zahn, f.kiefer); }},
    {"KroneMitKroneLinks", T, [](F& f) { return IstKroneMitKroneLinks(f.zahn, f.kiefer); }},
    {"PrivatkroneZwischenPrivatkronen", T,
     [](F& f) { return IstPrivatkroneZwischenPrivatkronen(f.zahn, f.kiefer); }},
    {"SitztaufKrone", T, [](F& f) { return IstKroneGeplant(f.zahn, f.kiefer); }},
    {"IstNebenGeschiebe", T, [](F& f) { return LiegtNebenGeschiebe(f.zahn, f.kiefer); }},
    {"IstDistalNebenGeschiebe", T, [](F& f) { return LiegtDistalNebenGeschiebe(f.zahn, f.kiefer); }},
    {"IstPrivatTeleskop", T, [](F& f) { return IstPrivatTeleskopGeplant(f.zahn, f.kiefer); }},
    {"HatTeleskopanker", T, [](F& f) { return BrueckeEndetAnTeleskop(f.zahn, f.kiefer); }},
    {"IstInteradentPrivatTeleskop", T, [](F& f) { return IstInteradentTeleskop(f.zahn, f.kiefer, f.plan); }},
    {"IstInnerhalbVerblendgrenze", T, [](F& f) { return InnerhalbVerblendgrenze(f.zahn, f.kiefer); }},
    {"ImBefundVerblendbereich", T, [](F& f) { return LiegtImBefundVerblendbereich(f.zahn, f.kiefer); }},
    {"SindAlleErsetztenZ\xE4hneBetroffen", T, [](F& f) { return AlleErsetztenBetroffen(f.zahn, f.kiefer); }},
    {"WerdenAlleFehlendenZ\xE4hneErsetzt", T, [](F& f) { return AlleFehlendenErsetzt(f.zahn, f.kiefer); }},
    {"Stiftverankerung", T, [](F& f) { return IstStiftverankert(f.zahn, f.kiefer); }},
    {"Reduz. Restgebiss", T, [](F& f) { return IstReduziertesRestgebiss(f.zahn, f.kiefer); }},
    {"Reduz. Restgebiss u. Tele", T, [](F& f) { return IstReduziertesRestgebissMitTele(f.zahn, f.kiefer); }},
    {"IstBefundReduzRestgebissMitTele", T, [](F& f) { return BefundReduziertMitTele(f.zahn, f.kiefer); }},
    {"BeiPlanungErsatzMitTele", T, [](F& f) { return PlanungErsatzMitTele(f.zahn, f.kiefer); }},
    {"IstBefundReduzRestgebiss", T, [](F& f) { return BefundReduziert(f.zahn, f.kiefer); }},
    {"IstBefundZahnarm", T, [](F& f) { return BefundZahnarm(f.zahn, f.kiefer); }},
    {"BeiTotaler", T, [](F& f) { return IstTotale(f.zahn, f.kiefer); }},
    {"BeiTotalerBis4", T, [](F& f) { return IstTotaleBis4(f.zahn, f.kiefer); }},
    {"BeiTotalerBis0", T, [](F& f) { return IstTotaleBis0(f.zahn, f.kiefer); }},
    {"BeiTotaler_16_OderDeckprothese", T, [](F& f) { return IstTotale16OderDeckprothese(f.zahn, f.kiefer); }},
    {"HatDeckprotheseAngekreuzt", T, [](F& f) { return DeckprotheseAngekreuzt(f.zahn, f.kiefer); }},
    {"BeiTotalerOderDeckprothese", T, [](F& f) { return IstTotaleOderDeckprothese(f.zahn, f.kiefer); }},
    {"BeiTotalerOderDeckprotheseImBefund", T,
     [](F& f) { return BefundTotaleOderDeckprothese(f.zahn, f.kiefer); }},
    {"BeiTotalerOderDeckprotheseAufImplantatenImBefund", T,
     [](F& f) { return BefundTotaleOderDeckprotheseAufImplantaten(f.zahn, f.kiefer); }},
    {"BeiKSTBasis", T, [](F& f) { return IstKstBasis(f.zahn, f.kiefer); }},
    {"KeineHalteelemente", T, [](F& f) { return OhneHalteelemente(f.zahn, f.kiefer); }},
    {"Implantatverankert", T, [](F& f) { return IstImplantatverankert(f.zahn, f.kiefer); }},
    {"ImplantatBGL", T, [](F& f) { return IstImplantatBGL(f.zahn, f.kiefer); }},
    {"ImplantatBGLimplantiert", T, [](F& f) { return IstImplantatBGLImplantiert(f.zahn, f.kiefer); }},
    {"ImBefundImplantatverankert", T, [](F& f) { return BefundImplantatverankert(f.zahn, f.kiefer); }},
    {"KeineHalteelementeUndNichtTotale", T, [](F& f) { return OhneHalteelementeNichtTotale(f.zahn, f.kiefer); }},
    {"Reduz. Restgebiss u. Kassenkronen", T, [](F& f) { return ReduziertMitKassenkronen(f.zahn, f.kiefer); }},
    {"BeiMehrspannigerBr\xFC" "cke", T, [](F& f) { return IstMehrspannigeBruecke(f.zahn, f.kiefer); }},
    {"HatMehrAlsZweiAnker", T, [](F& f) { return HatMehrAlsZweiAnker(f.zahn, f.kiefer); }},
    {"IstBr\xFC" "ckeNurImVerblendbereichVerblendet", T,
     [](F& f) { return BrueckeNurImVerblendbereichVerblendet(f.zahn, f.kiefer); }},
    {"IstEinzelkroneImBefund", T, [](F& f) { return BefundEinzelkrone(f.zahn, f.kiefer); }},
    {"IstEinzelkroneImBefundGOZ", T, [](F& f) { return BefundEinzelkroneGoz(f.zahn, f.kiefer); }},
    {"Kasseneinzelkrone", T, [](F& f) { return IstKasseneinzelkrone(f.zahn, f.kiefer); }},
    {"HatKassenkrone", T, [](F& f) { return IstKassenkrone(f.zahn, f.kiefer); }},
    {"HatKassenkroneOderc", T, [](F& f) { return IstKassenkroneOderKaries(f.zahn, f.kiefer); }},
    {"IstKronevorhanden", T, [](F& f) { return HatKroneImBefund(f.zahn, f.kiefer); }},
    {"MindestensEinZahnGesund", 0, [](F& f) { return HatGesundenZahn(f.kiefer); }},
    {"Mindestens eine Kassenkrone", T, [](F& f) { return HatKassenkroneImKiefer(f.zahn, f.kiefer); }},
    {"Brueckenglieder", 0, [](F& f) { return HatBrueckenglieder(f.kiefer); }},
    {"Br\xFC" "ckenglieder", 0, [](F& f) { return HatBrueckenglieder(f.kiefer); }},
    {"Beide Kiefer", T, [](F& f) { return SindBeideKiefer(f.zahn); }},
    {"IstAndersartig", T, [](F& f) { return IstAndersartig(f.zahn, f.kiefer); }},
    {"IstZahnAndersartig", T, [](F& f) { return IstZahnAndersartig(f.zahn, f.kiefer); }},
    {"BeiBefund\xC4nderung", T, [](F& f) { return HatBefundAenderung(f.zahn, f.kiefer); }},
    // Case flags.
    {"BeiPrivatplan", 0, [](F& f) { return f.kiefer.privat; }},
    {"HatInlays", 0, [](F& f) { return f.kiefer.hatinlays; }},
    {"BeiNEM", 0, [](F& f) { return f.kiefer.nem; }},
    {"KeineModelle", 0, [](F& f) { return f.kiefer.keinemodelle; }},
    {"KeineLoeffel", 0, [](F& f) { return f.kiefer.keineloeffel; }},
    {"KeinRegistrat", 0, [](F& f) { return f.kiefer.keinregistrat; }},
    {"WillMoguOK", 0, [](F& f) { return f.kiefer.ok_98e; }},
    {"WillMoguUK", 0, [](F& f) { return f.kiefer.uk_98e; }},
    {"WillMoguOKprivat", 0, [](F& f) { return f.kiefer.ok_98eprivat; }},
    {"WillMoguUKprivat", 0, [](F& f) { return f.kiefer.uk_98eprivat; }},
    {"WillInterimOK", 0, [](F& f) { return f.kiefer.will_ok_interimstotale; }},
    {"WillInterimUK", 0, [](F& f) { return f.kiefer.will_uk_interimstotale; }},
    {"RiliVerletzt", 0, [](F& f) { return f.kiefer.riliverletzt; }},
    {"MitFAL", 0, [](F& f) { return f.kiefer.falvorhanden; }},
    {"hatFALpos:", P, [](F& f) { return HatFalPosition(f.zahn, f.id, f.parameter, f.kiefer, f.gitter); }},
    {"NurMitFAL", 0, [](F& f) { return f.kiefer.mit_FAL; }},
    {"MitFALbeiRV", 0, [](F& f) { return f.kiefer.fal_auch_bei_rv; }},
    // Subsidies and maxima in the result grid.
    {"HatFezu:", P, [](F& f) { return HatFestzuschuss(f.zahn, f.id, f.parameter, f.kiefer, f.gitter); }},
    {"HatFezuamZahn:", P, [](F& f) { return HatFestzuschussAmZahn(f.zahn, f.id, f.parameter, f.kiefer, f.gitter); }},
    {"MaxFezu:", P, [](F& f) { return MaxFestzuschussPruefen(f.zahn, f.id, f.parameter, f.gitter); }},
    {"MaxFezuSofa:", P, [](F& f) { return MaxFestzuschussSofaPruefen(f.zahn, f.id, f.parameter, f.gitter); }},
    {"Max:", P, [](F& f) { return MaxPruefen(f.zahn, f.id, f.parameter, f.modus, f.gitter); }},
    {"MaxBemaPunkte:", P, [](F& f) { return MaxBemaPunktePruefen(f.zahn, f.id, f.parameter, f.modus, f.gitter); }},
    // Gaps and spans.
    {"AbL\xFC" "cke:", P, [](F& f) { return LueckeMindestens(f.zahn, f.parameter, f.kiefer); }},
    {"AbLuecke:", P, [](F& f) { return LueckeMindestens(f.zahn, f.parameter, f.kiefer); }},
    {"BisL\xFC" "cke:", P, [](F& f) { return LueckeHoechstens(f.zahn, f.parameter, f.kiefer); }},
    {"BisLuecke:", P, [](F& f) { return LueckeHoechstens(f.zahn, f.parameter, f.kiefer); }},
    {"BisL\xFC" "ckenmm:", P, [](F& f) { return LueckeHoechstensMm(f.zahn, f.parameter, f.kiefer); }},
    {"BisLueckenmm:", P, [](F& f) { return LueckeHoechstensMm(f.zahn, f.parameter, f.kiefer); }},
    {"AbL\xFC" "ckenmm:", P, [](F& f) { return LueckeMindestensMm(f.zahn, f.parameter, f.kiefer); }},
    {"AbLueckenmm:", P, [](F& f) { return LueckeMindestensMm(f.zahn, f.parameter, f.kiefer); }},
    {"AbSpanne:", P, [](F& f) { return SpanneMindestens(f.zahn, f.parameter, f.kiefer); }},
    {"AbSpannenmm:", P, [](F& f) { return SpanneMindestensMm(f.zahn, f.parameter, f.kiefer); }},
    {"BisSpanne:", P, [](F& f) { return SpanneHoechstens(f.zahn, f.parameter, f.kiefer); }},
    {"BisSpannenmm:", P, [](F& f) { return SpanneHoechstensMm(f.zahn, f.parameter, f.kiefer); }},
    // Entries of the tooth and its jaw.
    {"Restgebiss:", P, [](F& f) { return RestgebissUnter(f.zahn, f.parameter, f.kiefer); }},
    {"Laborname:", P, [](F& f) { return LabornameEnthaelt(f.parameter, f.kiefer.laborname); }},
    {"ImLabor:", P, [](F& f) { return LaborBeginntMit(f.zahn, f.parameter, f.kiefer); }},
    {"HatImplantat:", P, [](F& f) { return ImplantatBeginntMit(f.zahn, f.parameter, f.kiefer); }},
    {"Implantiert", P, [](F& f) { return IstImplantiert(f.zahn, f.parameter, f.kiefer); }},
    {"HatImLabor:", P, [](F& f) { return LaborEnthaelt(f.zahn, f.parameter, f.kiefer); }},
    {"HatTeleskopart:", P, [](F& f) { return TeleskopartEnthaelt(f.zahn, f.parameter, f.kiefer); }},
    {"HatTeilkronenart:", P, [](F& f) { return TeilkronenartEnthaelt(f.zahn, f.parameter, f.kiefer); }},
    {"SindAlleKronenImKiefer:", P, [](F& f) { return AlleKronenImKieferMit(f.zahn, f.parameter, f.kiefer); }},
    {"HatInlayart:", P, [](F& f) { return InlayartEnthaelt(f.zahn, f.parameter, f.kiefer); }},
    {"HatNurInlayart:", P, [](F& f) { return NurInlayart(f.zahn, f.parameter, f.kiefer); }},
    {"BeiTeilkrone:", P, [](F& f) { return TeilkroneBeginntMit(f.zahn, f.parameter, f.kiefer); }},
    {"ImLaborIrgendwo:", P, [](F& f) { return LaborImKieferBeginntMit(f.zahn, f.parameter, f.kiefer); }},
    {"InTherapie:", P, [](F& f) { return TherapieBeginntMit(f.zahn, f.parameter, f.kiefer); }},
    {"HatTherapie:", P, [](F& f) { return TherapieGleich(f.zahn, f.parameter, f.kiefer); }},
    {"HatTherapieAmZahn:", P, [](F& f) { return TherapieAmZahnGleich(f.zahn, f.parameter, f.kiefer); }},
    {"InTherapieNeben:", P, [](F& f) { return NachbarTherapieEnthaelt(f.zahn, f.parameter, f.kiefer); }},
    {"InTherapieumgebenmit:", P, [](F& f) { return BeideNachbarnTherapieEnthaelt(f.zahn, f.parameter, f.kiefer); }},
    {"BeiMonoreduktorNeben:", P, [](F& f) { return MonoreduktorNachbarTherapie(f.zahn, f.parameter, f.kiefer); }},
    {"Aufbauf\xFCllung:", P, [](F& f) { return AufbauEnthaelt(f.zahn, f.parameter, f.kiefer); }},
    {"InTherapieIrgendwo:", P, [](F& f) { return TherapieImKieferBeginntMit(f.zahn, f.parameter, f.kiefer); }},
    {"BeimImplantat:", P, [](F& f) { return ImplantatGleich(f.zahn, f.parameter, f.kiefer); }},
    {"BeiImplantatart:", P, [](F& f) { return ImplantatartGleich(f.zahn, f.parameter, f.kiefer); }},
    {"BeimGingivaformer:", P, [](F& f) { return GingivaformerEnthaelt(f.zahn, f.parameter, f.kiefer); }},
    {"WirdImplantiert:", P, [](F& f) { return ImplantiertEnthaelt(f.zahn, f.parameter, f.kiefer); }},
    {"BeiImplantatPraep:", P, [](F& f) { return ImplantatPraepEnthaelt(f.zahn, f.parameter, f.kiefer); }},
    {"BeiImplantatPr\xE4p:", P, [](F& f) { return ImplantatPraepEnthaelt(f.zahn, f.parameter, f.kiefer); }},
    {"BeiRueckenschutz:", P, [](F& f) { return RueckenschutzEnthaelt(f.zahn, f.parameter, f.kiefer); }},
    {"BeiR\xFC" "ckenschutz:", P, [](F& f) { return RueckenschutzEnthaelt(f.zahn, f.parameter, f.kiefer); }},
    {"BeimBefund:", P, [](F& f) { return BefundGleich(f.zahn, f.parameter, f.kiefer); }},
    {"BeiKaries:", P, [](F& f) { return KariesGleich(f.zahn, f.parameter, f.kiefer); }},
    {"BeiFllg:", P, [](F& f) { return FuellungEnthaelt(f.zahn, f.parameter, f.kiefer); }},
    {"IstWurzelbehandelt", P, [](F& f) { return HatWurzelbehandlung(f.zahn, f.parameter, f.kiefer); }},
    {"BeiPlanung:", P, [](F& f) { return PlanGleich(f.zahn, f.parameter, f.kiefer); }},
    {"VerankertMit:", P, [](F& f) { return VerankerungGleich(f.zahn, f.parameter, f.kiefer); }},
    {"HatSonderwunsch:", P, [](F& f) { return SonderwunschEnthaelt(f.zahn, f.parameter, f.kiefer); }},
    {"HatProfilwunsch:", P, [](F& f) { return ProfilwunschEnthaelt(f.zahn, f.parameter, f.kiefer); }},
    {"BeimBefundIrgendwo:", P, [](F& f) { return BefundImKieferGleich(f.zahn, f.parameter, f.kiefer); }},
    {"BeimBefundIrgendwoMitZahn:", P, [](F& f) { return BefundImKieferMitZahn(f.zahn, f.parameter, f.kiefer); }},
    {"BeimBefundNeben:", P, [](F& f) { return NachbarBefundGleich(f.zahn, f.parameter, f.kiefer); }},
    {"BeiArtDesZE:", P, [](F& f) { return ArtDesZEGleich(f.zahn, f.parameter, f.kiefer); }},
    {"HatSpan:", P, [](F& f) { return SpanImKieferGleich(f.zahn, f.parameter, f.kiefer); }},
    {"HatBlock:", P, [](F& f) { return BlokImKieferGleich(f.zahn, f.parameter, f.kiefer); }},
    {"HatDreh:", P, [](F& f) { return HatDrehEintrag(f.zahn, f.parameter, f.kiefer); }},
    {"BeiArtDerVerblendung:", P, [](F& f) { return VerblendungGleich(f.zahn, f.parameter, f.kiefer); }},
    {"InRegelversorgung:", P, [](F& f) { return RegelversorgungGleich(f.zahn, f.parameter, f.kiefer); }},
    // Areas in the result grid (reversed: yes means the positions are absent).
    {"ImGebiet:", P | R,
     [](F& f) { return GebietEnthaelt(f.zahn, f.id, f.parameter, f.sitzung, f.gitter, f.merker); }},
    {"GenauImGebiet:", P | R, [](F& f) { return GebietGenau(f.zahn, f.id, f.parameter, f.sitzung, f.gitter); }},
    {"InGleicherSpanne:", P | R,
     [](F& f) { return GleicheSpanne(f.zahn, f.id, f.parameter, f.sitzung, f.gitter, f.kiefer); }},
    {"ImGebietSitzungEgal:", P | R,
     [](F& f) { return GebietOhneSitzung(f.zahn, f.id, f.parameter, f.sitzung, f.gitter); }},
    {"ImGebietI:", P | R, [](F& f) { return GebietImplantat(f.zahn, f.id, f.parameter, f.sitzung, f.gitter); }},
    {"ImFall:", P | R, [](F& f) { return FallEnthaelt(f.zahn, f.id, f.parameter, f.gitter); }},
    {"KuerzelImFall:", P | R, [](F& f) { return FallKuerzelEnthaelt(f.zahn, f.id, f.parameter, f.gitter); }},
    // Counts over the jaws of the tooth list.
    {"MehrZaehneAls:", P, [](F& f) { return ZahnanzahlUeber(f.zahn, f.id, f.parameter); }},
    {"MehrZ\xE4hneAls:", P, [](F& f) { return ZahnanzahlUeber(f.zahn, f.id, f.parameter); }},
    {"MehrImplantateAls:", P, [](F& f) { return ImplantatanzahlUeber(f.zahn, f.id, f.parameter, f.kiefer); }},
    {"MehrKronenAls:", P, [](F& f) { return KronenanzahlUeber(f.zahn, f.id, f.parameter, f.kiefer); }},
    {"MehrTeileAls:", P, [](F& f) { return TeileanzahlUeber(f.zahn, f.id, f.parameter, f.kiefer); }},
    // No tooth at all.
    {"Kein Kiefer", 0, [](F& f) { return IstLeer(f.zahn); }},
    {"Kein Zahn", 0, [](F& f) { return IstLeer(f.zahn); }},
};

using plattform::BeginntMitOhneFall;

// Whether the id names a rule.
bool IstRegelId(std::string_view id, bool nurRegUnterstrich) {
  // With the flag the check ignores case and needs the underscore: "Reg_12" passes with the flag,
  // but without it fails, because "Reg" is compared case-sensitively against "reg".
  if (nurRegUnterstrich) return BeginntMitOhneFall(id, "reg_");
  // For an id shorter than three characters, substr yields the whole id, so "re" and the empty id
  // both fail instead of throwing.
  return id.substr(0, 3) == "reg";
}

// The first entry whose name matches the Bedingung; null for none.
const TBedingungseintrag* EintragSuchen(std::span<const TBedingungseintrag> tabelle, std::string_view bedingung) {
  // Linear scan in table order. The whole Bedingung, parameter included, is compared, which is why
  // names that take a parameter are marked as prefixes.
  for (const auto& eintrag : tabelle) {
    // Prefix entries match the start ("AbLuecke:3" matches "AbLuecke:"), other entries must equal
    // the whole text; both comparisons ignore case.
    const bool passt = (eintrag.merkmale & kPraefix) != 0 ? BeginntMitOhneFall(bedingung, eintrag.name)
                                                         : plattform::GleichOhneFall(bedingung, eintrag.name);
    if (passt) return &eintrag;
  }
  return nullptr;
}

// Bedingung texts whose entries the engine state keeps at most; the
// compiled-in bases use a few hundred.
constexpr std::size_t kVerweiseMax = 20000;

// The entry of the Bedingung in the condition table: for the engine's own
// table each Bedingung text is matched once per engine state and kept
// (the search is a pure function of the two), for any other table searched.
// The texts are the cells of the rule bases, read again and again in place:
// the entry is kept by where the text stands, with a copy of the text that
// tells whether the place still holds it (a freed base's place may hold
// another text later, which is then matched afresh).
const TBedingungseintrag* EintragVerknuepft(std::span<const TBedingungseintrag> tabelle,
                                            std::string_view bedingung) {
  // The memo stores indices into kTabelle, so it is used only when the span is exactly that array
  // (same start and size). A test table is always searched directly, so its entries never mix with
  // cached indices.
  if (tabelle.data() != std::data(kTabelle) || tabelle.size() != std::size(kTabelle)) {
    return EintragSuchen(tabelle, bedingung);
  }
  // The map outlives single walks and bases; its key is the address of the text's first character,
  // not its content.
  auto& verweise = Motorzustand().bedingungsverweise;
  const auto vorhanden = verweise.find(bedingung.data());
  // The address alone is not enough, because a freed base's cell may later hold a different text
  // at the same place. The stored copy must equal the current text for the cached answer to count.
  if (vorhanden != verweise.end() && vorhanden->second.text == bedingung) {
    // An index of -1 remembers that no name matched, so an unknown Bedingung is not searched again
    // on each walk.
    return vorhanden->second.eintrag < 0 ? nullptr : &kTabelle[vorhanden->second.eintrag];
  }
  // Either a new address or a stale one whose text changed: search afresh.
  const TBedingungseintrag* eintrag = EintragSuchen(tabelle, bedingung);
  // The pointer difference gives the entry's position in kTabelle, which stays valid for the
  // program's lifetime, unlike a pointer kept next to a replaced text.
  const int index = eintrag == nullptr ? -1 : static_cast<int>(eintrag - kTabelle);
  // A stale key is overwritten in place, so reused addresses do not add entries.
  if (vorhanden != verweise.end()) {
    // Both the text copy and the index are replaced together, keeping the guard and the answer
    // consistent.
    vorhanden->second = {std::string(bedingung), index};
    return eintrag;
  }
  // Bases read from files may bring any number of texts: the store is bounded.
  if (verweise.size() >= kVerweiseMax) verweise.clear();
  // The copied text is owned by the map; the key stays the raw address, which is compared but
  // never dereferenced through the map.
  verweise.emplace(bedingung.data(), TMotorzustand::TBedingungsverweis{std::string(bedingung), index});
  return eintrag;
}

}  // namespace

// The span covers all of kTabelle, so callers of the short RegelAuswerten overload always get the
// memoised lookup in EintragVerknuepft.
std::span<const TBedingungseintrag> Bedingungstabelle() { return kTabelle; }

// Hands out the slot for one depth and reports whether it already describes `id` for this base and
// table. The caller must fill gefunden, satz and eintrag whenever bekannt comes back false.
TRegelschritte::Schritt* TRegelschritte::Nehmen(const Tbasis& basis, std::span<const TBedingungseintrag> tabelle,
                                                int tiefe, std::string_view id, bool& bekannt) {
  // Cleared first, so every early return reports an unknown step.
  bekannt = false;
  // Depths from kTiefen on get no slot; RegelAuswerten then uses its own step and looks the row up
  // each time.
  if (tiefe < 0 || tiefe >= kTiefen) return nullptr;
  // Any change of base address, table start or table size invalidates every kept slot at once.
  // Identity of the base is by address only, so the base's contents must not change while the
  // slots are kept.
  if (&basis != basis_ || tabelle.data() != tabelle_ || tabelle.size() != tabellengroesse_) {
    basis_ = &basis;
    tabelle_ = tabelle.data();
    tabellengroesse_ = tabelle.size();
    // Only the occupancy flags are reset; the old strings stay and are overwritten when a slot is
    // claimed again.
    belegt_.fill(false);
  }
  const auto i = static_cast<std::size_t>(tiefe);
  Schritt& schritt = schritte_[i];
  // Reuse needs both a slot filled since the last reset and the same id text. For example, depth 0
  // holding "reg_10" is reused for another tooth's walk starting at "reg_10".
  if (belegt_[i] && schritt.id == id) {
    bekannt = true;
  } else {
    // The slot is claimed for the new id, but its other members still hold the previous step until
    // the caller refills them.
    schritt.id.assign(id);
    belegt_[i] = true;
  }
  // Always non-null here; in both branches the returned slot belongs to this depth.
  return &schritt;
}

// Convenience form that evaluates against the built-in condition table.
std::string RegelAuswerten(const Tbasis& basis, std::string& zahn, std::string_view ziel, std::string_view sitzung,
                           std::string_view modus, Tkiefer& kiefer, const Tgitter& gitter, bool nurRegUnterstrich,
                           std::string* meldung, TGebietsmerker* merker, TRegelschritte* schritte) {
  // Forwards unchanged apart from the table, so both forms behave alike for the same table.
  return RegelAuswerten(basis, zahn, ziel, sitzung, modus, kiefer, gitter, nurRegUnterstrich, Bedingungstabelle(),
                        meldung, merker, schritte);
}

// One loop pass per rule. `tiefe` counts the rules followed so far and doubles as the slot index
// for `schritte`.
std::string RegelAuswerten(const Tbasis& basis, std::string& zahn, std::string_view ziel, std::string_view sitzung,
                           std::string_view modus, Tkiefer& kiefer, const Tgitter& gitter, bool nurRegUnterstrich,
                           std::span<const TBedingungseintrag> tabelle, std::string* meldung,
                           TGebietsmerker* merker, TRegelschritte* schritte) {
  // Decided once per walk, because the base does not change while the walk runs.
  const bool goz2012 = IstGoz2012Basis(basis);
  // The target is a view of `ziel` or of a cell of the base's rules grid, both
  // unchanged while the walk lasts; the rewritten id of the 2012 supplement
  // is the one text the walk builds.
  std::string_view aktuell = ziel;
  // Owns the rewritten id so that `id` can view it for the rest of the pass; it is reassigned, not
  // reallocated, on later passes.
  std::string umgeschrieben;
  // The trimmed tooth text the tooth conditions are given, one buffer for the
  // walk; what a condition writes into it is not kept.
  std::string getrimmt;
  // The step of a walk whose steps are not kept.
  TRegelschritte::Schritt einzeln;
  // The walk as a loop: each pass follows one rule of the chain.
  for (int tiefe = 0;; ++tiefe) {
    // The target is the result until a rule says otherwise.
    if (IstLeer(aktuell)) return std::string(aktuell);

    // In the 2012 supplement fee positions are rule ids.
    std::string_view id = aktuell;
    // Case is ignored, so "GOZ2197" is rewritten too. "go\xE4" is "goä" in Windows-1252, which is
    // three bytes like "goz".
    if (goz2012 && (BeginntMitOhneFall(aktuell, "goz") || BeginntMitOhneFall(aktuell, "go\xE4"))) {
      // Exactly three bytes are replaced: "goz2197" becomes "reg2197", and "goz_10" becomes
      // "reg_10", which also passes the underscore form of the rule-id check.
      umgeschrieben.assign("reg").append(aktuell.substr(3));
      id = umgeschrieben;
    }

    // A target that names no rule row is a leaf.
    if (!IstRegelId(id, nurRegUnterstrich)) return std::string(aktuell);
    // The rules row and its condition entry: the step a walk before took
    // with the same id, or looked up (and kept for the walks after).
    bool bekannt = false;
    // A slot is requested only when the caller supplied a step store.
    TRegelschritte::Schritt* schritt = schritte != nullptr ? schritte->Nehmen(basis, tabelle, tiefe, id, bekannt) : nullptr;
    // Without a kept slot, the local step is used and filled fresh on this pass.
    if (schritt == nullptr) schritt = &einzeln;
    // A known slot already holds the row and entry for this id in this base, so both lookups are
    // skipped.
    if (!bekannt) {
      schritt->gefunden = RegelZeileAnsehen(basis, id, schritt->satz);
      // The entry is looked up only for an existing row; for a missing row it stays null.
      schritt->eintrag = schritt->gefunden ? EintragVerknuepft(tabelle, schritt->satz.Bedingung) : nullptr;
    }
    // A missing row returns the target as written, not the rewritten id: "goz2197" without a row
    // for "reg2197" comes back as "goz2197".
    if (!schritt->gefunden) return std::string(aktuell);
    // The row's columns are views of the base's cells, so they stay valid while the base is
    // unchanged.
    const TRegelAnsicht& satz = schritt->satz;

    // A chain that never reaches a leaf ends here, naming the rule.
    if (tiefe >= kRegelTiefeMax) {
      // The check comes after the row lookup, so it fires only for an id that still has a row.
      // With kRegelTiefeMax 256, rules 0 to 255 are followed and the id at depth 256 is reported.
      if (meldung != nullptr) {
        *meldung = "Regelkette ohne Ende: nach " + std::to_string(kRegelTiefeMax) + " Regeln abgebrochen bei " +
                   std::string(id);
      }
      // The reported id is the one looked up, which may be the rewritten "reg" form.
      return "???_" + std::string(id);
    }

    // The condition of the rule; an unknown name is the result.
    const TBedingungseintrag* eintrag = schritt->eintrag;
    // A row whose Bedingung matches no table name ends the walk with a marker result instead of
    // choosing a branch.
    if (eintrag == nullptr) return "???_" + std::string(id);

    // The parameter is everything after the first ":".
    const auto doppelpunkt = satz.Bedingung.find(':');
    // Without a ":" the whole Bedingung is the parameter: "Oberkiefer" receives "Oberkiefer",
    // while "AbLuecke:3" receives "3".
    const std::string_view parameter =
        doppelpunkt == std::string_view::npos ? satz.Bedingung : satz.Bedingung.substr(doppelpunkt + 1);

    // Stays false unless a predicate answers; both branches below assign it.
    bool antwort = false;
    // For T conditions the tooth text is trimmed into the walk's buffer before the blank check.
    if ((eintrag->merkmale & kZahnPruefen) != 0) {
      // Conditions on the tooth take Falsch for a blank tooth text;
      // they are given the trimmed text.
      getrimmt.assign(OhneRand(zahn));
      // Blank after trimming, for example a text of spaces only.
      if (getrimmt.empty()) {
        // The Falsch target is taken without calling the predicate, and R is not applied to this
        // choice.
        aktuell = satz.Falsch;
        // Continues the loop with the next depth, so this counts toward kRegelTiefeMax like any
        // other rule.
        continue;
      }
      // The predicate sees the trimmed buffer as its tooth text, so anything it writes there is
      // discarded and the caller's `zahn` stays as it was.
      TBedingungsfrage frage{getrimmt, parameter, id, sitzung, modus, kiefer, kiefer.plan, gitter, merker};
      // Only the predicate's answer is used here; any change it makes to kiefer.plan through
      // `plan` remains in the caller's jaw record.
      antwort = eintrag->pruefung(frage);
    } else {
      // Non-T conditions get the caller's `zahn` itself, so a replacement they write carries on to
      // later rules and back to the caller.
      TBedingungsfrage frage{zahn, parameter, id, sitzung, modus, kiefer, kiefer.plan, gitter, merker};
      antwort = eintrag->pruefung(frage);
    }

    // The answer selects the next target (reversed for the
    // area conditions), which is followed with the same tooth text.
    if ((eintrag->merkmale & kUmgekehrt) != 0) antwort = !antwort;
    // Both targets are views into the base's cells, so `aktuell` stays valid into the next pass,
    // where it is checked for blankness first.
    aktuell = antwort ? satz.Wahr : satz.Falsch;
  }
}
