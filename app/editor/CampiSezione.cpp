/*
 * Holds the single table of section fields and the lookups over it. Each entry pairs a key, an
 * editor control, a group and a display form with one pair of accessor function pointers, made by
 * reale, intero or testo through the ACCESSO macros. soloT, lista or derivato then mark the entry.
 * CampiSezione builds the table on first use and returns the same vector each time, so pointers
 * from CampoDi, CampoConChiave and AreaDellaStringa stay valid. TestoMostrato and ScriviCampo
 * dispatch on which accessor pair is set, and DerivaMateriali refills the derived material values
 * after the inputs change.
 */
#include "editor/CampiSezione.h"

#include "editor/RegoleMateriali.h"
#include "shell/Numeri.h"

#include <string_view>

namespace calvex::app {

namespace {

using G = GruppoCampo;
using F = FormaCampo;

// Used by every T-only accessor: on a section that is not a clsSezT, dynamic_cast on a reference
// throws std::bad_cast, so callers filter with DelTipo first.
const clsSezT& comeT(const clsSezBase& s) {
    return dynamic_cast<const clsSezT&>(s);
}
clsSezT& comeT(clsSezBase& s) {
    return dynamic_cast<clsSezT&>(s);
}

// Accessors of a property by its name, as the table's function pointers.
#define ACCESSO_R4(Nome)                                                                           \
    [](const clsSezBase& s) { return s.Nome(); }, [](clsSezBase& s, float v) { s.set##Nome(v); }
// Each ACCESSO macro expands to two captureless lambdas separated by a comma, filling the last two
// arguments of reale, intero or testo; captureless lambdas convert to the plain function pointers
// those take.
#define ACCESSO_R4_T(Nome)                                                                         \
    [](const clsSezBase& s) { return comeT(s).Nome(); },                                           \
        [](clsSezBase& s, float v) { comeT(s).set##Nome(v); }
#define ACCESSO_I2(Nome)                                                                           \
    [](const clsSezBase& s) { return s.Nome(); }, [](clsSezBase& s, int16_t v) { s.set##Nome(v); }
#define ACCESSO_TESTO(Nome)                                                                        \
    [](const clsSezBase& s) { return s.Nome(); },                                                  \
        [](clsSezBase& s, const std::string& v) { s.set##Nome(v); }

// Only the float pair is set; the other four pointers stay null, which is what Numerico, Intero
// and Testuale test.
CampoSezione reale(const char* chiave, Controllo c, G g, F f, float (*leggi)(const clsSezBase&),
                   void (*scrivi)(clsSezBase&, float)) {
    CampoSezione campo{chiave, c, g, f};
    campo.leggiR4 = leggi;
    campo.scriviR4 = scrivi;
    return campo;
}

CampoSezione intero(const char* chiave, Controllo c, G g, F f, int16_t (*leggi)(const clsSezBase&),
                    void (*scrivi)(clsSezBase&, int16_t)) {
    CampoSezione campo{chiave, c, g, f};
    campo.leggiI2 = leggi;
    campo.scriviI2 = scrivi;
    return campo;
}

CampoSezione testo(const char* chiave, Controllo c, G g, F f,
                   std::string (*leggi)(const clsSezBase&),
                   void (*scrivi)(clsSezBase&, const std::string&)) {
    CampoSezione campo{chiave, c, g, f};
    campo.leggiTesto = leggi;
    campo.scriviTesto = scrivi;
    return campo;
}

// A field of the T section only.
CampoSezione soloT(CampoSezione campo) {
    campo.soloT = true;
    return campo;
}

// A position in a list of n entries.
CampoSezione lista(CampoSezione campo, int16_t n) {
    // Used once, for CondizioniAmbientali with 3 entries, so its valid positions are 0 to 2.
    campo.vociLista = n;
    return campo;
}

// A value derived from the inputs: shown, never registered or kept in files.
CampoSezione derivato(CampoSezione campo) {
    // CopiaSezione skips such fields, and DerivaMateriali sets every one of them (fcm, fctm,
    // fctk05, fctk95, Ec, fcd, fctd, fyd, eps_yd) from the inputs.
    campo.immesso = false;
    return campo;
}

// The vector's order is what CampiSezione returns to every walker of the table. Each stringa key
// names its area field by suffix, which AreaDellaStringa relies on rather than on position.
std::vector<CampoSezione> costruisci() {
    return {
        // Page 0: geometry, bars, actions, kind and description.
        reale("Base", {"Text1", 1}, G::DatiSezione, F::Intero, ACCESSO_R4(Base)),
        reale("Altezza", {"Text1", 2}, G::DatiSezione, F::Intero, ACCESSO_R4(Altezza)),
        soloT(reale("BaseInf", {"Text1", 24}, G::DatiSezione, F::Intero, ACCESSO_R4_T(BaseInf))),
        soloT(
            reale("SpessoreT", {"Text1", 25}, G::DatiSezione, F::Intero, ACCESSO_R4_T(SpessoreT))),
        testo("stringaAs_sup", {"Text1", 8}, G::DatiSezione, F::Testo,
              ACCESSO_TESTO(stringaAs_sup)),
        reale("As_sup", {"Text1", 9}, G::DatiSezione, F::Intero, ACCESSO_R4(As_sup)),
        testo("stringaAs_inf", {"Text1", 10}, G::DatiSezione, F::Testo,
              ACCESSO_TESTO(stringaAs_inf)),
        reale("As_inf", {"Text1", 11}, G::DatiSezione, F::Intero, ACCESSO_R4(As_inf)),
        // One cover for every layer: shown from the bottom one, written to both.
        reale(
            "Copriferro", {"Text1", 12}, G::DatiSezione, F::Generale,
            [](const clsSezBase& s) { return s.Copriferro_Inf(); },
            [](clsSezBase& s, float v) {
                // Both covers get the same value, while reading returns the bottom one. A
                // read-then-write copy, as CopiaSezione does, therefore puts the bottom cover on
                // top too.
                s.setCopriferro_Sup(v);
                s.setCopriferro_Inf(v);
            }),
        reale("Ned_x", {"Text1", 13}, G::DatiSezione, F::DueDecimali, ACCESSO_R4(Ned_x)),
        reale("Med_y", {"Text1", 14}, G::DatiSezione, F::DueDecimali, ACCESSO_R4(Med_y)),
        reale("Taglio_z", {"Text1", 15}, G::DatiSezione, F::DueDecimali, ACCESSO_R4(Taglio_z)),
        reale("Med_z", {"Text1", 16}, G::DatiSezione, F::DueDecimali, ACCESSO_R4(Med_z)),
        reale("Taglio_y", {"Text1", 17}, G::DatiSezione, F::DueDecimali, ACCESSO_R4(Taglio_y)),
        testo("stringaAs_supY", {"Text1", 18}, G::DatiSezione, F::Testo,
              ACCESSO_TESTO(stringaAs_supY)),
        reale("As_supY", {"Text1", 19}, G::DatiSezione, F::Intero, ACCESSO_R4(As_supY)),
        testo("stringaAs_infY", {"Text1", 20}, G::DatiSezione, F::Testo,
              ACCESSO_TESTO(stringaAs_infY)),
        reale("As_infY", {"Text1", 21}, G::DatiSezione, F::Intero, ACCESSO_R4(As_infY)),
        testo("TipoSezione", {"Text1", 22}, G::DatiSezione, F::Testo, ACCESSO_TESTO(TipoSezione)),
        testo("DescrSezione", {"Text1", 23}, G::DatiSezione, F::Testo, ACCESSO_TESTO(DescrSezione)),

        // Page 1: the concrete, then the steel; derived values are only shown.
        testo("ClasseCls", {"Combo1"}, G::Materiali, F::VoceLista, ACCESSO_TESTO(ClasseCls)),
        reale("Rck", {"Text2", 1}, G::Materiali, F::Generale, ACCESSO_R4(Rck)),
        reale("fck", {"Text2", 2}, G::Materiali, F::DueDecimali, ACCESSO_R4(fck)),
        reale("gammaC", {"Text2", 3}, G::Materiali, F::Generale, ACCESSO_R4(gammaC)),
        reale("alfaCC", {"Text2", 4}, G::Materiali, F::Generale, ACCESSO_R4(alfaCC)),
        derivato(reale("fcm", {"Text2", 5}, G::Materiali, F::DueDecimali, ACCESSO_R4(fcm))),
        derivato(reale("fctm", {"Text2", 6}, G::Materiali, F::DueDecimali, ACCESSO_R4(fctm))),
        derivato(reale("fctk05", {"Text2", 7}, G::Materiali, F::DueDecimali, ACCESSO_R4(fctk05))),
        derivato(reale("fctk95", {"Text2", 8}, G::Materiali, F::DueDecimali, ACCESSO_R4(fctk95))),
        derivato(reale("Ec", {"Text2", 9}, G::Materiali, F::DueDecimali, ACCESSO_R4(Ec))),
        reale("eps_c2", {"Text2", 10}, G::Materiali, F::Generale, ACCESSO_R4(eps_c2)),
        reale("eps_cu", {"Text2", 11}, G::Materiali, F::Generale, ACCESSO_R4(eps_cu)),
        derivato(reale("fcd", {"Text2", 12}, G::Materiali, F::DueDecimali, ACCESSO_R4(fcd))),
        derivato(reale("fctd", {"Text2", 13}, G::Materiali, F::DueDecimali, ACCESSO_R4(fctd))),
        testo("ClasseAcciaio", {"Combo2"}, G::Materiali, F::VoceLista,
              ACCESSO_TESTO(ClasseAcciaio)),
        reale("fyk", {"Text3", 1}, G::Materiali, F::Generale, ACCESSO_R4(fyk)),
        reale("gammaS", {"Text3", 2}, G::Materiali, F::Generale, ACCESSO_R4(gammaS)),
        reale("Es", {"Text3", 3}, G::Materiali, F::Generale, ACCESSO_R4(Es)),
        derivato(reale("eps_yd", {"Text3", 4}, G::Materiali, F::QuattroDec, ACCESSO_R4(eps_yd))),
        reale("eps_ud", {"Text3", 5}, G::Materiali, F::Generale, ACCESSO_R4(eps_ud)),
        derivato(reale("fyd", {"Text3", 6}, G::Materiali, F::DueDecimali, ACCESSO_R4(fyd))),

        // Page 3: the stirrups, which the shear check stores.
        reale("fStaffe", {"Text9", 1}, G::Staffe, F::Generale, ACCESSO_R4(fStaffe)),
        intero("nBracciaStaffe", {"Text9", 2}, G::Staffe, F::NumeroIntero,
               ACCESSO_I2(nBracciaStaffe)),
        reale("passoStaffe", {"Text9", 3}, G::Staffe, F::Generale, ACCESSO_R4(passoStaffe)),

        // Page 4: the crack-width parameters.
        lista(intero("CondizioniAmbientali", {"Combo3"}, G::Fessurazione, F::PosizioneLista,
                     ACCESSO_I2(CondizioniAmbientali)),
              3),
        reale("kt", {"txtSLE", 1}, G::Fessurazione, F::Generale, ACCESSO_R4(kt)),
        reale("k1", {"txtSLE", 2}, G::Fessurazione, F::Generale, ACCESSO_R4(k1)),
        reale("k2", {"txtSLE", 3}, G::Fessurazione, F::Generale, ACCESSO_R4(k2)),
        reale("k3", {"txtSLE", 4}, G::Fessurazione, F::Generale, ACCESSO_R4(k3)),
        reale("k4", {"txtSLE", 5}, G::Fessurazione, F::Generale, ACCESSO_R4(k4)),
    };
}

#undef ACCESSO_R4
#undef ACCESSO_R4_T
#undef ACCESSO_I2
#undef ACCESSO_TESTO

} // namespace

const std::vector<CampoSezione>& CampiSezione() {
    // A function-local static: initialised once, thread-safely, on the first call even when
    // sections verify on several threads, then the same vector for every later call.
    static const std::vector<CampoSezione> campi = costruisci();
    return campi;
}

// Linear search that compares the name by content, not by pointer; a single control matches with
// the default index -1.
const CampoSezione* CampoDi(const char* controllo, int indice) {
    for (const auto& c : CampiSezione())
        if (c.controllo.indice == indice && std::string_view(c.controllo.nome) == controllo)
            return &c;
    return nullptr;
}

// Exact, case-sensitive match of the whole key; the first matching field is returned.
const CampoSezione* CampoConChiave(const QString& chiave) {
    for (const auto& c : CampiSezione())
        if (chiave == QLatin1String(c.chiave))
            return &c;
    return nullptr;
}

// For example, stringaAs_inf is textual and has the prefix, so As_inf is looked up. ClasseCls is
// textual without the prefix and gives null, as does a remainder naming no field.
const CampoSezione* AreaDellaStringa(const CampoSezione& campo) {
    const QLatin1String prefisso("stringa");
    const QString chiave = QString::fromLatin1(campo.chiave);
    if (!campo.Testuale() || !chiave.startsWith(prefisso))
        return nullptr;
    return CampoConChiave(chiave.mid(prefisso.size()));
}

QString TestoMostrato(const CampoSezione& campo, const clsSezBase& s) {
    if (campo.Testuale())
        return QString::fromStdString(campo.leggiTesto(s));
    if (campo.Intero()) {
        const int16_t v = campo.leggiI2(s);
        // A list position of 0 is a real first entry, so it is shown; other integers show 0 as
        // empty.
        if (campo.forma == FormaCampo::PosizioneLista)
            return QString::number(v);
        return v == 0 ? QString() : QString::number(v);
    }
    const float v = campo.leggiR4(s);
    // Intero, DueDecimali and QuattroDec pick a fixed pattern; Generale and every other form fall
    // to GeneraleSeNonZero.
    switch (campo.forma) {
    case FormaCampo::Intero:
        return FormatoSeNonZero(v, QStringLiteral("0"));
    case FormaCampo::DueDecimali:
        return FormatoSeNonZero(v, QStringLiteral("0.00"));
    case FormaCampo::QuattroDec:
        return FormatoSeNonZero(v, QStringLiteral("0.0000"));
    default:
        return GeneraleSeNonZero(v);
    }
}

// Dispatches on the set pointer pair. An integer text that does not read becomes 0 through
// value_or.
void ScriviCampo(const CampoSezione& campo, clsSezBase& s, const QString& testo) {
    if (campo.Testuale())
        campo.scriviTesto(s, testo.toStdString());
    else if (campo.Intero())
        campo.scriviI2(s, LeggiI2(testo).value_or(0));
    else
        campo.scriviR4(s, LeggiR4(testo));
}

// Order matters: each value is read back from the section after its setter. fctm needs fcm, fctk05
// and fctk95 need fctm, Ec needs fcm, fctd needs fctk05, and eps_yd needs fyd and Es.
void DerivaMateriali(clsSezBase& s) {
    s.setfcm(materiali::fcm(s.fck()));
    s.setfctm(materiali::fctm(s.Rck(), s.fck(), s.fcm()));
    s.setfctk05(materiali::fctk05(s.fctm()));
    s.setfctk95(materiali::fctk95(s.fctm()));
    s.setEc(materiali::Ec(s.fcm()));
    // Replaced before fcd and fctd are computed from it, so a blank factor does not reach them as
    // 0.
    if (s.gammaC() == 0.0F)
        s.setgammaC(1.0F);
    s.setfcd(materiali::fcd(s.alfaCC(), s.fck(), s.gammaC()));
    s.setfctd(materiali::fctd(s.fctk05(), s.gammaC()));
    // Same for the steel factor, before fyd uses it.
    if (s.gammaS() == 0.0F)
        s.setgammaS(1.0F);
    s.setfyd(materiali::fyd(s.fyk(), s.gammaS()));
    // Likewise the modulus is set before eps_yd is derived from it.
    if (s.Es() == 0.0F)
        s.setEs(210000.0F);
    s.seteps_yd(materiali::eps_yd(s.fyd(), s.Es()));
}

} // namespace calvex::app
