#include "checks/ProgettoArmature.h"

#include "checks/EsitoFlessione.h"
#include "checks/EsitoTaglio.h"
#include "shell/Numeri.h"

#include <cmath>
#include <exception>
#include <memory>
#include <string>

namespace calvex::app {

AvanzamentoProgetto::~AvanzamentoProgetto() = default;

QString TestoSimbolo(const QString& testo) {
    QString t = testo;
    t.replace(QLatin1Char('f'), QChar(u'\u03C6'));
    return t;
}

namespace {

QString F0(double x) {
    return Formato(x, QStringLiteral("0"));
}

// A log line of a resistance against its action: "Mrd,y = 120 > Med,y = 80
// - VERIFICA", or with "<" and " - NON VERIFICA".
QString rigaConfronto(const QString& resistenza, double R, const QString& azione, double E,
                      bool verifica) {
    return resistenza + QStringLiteral(" = ") + F0(R) +
           (verifica ? QStringLiteral(" > ") : QStringLiteral(" < ")) + azione +
           QStringLiteral(" = ") + F0(E) +
           (verifica ? QStringLiteral(" - VERIFICA") : QStringLiteral(" - NON VERIFICA"));
}

// Ends the run from anywhere inside it.
struct FineCorsa {
    FineProgetto come;
    QString messaggio;
};

class Corsa {
public:
    Corsa(clsGenCalvex& g, int16_t numero, const ImpostazioniProgetto& imp, AvanzamentoProgetto& av)
        : g_(g), numero_(numero), imp_(imp), av_(av) {}

    EsitoProgetto Esegui();

private:
    void flessione();
    void taglio();
    bool duttilita();

    void registra(const QString& riga) {
        av_.Registra(riga + QLatin1Char('\n'), StileRegistro::Arial);
    }
    [[noreturn]] void fallisci(const QString& messaggio) {
        registra(messaggio);
        throw FineCorsa{FineProgetto::Fallito, messaggio};
    }
    void seSospeso() {
        if (av_.Sospeso())
            throw FineCorsa{FineProgetto::Sospeso, {}};
    }
    // Lets pending events run, then ends the run if the user stopped it.
    void controllaArresto() {
        av_.ElaboraEventi();
        seSospeso();
    }
    double ora();
    void attendiScadenza();

    // The manager's steps on a layer and the domain of a plane; a failure
    // ends the run with the library's message.
    void passoFerri(void (clsGenCalvex::*passo)(int16_t, bool&, std::string&),
                    PosizioneFerri strato);
    void dominio(const char* piano);
    // The bending check's own rule on one plane: |Mrd| covers |Med|, and Ned
    // lies inside the domain.
    bool coperto(float Med, float Mrd) const {
        return GiudicaFlessione(s_->Ned_x(), Med, Mrd, 0.0F, 0.0F, false).Verifica;
    }

    void UguagliaArmature();
    void UguagliaArmatureY();
    void uguaglia(bool pianoY, const QString& prima, const QString& dopo);
    void MostraStaffe();

    clsGenCalvex& g_;
    int16_t numero_;
    ImpostazioniProgetto imp_;
    AvanzamentoProgetto& av_;
    std::shared_ptr<clsSezBase> s_;

