// The input check of the editor: every box in a fixed order, the first fault
// reported with its box focused and its page shown.

#include "editor/frmSezione.h"
#include "shell/CasellaTesto.h"
#include "shell/Numeri.h"

#include <QLabel>
#include <QTabWidget>

namespace calvex::app {

void frmSezione::controlladati(bool& Procedi, QString& msg) {
    Procedi = true;
    // Blank boxes read as 0, and the 0 stays in the box.
    for (auto* mappa : {&Text1, &Text2, &Text3})
        for (auto* box : *mappa)
            if (box->Testo().trimmed().isEmpty())
                box->ScriviBloccato(QStringLiteral("0"));

    const auto guasto = [&](CasellaTesto* box, int pagina, const QString& testo) {
        Procedi = false;
        msg = testo;
        if (pagina >= 0)
            mostraPagina(pagina);
        ModCalvex::SelezionaTesto(box);
    };
    const auto valore = [](CasellaTesto* box) { return LeggiR4(box->Testo()); };
    const auto numero = [](CasellaTesto* box) { return ENumero(box->Testo()); };

    struct Controllo {
        int indice;
        const char* formato;
        const char* positivo; // > 0, or >= 0 when nonNegativo
        bool nonNegativo;
    };
    const auto numeroEPositivo = [&](const Controllo& c) {
        CasellaTesto* box = Text1[c.indice];
        if (!numero(box)) {
            guasto(box, 0, QString::fromUtf8(c.formato));
            return false;
        }
        const float v = valore(box);
        if (c.nonNegativo ? !(v >= 0.0F) : !(v > 0.0F)) {
            guasto(box, 0, QString::fromUtf8(c.positivo));
            return false;
        }
        return true;
    };
    // A bar string whose groups do not all read as a positive whole count and
    // diameter ("3f-16", "0f14", "3f"): the row's label names the layer, with
    // the plane for the side layers as in the messages of their areas.
    const auto stringaFerri = [&](int indice, const char* didascalia) {
        CasellaTesto* box = Text1[indice];
        if (!mod_.GestoreSezioni ||
            mod_.GestoreSezioni->StringaFerriValida(box->Testo().toStdString()))
            return true;
        guasto(box, 0,
               QStringLiteral("Stringa armatura non valida: ") + QString::fromUtf8(didascalia) +
                   QStringLiteral(" (Es. 3f14+2f12)"));
        return false;
    };
    const auto soloNumero = [&](int indice, const char* testo) {
        if (numero(Text1[indice]))
            return true;
        guasto(Text1[indice], 0, QString::fromUtf8(testo));
        return false;
    };

    // Checks 1 to 8: the dimensions.
    if (!numeroEPositivo({1, "Inserire Base Sezione con Formato numerico corretto.",
                          "Inserire Base Sezione > 0.", false}) ||
        !numeroEPositivo({2, "Inserire Altezza Sezione con Formato numerico corretto.",
                          "Inserire Altezza Sezione > 0.", false}))
        return;
    if (FinestraT() &&
        (!numeroEPositivo({24, "Inserire Base Inferiore Sezione con Formato numerico corretto.",
                           "Inserire Base Inferiore Sezione > 0.", false}) ||
         !numeroEPositivo({25, "Inserire Spessore Ala Sezione con Formato numerico corretto.",
                           "Inserire Spessore Ala Sezione > 0.", false})))
        return;
    // Checks 9 to 16: bar areas, each followed by its bar string, and cover.
    if (!numeroEPositivo({9, "Inserire Area Armatura superiore con Formato numerico corretto.",
                          "Inserire Area Armatura superiore >= 0.", true}) ||
        !stringaFerri(8, "A's") ||
        !numeroEPositivo({11, "Inserire Area Armatura inferiore con Formato numerico corretto.",
                          "Inserire Area Armatura inferiore >= 0.", true}) ||
        !stringaFerri(10, "As") ||
        !numeroEPositivo({12, "Inserire Copriferro con Formato numerico corretto.",
                          "Inserire Copriferro > 0.", false}))
        return;
    const float c = valore(Text1[12]);
    if (!(c < valore(Text1[1]))) {
        guasto(Text1[12], 0,
               QStringLiteral("La Base della Sezione deve essere Maggiore del Copriferro."));
        return;
    }
    if (!(c < valore(Text1[2]))) {
        guasto(Text1[12], 0,
               QStringLiteral("Credi Possibile che il Copriferro sia Maggiore dell'Altezza della "
                              "Sezione????"));
        return;
    }
    // Checks 17 to 28: actions, side bars, kind.
    if (!soloNumero(13, "Inserire Sforzo Assiale Nx con Formato numerico corretto.") ||
        !soloNumero(14, "Inserire Momento Flettente My con Formato numerico corretto."))
        return;
    if (valore(Text1[14]) > 0.0F && valore(Text1[11]) == 0.0F) {
        guasto(Text1[11], 0, QStringLiteral("Inserire Area Armatura inferiore."));
        return;
    }
    if (!soloNumero(15, "Inserire Taglio Tz con Formato numerico corretto.") ||
        !soloNumero(16, "Inserire Momento Flettente Mz con Formato numerico corretto."))
        return;
    if (valore(Text1[16]) > 0.0F && valore(Text1[21]) == 0.0F) {
        guasto(Text1[21], 0, QStringLiteral("Inserire Area Armatura inferiore (Piano y)."));
        return;
    }
    if (!soloNumero(17, "Inserire Taglio Ty con Formato numerico corretto.") ||
        !numeroEPositivo(
            {19, "Inserire Area Armatura superiore (Piano y) con Formato numerico corretto.",
             "Inserire Area Armatura superiore (Piano y) >= 0.", true}) ||
        !stringaFerri(18, "A's (Piano y)") ||
        !numeroEPositivo(
            {21, "Inserire Area Armatura inferiore (Piano y) con Formato numerico corretto.",
             "Inserire Area Armatura inferiore (Piano y) >= 0.", true}) ||
        !stringaFerri(20, "As (Piano y)"))
        return;
    const QString tipo = Text1[22]->Testo().trimmed();
    if (tipo != QLatin1String("Trave") && tipo != QLatin1String("Pilastro")) {
        guasto(Text1[22], 0, QStringLiteral("Specificare Tipo Sezione: 'Trave' o 'Pilastro'"));
        return;
    }
    // Checks 29 and 30: materials, quoting the caption of the faulty row.
    const auto materiali = [&](const QMap<int, CasellaTesto*>& caselle,
                               const QMap<int, QLabel*>& didascalie, int ultima) {
        for (int i = 1; i <= ultima; ++i)
            if (!numero(caselle[i])) {
                guasto(caselle[i], 1,
                       QStringLiteral("Inserire ") + didascalie[i]->text() +
                           QStringLiteral(" con Formato numerico corretto."));
                return false;
            }
        return true;
    };
    if (!materiali(Text2, Label2, 13) || !materiali(Text3, Label3, 6))
        return;
    // Checks 31 to 33: stirrups, with their own box; the page is not switched.
    const char* staffe[] = {nullptr, "Inserire Diametro Staffe con formato numerico corretto",
                            "Inserire N°Braccia Staffe con formato numerico corretto",
                            "Inserire Passo Staffe con formato numerico corretto"};
    for (int i = 1; i <= 3; ++i)
        if (!numero(Text9[i])) {
            mod_.servizi().Beep();
            mod_.servizi().Messaggio(QString::fromUtf8(staffe[i]), IconaMessaggio::Critica,
                                     PulsantiMessaggio::Ok, QStringLiteral("Controllo Dati"));
            ModCalvex::SelezionaTesto(Text9[i]);
            Procedi = false;
            return;
        }
    // Checks 34 and 35: crack-width parameters, box by box.
    for (int k = 1; k <= 6; ++k) {
        if (!numero(txtSLE[k])) {
            guasto(txtSLE[k], 4,
                   QStringLiteral("Inserire ") + lblSLE[k]->text() +
                       QStringLiteral("\ncon Formato numerico corretto."));
            return;
        }
        if (!(valore(txtSLE[k]) > 0.0F)) {
            guasto(txtSLE[k], 4,
                   QStringLiteral("Inserire ") + lblSLE[k]->text() +
                       QStringLiteral("\nmaggiore di Zero."));
            return;
        }
    }
}

} // namespace calvex::app
