#include "cli/EseguiVerifica.h"

#include "cli/BarraAvanzamento.h"
#include "cli/LettoreCsv.h"
#include "cli/Squadra.h"
#include "cli/UsciteVerifica.h"
#include "cli/VerificaSezione.h"
#include "project/FileProgetto.h"
#include "shell/SezioneEsempio.h"

#include <QDir>
#include <QFile>
#include <QFileDevice>
#include <QFileInfo>

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <thread>
#include <variant>
#include <vector>

namespace calvex::app {

namespace {

// One section as the source gives it, before it is made.
struct Voce {
    RigaCsv riga; // the CSV's row; for a project only Numero
    const clsSezBase* origine = nullptr;
    int32_t tipo = 0;
    QString Wlim;
};

// Where the sections come from.
class Sorgente {
public:
    virtual ~Sorgente() = default;
    // Appends up to n sections; false on a fault (in errore).
    virtual bool Leggi(std::size_t n, std::vector<Voce>& voci,
                       std::optional<ErroreIngresso>& errore) = 0;
    // Makes a section, on any thread.
    virtual LetturaSezione Sezione(const Voce& v) const = 0;
};

class SorgenteCsv : public Sorgente {
public:
    std::optional<ErroreIngresso> Apri(const QString& percorso) {
        auto file = std::make_unique<QFile>(percorso);
        if (!file->open(QIODevice::ReadOnly))
            return ErroreIngresso{
                0, {}, QStringLiteral("il file non si legge (%1).").arg(file->errorString())};
        return lettore_.Apri(std::move(file));
    }
    bool Leggi(std::size_t n, std::vector<Voce>& voci,
               std::optional<ErroreIngresso>& errore) override {
        RigaCsv r;
        while (voci.size() < n && lettore_.Prossima(r, errore))
            voci.push_back({std::move(r), nullptr, 0, {}});
        return !errore;
    }
    LetturaSezione Sezione(const Voce& v) const override {
        return LeggiSezioneCsv(lettore_.Intestazione(), v.riga);
    }

private:
    LettoreCsv lettore_;
};

// The registered sections of a project; the ones never registered (an
// editor's untouched example) are not verified.
class SorgenteProgetto : public Sorgente {
public:
    explicit SorgenteProgetto(Progetto p)
        : p_(std::move(p)), maiRegistrate_(SezioniMaiRegistrate(p_)) {}
    int Registrate() const {
        return static_cast<int>(
            std::count(maiRegistrate_.begin() + 1, maiRegistrate_.end(), false));
    }
    bool Leggi(std::size_t n, std::vector<Voce>& voci, std::optional<ErroreIngresso>&) override {
        for (; voci.size() < n && prossima_ <= p_.Conta(); ++prossima_) {
            if (maiRegistrate_[static_cast<std::size_t>(prossima_)])
                continue;
            Voce v;
            v.riga.Numero = prossima_;
            v.origine = p_.Sezioni->Item(prossima_).get();
            v.tipo = dynamic_cast<const clsSezT*>(v.origine) ? SezioneT : SezioneRettangolare;
            v.Wlim = p_.Wlim(v.tipo);
            voci.push_back(std::move(v));
        }
        return true;
    }
    LetturaSezione Sezione(const Voce& v) const override {
        return {CopiaSezione(*v.origine, v.tipo, v.Wlim), {}};
    }

private:
    Progetto p_;
    std::vector<bool> maiRegistrate_;
    int prossima_ = 1;
};

// A section made, or the fault that stopped it, on a worker thread.
LetturaSezione leggiSicura(const Sorgente& sorgente, const Voce& v) {
    try {
        return sorgente.Sezione(v);
    } catch (const std::exception& e) {
        return {std::nullopt,
                {v.riga.Riga, {}, QStringLiteral("errore imprevisto (%1).").arg(e.what())}};
    }
}

QString testoErrore(const QString& file, const ErroreIngresso& e) {
    QString t = QStringLiteral("calvex-verifica: \"%1\"").arg(QDir::toNativeSeparators(file));
    if (e.Riga > 0)
        t += QStringLiteral(", riga %1").arg(e.Riga);
    if (!e.Colonna.isEmpty())
        t += QStringLiteral(", colonna \"%1\"").arg(e.Colonna);
    return t + QStringLiteral(": ") + e.Messaggio + QLatin1Char('\n');
}

bool progetto(const QString& percorso) {
    if (percorso.endsWith(QLatin1String(EstensioneProgetto), Qt::CaseInsensitive))
        return true;
    // A project by its content: JSON starts with "{".
    QFile file(percorso);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray inizio = file.read(4096).trimmed();
    return inizio.startsWith('{') || inizio.startsWith("\xEF\xBB\xBF{");
}

int threadDi(const OpzioniVerifica& o) {
    if (o.Thread > 0)
        return o.Thread;
    return static_cast<int>(std::max(1U, std::thread::hardware_concurrency()));
}

// Sections in a batch per thread: enough to keep the threads busy, few
// enough that a batch's texts take little memory.
constexpr std::size_t sezioniPerThread = 64;

class Esecuzione {
public:
    Esecuzione(const OpzioniVerifica& o, const CanaliVerifica& c)
        : o_(o), c_(c), squadra_(threadDi(o)),
          lotto_(sezioniPerThread * static_cast<std::size_t>(threadDi(o))) {}