    double scadenza_ = 0.0;
    // The clock read last and the days added to it: a run that passes
    // midnight keeps counting forward instead of waiting for a day.
    double ultimaLettura_ = 0.0;
    double giorni_ = 0.0;
};

double Corsa::ora() {
    const double t = av_.Orologio();
    if (t < ultimaLettura_)
        giorni_ += 86400.0;
    ultimaLettura_ = t;
    return t + giorni_;
}

// The stages are paced so that each stage line stays visible for a moment.
void Corsa::attendiScadenza() {
    while (ora() < scadenza_)
        controllaArresto();
    scadenza_ = ora() + 0.3;
}

void Corsa::passoFerri(void (clsGenCalvex::*passo)(int16_t, bool&, std::string&),
                       PosizioneFerri strato) {
    bool Procedi = true;
    std::string msg;
    // Another window may have made another section current meanwhile.
    g_.setSezioneCorrente(numero_);
    (g_.*passo)(static_cast<int16_t>(strato), Procedi, msg);
    if (!Procedi)
        fallisci(QString::fromStdString(msg));
}

void Corsa::dominio(const char* piano) {
    bool Procedi = true;
    std::string msg;
    CalcolaDominioSezione(*s_, piano, Procedi, msg);
    if (!Procedi)
        fallisci(QString::fromStdString(msg));
}

// Top layer equal to the bottom one.
void Corsa::UguagliaArmature() {
    uguaglia(false, QStringLiteral("Armatura Inferiore=Superiore As = "), QStringLiteral(" mmq "));
}

// Left layer equal to the right one.
void Corsa::UguagliaArmatureY() {
    uguaglia(true, QStringLiteral("Armatura Dir. Y Inferiore=Superiore As = "),
             QStringLiteral(" mmq \n"));
}

// The compressed-side layer of a plane made equal to the tensioned one, in
// the section and the fields, and logged: the area, then the bar string in
// the Symbol font.
void Corsa::uguaglia(bool pianoY, const QString& prima, const QString& dopo) {
    const float A = pianoY ? s_->As_infY() : s_->As_inf();
    const std::string b = pianoY ? s_->stringaAs_infY() : s_->stringaAs_inf();
    if (pianoY) {
        s_->setstringaAs_supY(b);
        s_->setAs_supY(A);
    } else {
        s_->setstringaAs_sup(b);
        s_->setAs_sup(A);
    }
    const QString barre = QString::fromStdString(b);
    av_.MostraFerri(pianoY ? PosizioneFerri::As_supY : PosizioneFerri::As_sup, barre, A);
    av_.MostraFerri(pianoY ? PosizioneFerri::As_infY : PosizioneFerri::As_inf, barre, A);
    av_.Registra(prima + F0(A) + dopo, StileRegistro::Arial);
    av_.Registra(QStringLiteral("( ") + barre.trimmed() + QStringLiteral(" )\n"),
                 StileRegistro::Simbolo);
}

void Corsa::MostraStaffe() {
    av_.MostraStaffe(s_->fStaffe(), s_->passoStaffe());
    const float Aw = s_->Astaffe_ml();
    registra(QStringLiteral("Staffe As = ") + F0(Aw) + QStringLiteral(" mmq ( p= ") +
             F0(s_->passoStaffe()) + QStringLiteral(" )"));
}

EsitoProgetto Corsa::Esegui() {
    EsitoProgetto esito;
    scadenza_ = ora() + 0.1;
    av_.Inizio();
    try {
        if (!g_.Sezioni())
            throw ErroreCalcolo(CodiceErrore::OggettoNonImpostato);
        s_ = g_.Sezioni()->Item(numero_);
        flessione();
        taglio();
        esito.Verifica = duttilita();
        // The last wait: the run is over, so it ends at its first look.
        if (ora() < scadenza_)
            av_.ElaboraEventi();
    } catch (const FineCorsa& fine) {
        esito.Fine = fine.come;
        esito.Messaggio = fine.messaggio;
    } catch (const std::exception& errore) {
        // A library member without its own failure report (a shear
        // resistance, a code rule) failed.
        esito.Fine = FineProgetto::Fallito;
        esito.Messaggio = QString::fromUtf8(errore.what());
        registra(esito.Messaggio);
    }
    av_.Fine();
    return esito;
}

void Corsa::flessione() {
    registra(QStringLiteral("Impostazione Ferri Minimi da Normativa As"));
    passoFerri(&clsGenCalvex::ImpostaFerriNorm, PosizioneFerri::As_inf);
    UguagliaArmature();
    av_.MostraPannello();
    av_.ElaboraEventi();
    registra(QStringLiteral("Avvio Verifica Sforzo Normale e Flessione: Calcolo Dominio N,M"));
    av_.Fase(FaseProgetto::Flessione,
             QStringLiteral("Verifica Dominio di Rottura N,M . . . . . . . . . . . . in corso"));
    av_.Fase(FaseProgetto::Taglio, QStringLiteral("Verifica a Taglio"));
    av_.Fase(FaseProgetto::Normativa, QStringLiteral("Verifica Normativa e Duttilità"));
    dominio("Y");

    seSospeso();
    controllaArresto();

    // Magnitudes, as the bending check compares them: the top layer is a
    // copy of the bottom one, so the bars cover a moment of either sign.
    const auto rigaY = [&](bool verifica) {
        registra(rigaConfronto(QStringLiteral("Mrd,y"), std::fabs(s_->MrdY()),
                               QStringLiteral("Med,y"), std::fabs(s_->Med_y()), verifica));
    };
    while (!coperto(s_->Med_y(), s_->MrdY())) {
        controllaArresto();
        rigaY(false);
        passoFerri(&clsGenCalvex::aumentaFerri, PosizioneFerri::As_inf);
        UguagliaArmature();
        dominio("Y");
    }
    rigaY(true);
    seSospeso();

    if (!FlessioneDeviata(*s_))
        return;
    const auto rigaZ = [&](bool verifica) {
        registra(rigaConfronto(QStringLiteral("Mrd,z"), std::fabs(s_->MrdZ()),
                               QStringLiteral("Med,z"), std::fabs(s_->Med_z()), verifica));
    };
    registra(QStringLiteral("Impostazione Ferri Minimi da Normativa AsY"));
    passoFerri(&clsGenCalvex::ImpostaFerriNorm, PosizioneFerri::As_infY);
    UguagliaArmatureY();
    dominio("Z");
    while (!coperto(s_->Med_z(), s_->MrdZ())) {
        controllaArresto();
        rigaZ(false);
        passoFerri(&clsGenCalvex::aumentaFerri, PosizioneFerri::As_infY);
        UguagliaArmatureY();
        dominio("Z");
    }
    rigaZ(true);
}

void Corsa::taglio() {
    controllaArresto();
    attendiScadenza();
    av_.Fase(FaseProgetto::Flessione,
             QStringLiteral("Verifica Dominio di Rottura N,M . . . . . . . . . . . . Completa"));
    av_.Fase(FaseProgetto::Taglio,
             QStringLiteral(
                 "Verifica a Taglio . . . . . . . . . . . . . . . . . . . . . . . . in corso"));
    registra(QStringLiteral("Impostazione Staffe da Normativa"));
    g_.setSezioneCorrente(numero_);
    g_.ImpostaStaffeNorm();
    MostraStaffe();
    controllaArresto();

    float passo = s_->passoStaffe();
    float diametro = s_->fStaffe();
    // The shear check's own record and rule: min(Vrcd, Vrsd) against |Ved|.
    const auto calcola = [&] {
        EsitoTaglio t = CalcolaTaglio(*s_);
        if (!t.Eseguita)
            fallisci(t.Errore);
        return t;
    };
    const auto riga = [&](const EsitoTaglio& t) {
        registra(rigaConfronto(QStringLiteral("Vrd"), t.Vrd, QStringLiteral("Ved"), t.VedModulo,
                               t.Verifica));
    };
    EsitoTaglio t = calcola();
    while (!t.Verifica) {
        riga(t);
        controllaArresto();
        // Closer stirrups first, 1 mm at a time, then thicker ones.
        if (passo > imp_.PassoMinimo && passo > s_->passoStaffeMinNorm() && passo - 1.0F != passo) {
            passo -= 1.0F;
        } else if (diametro >= imp_.DiametroMassimo) {
            av_.Avviso(QString::fromUtf8(TestoTaglioEccessivo));
            throw FineCorsa{FineProgetto::TaglioEccessivo, QString::fromUtf8(TestoTaglioEccessivo)};
        } else {
            diametro += 2.0F;
        }
        s_->setpassoStaffe(passo);
        s_->setfStaffe(diametro);
        // The stirrup boxes follow, so that a later check reads these.
        av_.MostraStaffe(s_->fStaffe(), s_->passoStaffe());
        t = calcola();
    }
    riga(t);
}

bool Corsa::duttilita() {
    attendiScadenza();
    av_.Fase(FaseProgetto::Taglio,
             QStringLiteral(
                 "Verifica a Taglio . . . . . . . . . . . . . . . . . . . . . . . .Completa"));
    av_.Fase(
        FaseProgetto::Normativa,
        QStringLiteral("Verifica Normativa e Duttilità . . . . . . . . . . . . . . .in corso"));
    while (s_->percAs() < s_->percMinAs()) {
        registra(QStringLiteral("Percentuale Armatura Tesa = ") +
                 Formato(s_->percAs(), QStringLiteral("0.00000")) +
                 QStringLiteral(" < Perc,min = ") +
                 Formato(s_->percMinAs(), QStringLiteral("0.0000")));
        passoFerri(&clsGenCalvex::aumentaFerri, PosizioneFerri::As_inf);
        UguagliaArmature();
    }
    const EsitoNorma norma = CalcolaRequisitiNorma(*s_);
    av_.MostraRequisitiNorma(norma);
    av_.Fase(FaseProgetto::Normativa,
             QStringLiteral("Verifica Normativa e Duttilità . . . . . . . . . . . . . . Completa"));
    registra(norma.Verifica ? QStringLiteral("Duttilità e Minimi da Normativa - VERIFICA")
                            : QStringLiteral("Duttilità e/o Minimi da Normativa - NON VERIFICA"));
    return norma.Verifica;
}

} // namespace

EsitoProgetto ProgettaArmature(clsGenCalvex& g, int16_t numero, const ImpostazioniProgetto& imp,
                               AvanzamentoProgetto& av) {
    return Corsa(g, numero, imp, av).Esegui();
}

} // namespace calvex::app
