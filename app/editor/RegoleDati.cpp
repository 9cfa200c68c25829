/*
 * Judges a section's input as a table of ordered rules, each naming a control, a page, a message
 * and a predicate. ControllaDati returns the first rule that fails. The table is built once by
 * costruisci and kept in a function-local static. A Lettura hands every predicate the texts and
 * the section manager, so each control can be read as raw text, as a number test, as a float or as
 * a bar string. Texts come through TestiDati: either a window's boxes or, through TestiSezione, a
 * section plus the window's limit crack width. Because the order is fixed, each box's format rule
 * is reported before its range rules, and range rules across boxes run only once the boxes before
 * them passed.
 */
#include "editor/RegoleDati.h"

#include "shell/Numeri.h"

#include <functional>
#include <string_view>
#include <vector>

namespace calvex::app {

TestiDati::~TestiDati() = default;

namespace {

// Captions of the material and crack-width rows, dots and blanks included.
const char* const didascalieCls[] = {
    "",
    "Resistenza Caratteristica Cubica . . . . . . . . . . . . . . . . . . . ",
    "Resistenza Caratteristica Cilindrica . . . . . . . . . . . . . . . . . . ",
    "Coefficiente di sicurezza parziale per il calcestruzzo . . . . .",
    "Coefficiente che tiene conto degli effetti di lungo termine .",
    "Valore medio della resistenza a compressione cilindrica . .",
    "Valore medio della resistenza a trazione assiale del cls . .",
    "Valore caratt. resistenza a trazione assiale (frattile 5%) . . .",
    "Valore caratt. resistenza a trazione assiale (frattile 95%) . .",
    "Modulo di elasticità secante del calcestruzzo . . . . . . . . . .",
    "Deformazione Limite comportamento Elasto-Plastico . . . .",
    "Deformazione Ultima per il calcestruzzo . . . . . . . . . . . . . .",
    "Resistenza di progetto a compressione del cls .",
    "Resistenza di progetto a trazione del cls . . . . . ",
};
// Slot 0 is empty so that the captions line up with the 1-based row numbers used by the loops and
// by DidascaliaAcciaio.
const char* const didascalieAcciaio[] = {
    "",
    "Resistenza a snervamento dell'Acciaio . . . . . . . . . . . . . . .",
    "Coefficiente di sicurezza parziale per l'acciaio . . . . . . . . . .",
    "Modulo di Elasticità secante dell'Acciaio . . . . . . . . . . . . . .",
    "Deformazione a snervamento dell'acciaio . . . . . . . . . . . . .",
    "Deformazione Ultima nell'Acciaio . . . . . . . . . . . . . . . . . . . .",
    "Resistenza di progetto a trazione dell'acciaio . . ",
};
// Slot 7 is empty, so DidascaliaFessure(7) returns an empty caption; slot 8 is the environment
// row.
const char* const didascalieFessure[] = {
    "",
    "Fattore dipendente dalla durata del carico. . . . . . . . . . .  kt =",
    "Coefficiente relativo al tipo di barre d'acciaio. . . . . . . . .  k1 =",
    "Coefficiente per sollecitazione di Flessione . . . . . . . . . .  k2 =",
    "Coefficiente . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . k3 =",
    "Coefficiente . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . . k4 =",
    "W.lim. = mm.",
    "",
    "Condizioni Ambientali . . . . . . . . . . . . . . . . . . . . ",
};

// What one rule reads of the texts.
class Lettura {
public:
    // Holds references only, so both the texts and the manager must outlive it; ControllaDati
    // keeps its Lettura local to the call.
    Lettura(const TestiDati& t, const clsGenCalvex& g) : testi_(t), gestore_(g) {}
    QString testo(const Controllo& c) const { return testi_.Testo(c); }
    bool numero(const Controllo& c) const { return ENumero(testo(c)); }
    float valore(const Controllo& c) const { return LeggiR4(testo(c)); }
    // The manager takes the text as a std::string, so the QString is converted on each call.
    bool stringaFerri(const Controllo& c) const {
        return gestore_.StringaFerriValida(testo(c).toStdString());
    }

private:
    const TestiDati& testi_;
    const clsGenCalvex& gestore_;
};

// valida returns true when the box passes. soloT rules are skipped unless the section is a T.
// riquadroProprio asks for the separate stirrup message box.
struct Regola {
    Controllo casella;
    int pagina;
    QString messaggio;
    std::function<bool(const Lettura&)> valida;
    bool soloT = false;
    bool riquadroProprio = false;
};

Controllo t1(int i) {
    return {"Text1", i};
}

// Rules run in the order they are appended here, so moving a push_back changes which fault is
// reported first.
std::vector<Regola> costruisci() {
    std::vector<Regola> r;
    // These helpers append to r by reference. Each predicate captures its control by value, so it
    // remains valid after costruisci returns.
    const auto numero = [&](Controllo c, int pagina, const QString& messaggio, bool soloT = false) {
        r.push_back({c, pagina, messaggio, [c](const Lettura& l) { return l.numero(c); }, soloT});
    };
    const auto positivo = [&](Controllo c, const QString& messaggio, bool soloT = false) {
        // Strictly greater than zero, so a text reading 0 fails. A blank box also fails, since it
        // reads as "0".
        r.push_back({c, 0, messaggio, [c](const Lettura& l) { return l.valore(c) > 0.0F; }, soloT});
    };
    const auto nonNegativo = [&](Controllo c, const QString& messaggio) {
        r.push_back({c, 0, messaggio, [c](const Lettura& l) { return l.valore(c) >= 0.0F; }});
    };
    // A bar string whose groups do not all read as a positive whole count and
    // diameter ("3f-16", "0f14", "3f"); the label names the layer, with the
    // plane for the side layers as the messages of their areas do.
    const auto stringaFerri = [&](int i, const char* didascalia) {
        r.push_back({t1(i), 0,
                     QStringLiteral("Stringa armatura non valida: ") +
                         QString::fromUtf8(didascalia) + QStringLiteral(" (Es. 3f14+2f12)"),
                     [c = t1(i)](const Lettura& l) { return l.stringaFerri(c); }});
    };
    // Passes unless the moment is positive and the area is exactly zero. For example, My 10 with
    // area 0 fails, while My -10 or My 0 with area 0 both pass.
    const auto areaSeMomento = [&](int momento, int area, const char* messaggio) {
        r.push_back({t1(area), 0, QString::fromUtf8(messaggio), [=](const Lettura& l) {
                         return !(l.valore(t1(momento)) > 0.0F) || l.valore(t1(area)) != 0.0F;
                     }});
    };

    // The dimensions.
    numero(t1(1), 0, QStringLiteral("Inserire Base Sezione con Formato numerico corretto."));
    positivo(t1(1), QStringLiteral("Inserire Base Sezione > 0."));
    numero(t1(2), 0, QStringLiteral("Inserire Altezza Sezione con Formato numerico corretto."));
    positivo(t1(2), QStringLiteral("Inserire Altezza Sezione > 0."));
    // Both T-only dimensions pass true for soloT, so ControllaDati skips them for rectangular
    // sections.
    numero(t1(24), 0,
           QStringLiteral("Inserire Base Inferiore Sezione con Formato numerico corretto."), true);
    positivo(t1(24), QStringLiteral("Inserire Base Inferiore Sezione > 0."), true);
    numero(t1(25), 0,
           QStringLiteral("Inserire Spessore Ala Sezione con Formato numerico corretto."), true);
    positivo(t1(25), QStringLiteral("Inserire Spessore Ala Sezione > 0."), true);
    // A T section is a flange on a narrower web: a flange thicker than the
    // section or a web wider than the flange is no such shape, and its domain
    // would be computed on concrete that is not there.
    r.push_back({t1(25), 0,
                 QStringLiteral("Lo Spessore Ala non può superare l'Altezza della Sezione."),
                 [](const Lettura& l) { return l.valore(t1(25)) <= l.valore(t1(2)); }, true});
    // For example, a base of 400 with a lower base of 250 passes, while a lower base of 500 fails.
    r.push_back({t1(24), 0,
                 QStringLiteral("La Base Inferiore non può superare la Base della Sezione."),
                 [](const Lettura& l) { return l.valore(t1(24)) <= l.valore(t1(1)); }, true});
    // Bar areas, each followed by its bar string, and the cover.
    numero(t1(9), 0,
           QStringLiteral("Inserire Area Armatura superiore con Formato numerico corretto."));
    // Areas may be zero but not negative; a zero area is caught only by the moment rules further
    // down.
    nonNegativo(t1(9), QStringLiteral("Inserire Area Armatura superiore >= 0."));
    stringaFerri(8, "A's");
    numero(t1(11), 0,
           QStringLiteral("Inserire Area Armatura inferiore con Formato numerico corretto."));
    nonNegativo(t1(11), QStringLiteral("Inserire Area Armatura inferiore >= 0."));
    stringaFerri(10, "As");
    numero(t1(12), 0, QStringLiteral("Inserire Copriferro con Formato numerico corretto."));
    positivo(t1(12), QStringLiteral("Inserire Copriferro > 0."));
    // The cover rules tighten step by step. For example, base 300, height 500 and cover 160 pass
    // the first two rules but fail the doubled one, since 320 is not below 300.
    r.push_back({t1(12), 0,
                 QStringLiteral("La Base della Sezione deve essere Maggiore del Copriferro."),
                 [](const Lettura& l) { return l.valore(t1(12)) < l.valore(t1(1)); }});
    r.push_back({t1(12), 0,
                 QStringLiteral("Credi Possibile che il Copriferro sia Maggiore dell'Altezza "
                                "della Sezione????"),
                 [](const Lettura& l) { return l.valore(t1(12)) < l.valore(t1(2)); }});
    // The layers of a plane lie a cover inside each edge: with a cover of
    // half the side or more they would cross.
    r.push_back(
        {t1(12), 0,
         QStringLiteral("La Base della Sezione deve essere Maggiore del doppio del Copriferro."),
         [](const Lettura& l) { return 2.0F * l.valore(t1(12)) < l.valore(t1(1)); }});
    r.push_back(
        {t1(12), 0,
         QStringLiteral("L'Altezza della Sezione deve essere Maggiore del doppio del Copriferro."),
         [](const Lettura& l) { return 2.0F * l.valore(t1(12)) < l.valore(t1(2)); }});
    // Actions, side bars, kind.
    numero(t1(13), 0, QStringLiteral("Inserire Sforzo Assiale Nx con Formato numerico corretto."));
    numero(t1(14), 0,
           QStringLiteral("Inserire Momento Flettente My con Formato numerico corretto."));
    areaSeMomento(14, 11, "Inserire Area Armatura inferiore.");
    numero(t1(15), 0, QStringLiteral("Inserire Taglio Tz con Formato numerico corretto."));
    numero(t1(16), 0,
           QStringLiteral("Inserire Momento Flettente Mz con Formato numerico corretto."));
    // Box 21 is tested here, before its own format and sign rules further down the table.
    areaSeMomento(16, 21, "Inserire Area Armatura inferiore (Piano y).");
    numero(t1(17), 0, QStringLiteral("Inserire Taglio Ty con Formato numerico corretto."));
    numero(t1(19), 0,
           QStringLiteral(
               "Inserire Area Armatura superiore (Piano y) con Formato numerico corretto."));
    nonNegativo(t1(19), QStringLiteral("Inserire Area Armatura superiore (Piano y) >= 0."));
    stringaFerri(18, "A's (Piano y)");
    numero(t1(21), 0,
           QStringLiteral(
               "Inserire Area Armatura inferiore (Piano y) con Formato numerico corretto."));
    nonNegativo(t1(21), QStringLiteral("Inserire Area Armatura inferiore (Piano y) >= 0."));
    stringaFerri(20, "As (Piano y)");
    // Whitespace is trimmed and the comparison is case-sensitive: " Trave " passes, while "trave"
    // fails.
    r.push_back({t1(22), 0, QStringLiteral("Specificare Tipo Sezione: 'Trave' o 'Pilastro'"),
                 [](const Lettura& l) {
                     const QString tipo = l.testo(t1(22)).trimmed();
                     return tipo == QLatin1String("Trave") || tipo == QLatin1String("Pilastro");
                 }});
    // Materials, quoting the caption of the faulty row.
    for (int i = 1; i <= 13; ++i)
        numero({"Text2", i}, 1,
               QStringLiteral("Inserire ") + DidascaliaCls(i) +
                   QStringLiteral(" con Formato numerico corretto."));
    // Steel rows Text3 1 to 6 send the user to page 1, the same page as the concrete rows.
    for (int j = 1; j <= 6; ++j)
        numero({"Text3", j}, 1,
               QStringLiteral("Inserire ") + DidascaliaAcciaio(j) +
                   QStringLiteral(" con Formato numerico corretto."));
    // Stirrups, with their own box; the page is not switched.
    const char* staffe[] = {"Inserire Diametro Staffe con formato numerico corretto",
                            "Inserire N°Braccia Staffe con formato numerico corretto",
                            "Inserire Passo Staffe con formato numerico corretto"};
    for (int i = 1; i <= 3; ++i) {
        // The -1 page leaves the visible page unchanged. r.back() is the rule numero has just
        // appended, so the flag marks exactly that rule.
        numero({"Text9", i}, -1, QString::fromUtf8(staffe[i - 1]));
        r.back().riquadroProprio = true;
    }
    // Crack-width parameters, box by box: a number, then greater than zero.
    for (int k = 1; k <= 6; ++k) {
        const Controllo c{"txtSLE", k};
        // Each box gets a format rule and then a positivity rule, both on page 4. The captions'
        // messages continue on a new line.
        numero(c, 4,
               QStringLiteral("Inserire ") + DidascaliaFessure(k) +
                   QStringLiteral("\ncon Formato numerico corretto."));
        r.push_back({c, 4,
                     QStringLiteral("Inserire ") + DidascaliaFessure(k) +
                         QStringLiteral("\nmaggiore di Zero."),
                     [c](const Lettura& l) { return l.valore(c) > 0.0F; }});
    }
    return r;
}

const std::vector<Regola>& regole() {
    // Built once on the first call; initialising a function-local static is thread-safe in C++11
    // and later.
    static const std::vector<Regola> tabella = costruisci();
    return tabella;
}

} // namespace

QString DidascaliaCls(int i) {
    // Indices outside 1 to 13, including 0, give an empty QString instead of reading past the
    // table.
    return i >= 1 && i <= 13 ? QString::fromUtf8(didascalieCls[i]) : QString();
}

QString DidascaliaAcciaio(int j) {
    return j >= 1 && j <= 6 ? QString::fromUtf8(didascalieAcciaio[j]) : QString();
}

QString DidascaliaFessure(int k) {
    return k >= 1 && k <= 8 ? QString::fromUtf8(didascalieFessure[k]) : QString();
}

std::optional<GuastoDati> ControllaDati(const TestiDati& testi, bool sezioneT,
                                        const clsGenCalvex& gestore) {
    const Lettura lettura(testi, gestore);
    for (const Regola& regola : regole()) {
        // When sezioneT is false, the T-only rules are skipped without being evaluated.
        if (regola.soloT && !sezioneT)
            continue;
        if (!regola.valida(lettura))
            return GuastoDati{regola.casella, regola.pagina, regola.messaggio,
                              regola.riquadroProprio};
    }
    return std::nullopt;
}

QString TestiSezione::Testo(const Controllo& controllo) const {
    QString testo;
    // Box 6 of txtSLE is not a section field, so its text comes from the window's limit crack
    // width.
    if (std::string_view(controllo.nome) == "txtSLE" && controllo.indice == 6)
        testo = Wlim_;
    else if (const CampoSezione* campo = CampoDi(controllo.nome, controllo.indice))
        testo = TestoMostrato(*campo, s_);
    // A control that CampoDi does not find, and any whitespace-only text, read as "0". Non-blank
    // text is returned untrimmed.
    return testo.trimmed().isEmpty() ? QStringLiteral("0") : testo;
}

} // namespace calvex::app
