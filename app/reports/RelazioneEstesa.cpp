/*
 * Builds the extended report as a Documento, chapter by chapter: section data, materials, bending,
 * shear, crack width, then ductility and code minimums, each opened by capitolo. Numbers the
 * section holds are formatted at once. Results taken from the check records are wrapped in
 * lambdas, so a check not run or a missing bound throws Mancante and drops only that run. Riga
 * still ends the line, which leaves an empty line. The crack limit is the text typed in the
 * window.
 */
#include "reports/RelazioneEstesa.h"

#include "checks/EsitoFessure.h"
#include "reports/Pezzi.h"
#include "reports/StiliRelazione.h"

#include <cmath>

namespace calvex::app {

using namespace pezzi;

namespace {

// A chapter starts: its heading stays with its lines on paper.
void capitolo(Documento& d) {
    d.Segna(QString::fromLatin1(SegnoBlocco));
}

const QString sigma = QStringLiteral("σ");
const QString epsilon = QStringLiteral("ε");
const QString delta = QStringLiteral("Δ");

// The lines that need the shear check call this inside their lambdas: when the check was not run
// it throws Mancante, which Scrivi catches, so each such line is left empty and the report goes
// on.
const EsitoTaglio& taglio(const EsitiSezione& e) {
    if (!e.Taglio.Eseguita)
        throw Mancante();
    return e.Taglio;
}

// The same guard for the TaglioCls record, used by the Ved, concrete resistance and reinforcement
// wording lines.
const EsitoTaglioCls& taglioCls(const EsitiSezione& e) {
    if (!e.TaglioCls.Eseguita)
        throw Mancante();
    return e.TaglioCls;
}

// Throws Mancante for a code-rule row that was not computed, so both lines built from that row are
// left empty.
const RigaNorma& calcolata(const RigaNorma& r) {
    if (!r.Calcolata)
        throw Mancante();
    return r;
}

// The verdict under the bending results: the on-screen judgement, with four
// leading spaces and Med without decimals.
QString verdettoFlessione(const EsitoFlessione& f) {
    return QStringLiteral("    ") + TestoVerdettoFlessione(f, QStringLiteral("0"));
}

// The results of one bending plane: neutral axis, extreme stresses, moments.
void risultatiPiano(Documento& d, const char* piano, float xn, float sInf, float sSup, float Med,
                    float Mrd) {
    // R right-aligns each value in six characters, so xn = 123 gives "    xn,y  =    123 mm"; a
    // longer value widens the line instead of being cut.
    const StileTesto B = stili::Corpo();
    const QString p = QString::fromLatin1(piano);
    Riga(d, {{B, QStringLiteral("    xn,") + p + QStringLiteral("  = ") + R(F(xn, "0"), 6) +
                     QStringLiteral(" mm")}});
    // σ is written as its own run in the same body style, then "inf," and the plane letter follow,
    // giving "σinf,y=".
    Riga(d, {{B, QStringLiteral("    ")},
             {B, sigma},
             {B, QStringLiteral("inf,") + p + QStringLiteral("= ") + R(F(sInf, "0"), 6) +
                     QStringLiteral(" N/mmq")}});
    Riga(d, {{B, QStringLiteral("    ")},
             {B, sigma},
             {B, QStringLiteral("sup,") + p + QStringLiteral("= ") + R(F(sSup, "0"), 6) +
                     QStringLiteral(" N/mmq")}});
    Riga(d, {{B, QStringLiteral("    Med,") + p + QStringLiteral(" = ") + R(F(Med, "0.00"), 6) +
                     QStringLiteral(" kN·m")}});
    Riga(d, {{B, QStringLiteral("    Mrd,") + p + QStringLiteral(" = ") + R(F(Mrd, "0.00"), 6) +
                     QStringLiteral(" kN·m")}});
}

} // namespace

// The actions are compared with zero exactly, so any nonzero value counts. Traced: Ned 10, MedY 5,
// MedZ 2 gives "SFORZO NORMALE - FLESSIONE COMPOSTA"; MedY alone gives "FLESSIONE SEMPLICE " with
// a trailing space; Ned alone ends on "SFORZO NORMALE - "; all three zero give "SFORZO NORMALE e
// FLESSIONE NULLI".
QString TitoloFlessione(float Ned, float MedY, float MedZ) {
    QString t = QStringLiteral(" VERIFICA S.L.U. di ");
    if (Ned != 0.0F)
        t += QStringLiteral("SFORZO NORMALE - ");
    if (MedZ != 0.0F)
        t += MedY != 0.0F ? QStringLiteral("FLESSIONE COMPOSTA")
                          : QStringLiteral("FLESSIONE SEMPLICE");
    else if (MedY != 0.0F)
        t += QStringLiteral("FLESSIONE SEMPLICE ");
    if (Ned == 0.0F && MedY == 0.0F && MedZ == 0.0F)
        t += QStringLiteral("SFORZO NORMALE e FLESSIONE NULLI");
    return t;
}

Documento RelazioneEstesa(const clsSezBase& s, const EsitiSezione& e, const QString& Wlim) {
    const StileTesto H = stili::Titolo();
    const StileTesto S = stili::Sottotitolo();
    const StileTesto B = stili::Corpo();
    const QString virgolette = QStringLiteral("\"");
    // Each chapter ends with vuota, an empty line in the body style, before the next capitolo
    // mark.
    const auto vuota = [](Documento& d) { d.ACapo(stili::Corpo()); };
    Documento d;

    capitolo(d);
    Riga(d, {{H, QStringLiteral(" DATI SEZIONE")}});
    Riga(d, {{B, QStringLiteral(" Descrizione:        ") + Q(s.TipoSezione()) +
                     QStringLiteral(": ") + virgolette + Q(s.DescrSezione()) + virgolette}});
    Riga(d, {{B, QStringLiteral(" Base:               B  = ") + F(s.Base(), "0") +
                     QStringLiteral(" mm.")}});
    Riga(d, {{B, QStringLiteral(" Altezza             H  = ") + F(s.Altezza(), "0") +
                     QStringLiteral(" mm.")}});
    Riga(d, {{B, QStringLiteral(" Copriferro:         c  = ") + F(s.Copriferro_Inf(), "0") +
                     QStringLiteral(" mm.")}});
    Riga(d, {{B, QStringLiteral(" Altezza Utile:      d  = ") + F(s.H_Utile(), "0") +
                     QStringLiteral(" mm.")}});
    // Writes a plane's reinforcement, then its "Sollecitazioni" subheading, so the action lines
    // written right after each call fall under that plane.
    const auto armature = [&](const char* piano, const std::string& inf, float As,
                              const std::string& sup, float Asp) {
        Riga(d, {{S, QStringLiteral(" Armature Piano ") + QString::fromLatin1(piano)}});
        Riga(d, {{B, QStringLiteral(" Armatura Inferiore: (") + Q(inf) + QStringLiteral(") As = ") +
                         F(As, "0.00") + QStringLiteral(" mmq")}});
        Riga(d, {{B, QStringLiteral(" Armatura Superiore: (") + Q(sup) + QStringLiteral(") A's= ") +
                         F(Asp, "0.00") + QStringLiteral(" mmq")}});
        Riga(d, {{S, QStringLiteral(" Sollecitazioni Piano ") + QString::fromLatin1(piano)}});
    };
    armature("Z", s.stringaAs_inf(), s.As_inf(), s.stringaAs_sup(), s.As_sup());
    Riga(d, {{B, QStringLiteral(" Sforzo Assiale:     Nx = ") + F(s.Ned_x(), "0.00") +
                     QStringLiteral(" kN")}});
    Riga(d, {{B, QStringLiteral(" Momento Flettente:  My = ") + F(s.Med_y(), "0.00") +
                     QStringLiteral(" kN·m")}});
    Riga(d, {{B, QStringLiteral(" Taglio:             Tz = ") + F(s.Taglio_z(), "0.00") +
                     QStringLiteral(" kN")}});
    // Plane Y, with Mz and Ty, appears only when AzioniPianoY holds; plane Z, with Nx, My and Tz,
    // is always written.
    if (AzioniPianoY(s)) {
        armature("Y", s.stringaAs_infY(), s.As_infY(), s.stringaAs_supY(), s.As_supY());
        Riga(d, {{B, QStringLiteral(" Momento Flettente:  Mz = ") + F(s.Med_z(), "0.00") +
                         QStringLiteral(" kN·m")}});
        Riga(d, {{B, QStringLiteral(" Taglio:             Ty = ") + F(s.Taglio_y(), "0.00") +
                         QStringLiteral(" kN")}});
    }
    vuota(d);

    capitolo(d);
    Riga(d, {{H, QStringLiteral(" DATI MATERIALI")}});
    // The labels are padded to one width so the values start in one column.
    const auto materiale = [&](const char* testo, const QString& valore) {
        Riga(d, {{B, QString::fromUtf8(testo) + valore}});
    };
    const QString nmm = QStringLiteral(" N/mm²");
    materiale(" Calcestruzzo Classe                         ", Q(s.ClasseCls()));
    materiale(" Resistenza Car. Cubica                Rck = ", F(s.Rck(), "0") + nmm);
    materiale(" Resistenza Car. Cilindrica            fck = ", F(s.fck(), "0.00") + nmm);
    materiale(" Resistenza di Progetto a Compressione fcd = ", F(s.fcd(), "0.00") + nmm);
    materiale(" Resistenza di Progetto a Trazione     fctd= ", F(s.fctd(), "0.00") + nmm);
    materiale(" Acciaio Classe                              ", Q(s.ClasseAcciaio()));
    materiale(" Resistenza Caratteristica             fyk = ", F(s.fyk(), "0.00") + nmm);
    materiale(" Resistenza Progetto Trazione Acciaio  fyd = ", F(s.fyd(), "0.00") + nmm);
    vuota(d);

    // Bending.
    capitolo(d);
    Riga(d, {{H, TitoloFlessione(s.Ned_x(), s.Med_y(), s.Med_z())}});
    // Plane y is always listed; plane z follows after an empty line only when FlessioneDeviata
    // holds.
    risultatiPiano(d, "y", s.xnY(), s.SigmaInfY(), s.SigmaSupY(), s.Med_y(), s.MrdY());
    if (FlessioneDeviata(s)) {
        vuota(d);
        risultatiPiano(d, "z", s.xnZ(), s.SigmaInfZ(), s.SigmaSupZ(), s.Med_z(), s.MrdZ());
    }
    vuota(d);
    // Written through a lambda, so an exception while making the verdict drops that run only.
    Riga(d, {{B, [&] { return verdettoFlessione(e.Flessione); }}});
    vuota(d);
    // The drawing mark goes after the verdict's empty line and before the shear chapter's mark, so
    // a printed report puts the domains right after the bending results.
    d.Segna(QString::fromLatin1(SegnoDisegniFlessione));

    // Shear: |Ved| against the resistances, as on screen.
    capitolo(d);
    Riga(d, {{H, QStringLiteral(" VERIFICA S.L.U. di TAGLIO")}});
    // When TaglioCls was not run, each of these three lines is left empty, because taglioCls
    // throws inside its lambda.
    Riga(d, {{B, [&] {
                  return QStringLiteral(" Taglio di Calcolo Ved = ") + F(taglioCls(e).Ved, "0.00") +
                         QStringLiteral(" kN");
              }}});
    Riga(d, {{B, [&] {
                  return QStringLiteral(" Resistenza a Taglio CLS. Teso.  ") + taglioCls(e).Riga;
              }}});
    // A passed concrete check picks the minimum-reinforcement wording; a failed one picks the
    // plain wording.
    Riga(d, {{B, [&] {
                  return taglioCls(e).Verifica
                             ? QStringLiteral(
                                   " Si dispone Armatura a Taglio minima prevista dalla normativa:")
                             : QStringLiteral(" Si dispone Armatura a Taglio :");
              }}});
    vuota(d);
    // The stirrup data come straight from the section, so this line is written even when the shear
    // check was not run; R aligns each value in three characters without cutting it.
    Riga(d, {{B, QStringLiteral(" Diametro Staffe: f=") + R(T(s.fStaffe()), 3) +
                     QStringLiteral(" mm. ; Passo: P=") + R(T(s.passoStaffe()), 3) +
                     QStringLiteral(" mm. ; n°Braccia=") +
                     R(QString::number(s.nBracciaStaffe()), 3)}});
    Riga(d, {{B, [&] {
                  return QStringLiteral(" Resistenza a Taglio armature  Vrsd =") +
                         taglio(e).TestoVrsd + QStringLiteral("kN");
              }}});
    Riga(d, {{B, [&] {
                  return QStringLiteral(" Resistenza a Taglio cls       Vrcd =") +
                         taglio(e).TestoVrcd + QStringLiteral("kN");
              }}});
    // Both calls check the same record, so a shear check that was not run leaves this whole line
    // empty.
    Riga(d, {{B, [&] {
                  return QStringLiteral(" ") + taglio(e).Riga +
                         (taglio(e).Verifica ? QStringLiteral(" - VERIFICA")
                                             : QStringLiteral(" - NON VERIFICA"));
              }}});
    vuota(d);

    // Crack width: what the section holds against the typed limit.
    capitolo(d);
    Riga(d, {{H, QStringLiteral(" VERIFICA S.L.E. di Fessurazione")}});
    Riga(d, {{B, QStringLiteral(" ")},
             {B, epsilon},
             {B, QStringLiteral("sm = ") + R(F(s.EPSsm(), "0.000000"), 7)}});
    Riga(d, {{B, QStringLiteral(" ")},
             {B, delta},
             {B, QStringLiteral("sm = ") + R(F(s.DELTAsm(), "0.0000"), 7)}});
    // Wlim is parsed with LeggiR4 for the comparison but printed as typed, right-aligned in four
    // characters.
    const bool fessure = FessureVerificate(s.Wk(), LeggiR4(Wlim));
    // The sign and the closing word follow the verdict alone: a passing check prints "<" and
    // "Verifica", a failing one ">" and "Non Verifica".
    Riga(d, {{B, QStringLiteral(" Wk = ") + R(F(s.Wk(), "0.000"), 6) + QStringLiteral(" mm. ") +
                     (fessure ? QStringLiteral("<  W.lim.=") : QStringLiteral(">  W.lim.=")) +
                     R(Wlim, 4) +
                     (fessure ? QStringLiteral(" mm.   Verifica ")
                              : QStringLiteral(" mm.   Non Verifica "))}});
    vuota(d);

    // Ductility and code minimums: each bound on its own line.
    capitolo(d);
    Riga(d, {{H, QStringLiteral(" VERIFICA DUTTILITA' E MINIMI DA NORMATIVA")}});
    // Thirty-seven spaces put the second bound's sign under the first's: " Percentuale Armatura
    // Tesa = " is 29 characters, so with a value such as 0.00123 the sign of both lines lands in
    // column 39.
    const QString rientro(37, QLatin1Char(' '));
    const QString non = QStringLiteral(" - NON VERIFICA");
    // Each bound builds its own line from the same row: a row that was not computed empties both
    // lines, while a missing Minimo or Massimo empties only its own line.
    Riga(d, {{B, [&] {
                  const RigaNorma& r = calcolata(e.Norma.Percentuale);
                  const QString t =
                      QStringLiteral(" Percentuale Armatura Tesa = ") + F(r.Valore, "0.00000");
                  const QString min = F(valore(r.Minimo), "0.00000");
                  // The sign comes from SottoMinimo, not from comparing the printed numbers, and
                  // only the failing case gets " - NON VERIFICA".
                  return SottoMinimo(r) ? t + QStringLiteral("  <  Pmin= ") + min + non
                                        : t + QStringLiteral("  >  Pmin= ") + min;
              }}});
    Riga(d, {{B, [&] {
                  const RigaNorma& r = calcolata(e.Norma.Percentuale);
                  const QString max = F(valore(r.Massimo), "0.00000");
                  return SopraMassimo(r) ? rientro + QStringLiteral(" >  Pmax= ") + max + non
                                         : rientro + QStringLiteral(" <  Pmax= ") + max;
              }}});
    Riga(d, {{B, [&] {
                  const RigaNorma& r = calcolata(e.Norma.Area);
                  const QString t =
                      QStringLiteral(" Area Armatura Tesa     As = ") + F(r.Valore, "0");
                  const QString min = F(valore(r.Minimo), "0") + QStringLiteral(" mmq");
                  return SottoMinimo(r) ? t + QStringLiteral(" mmq < Asmin= ") + min + non
                                        : t + QStringLiteral(" mmq > Asmin= ") + min;
              }}});
    Riga(d, {{B, [&] {
                  const RigaNorma& r = calcolata(e.Norma.Area);
                  const QString max = F(valore(r.Massimo), "0") + QStringLiteral(" mmq");
                  return SopraMassimo(r) ? rientro + QStringLiteral(" > Asmax= ") + max + non
                                         : rientro + QStringLiteral(" < Asmax= ") + max;
              }}});
    return d;
}

} // namespace calvex::app