    int Esegui() {
        std::unique_ptr<Sorgente> sorgente;
        int totale = 0;
        if (progetto(o_.File)) {
            LetturaProgetto l = ApriProgetto(o_.File);
            if (!l.progetto) {
                c_.errori->write(QStringLiteral("calvex-verifica: %1\n").arg(l.errore).toUtf8());
                return UscitaErrore;
            }
            auto p = std::make_unique<SorgenteProgetto>(std::move(*l.progetto));
            totale = p->Registrate();
            if (totale == 0)
                return errore({0,
                               {},
                               QStringLiteral("il progetto non ha sezioni registrate da "
                                              "verificare.")});
            sorgente = std::move(p);
        } else {
            // The whole file is read and checked first: a fault in any row
            // stops the run before anything is written.
            SorgenteCsv controllo;
            if (auto e = controllo.Apri(o_.File))
                return errore(*e);
            if (auto e = controlla(controllo, totale))
                return errore(*e);
            if (totale == 0)
                return errore({0, {}, QStringLiteral("il file non ha righe di sezioni.")});
            auto csv = std::make_unique<SorgenteCsv>();
            if (auto e = csv->Apri(o_.File))
                return errore(*e);
            sorgente = std::move(csv);
        }
        return verifica(*sorgente, totale);
    }

private:
    int errore(const ErroreIngresso& e) {
        c_.errori->write(testoErrore(o_.File, e).toUtf8());
        return UscitaErrore;
    }

    // Reads every section and counts them; the first fault in file order.
    std::optional<ErroreIngresso> controlla(Sorgente& sorgente, int& totale) {
        std::vector<Voce> voci;
        std::optional<ErroreIngresso> errore;
        do {
            voci.clear();
            const bool letto = sorgente.Leggi(lotto_, voci, errore);
            std::vector<std::optional<ErroreIngresso>> guasti(voci.size());
            squadra_.Esegui(voci.size(), [&](std::size_t i) {
                LetturaSezione l = leggiSicura(sorgente, voci[i]);
                if (!l.sezione)
                    guasti[i] = std::move(l.errore);
            });
            for (auto& g : guasti)
                if (g)
                    return g;
            if (!letto)
                return errore;
            totale += static_cast<int>(voci.size());
        } while (voci.size() == lotto_);
        return std::nullopt;
    }

    int verifica(Sorgente& sorgente, int totale) {
        const std::unique_ptr<Uscita> uscita = UscitaStandard(o_.Formato, *c_.uscita);
        const bool deviata = uscita->Deviata();
        BarraAvanzamento barra(*c_.errori, c_.erroriTerminale, totale);
        barra.Mostra(0);
        Riepilogo r;
        struct Fatto {
            std::optional<VerificaSezione> verifica;
            ErroreIngresso errore;
            QByteArray testo;
        };
        std::vector<Voce> voci;
        std::optional<ErroreIngresso> errore;
        do {
            voci.clear();
            const bool letto = sorgente.Leggi(lotto_, voci, errore);
            std::vector<Fatto> fatti(voci.size());
            squadra_.Esegui(voci.size(), [&](std::size_t i) {
                Fatto& f = fatti[i];
                LetturaSezione l = leggiSicura(sorgente, voci[i]);
                if (!l.sezione) {
                    f.errore = std::move(l.errore);
                    return;
                }
                f.verifica = Verifica(std::move(*l.sezione), voci[i].riga.Numero, voci[i].riga.Riga,
                                      deviata);
                f.testo = uscita->Prepara(*f.verifica);
            });
            if (c_.uscitaTerminale)
                barra.Cancella();
            for (Fatto& f : fatti) {
                if (!f.verifica) {
                    barra.Cancella();
                    return this->errore(f.errore);
                }
                uscita->Scrivi(*f.verifica, f.testo);
                ++r.Sezioni;
                ++(f.verifica->Verificata ? r.Verificate : r.NonVerificate);
            }
            svuota();
            if (!letto) {
                barra.Cancella();
                return this->errore(*errore);
            }
            barra.Mostra(r.Sezioni);
        } while (voci.size() == lotto_);
        uscita->Chiudi(r);
        svuota();
        barra.Cancella();
        return r.NonVerificate == 0 ? UscitaVerificate : UscitaNonVerificate;
    }

    void svuota() {
        if (auto* f = dynamic_cast<QFileDevice*>(c_.uscita))
            f->flush();
    }

    const OpzioniVerifica& o_;
    const CanaliVerifica& c_;
    Squadra squadra_;
    std::size_t lotto_;
};

} // namespace

int EseguiVerifica(const OpzioniVerifica& o, const CanaliVerifica& c) {
    return Esecuzione(o, c).Esegui();
}

} // namespace calvex::app
