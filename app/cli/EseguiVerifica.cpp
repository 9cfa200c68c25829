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
#include <QTemporaryFile>

#include <algorithm>
#include <exception>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

namespace calvex::app {

namespace {

// One section as the source gives it, before it is made.
struct Voce {
    RigaCsv riga; // the CSV's row; for a project only its number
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
    // The part of the input read, from 0 to 1.
    virtual double Avanzamento() const = 0;
    // The fault of an input without sections.
    virtual ErroreIngresso SenzaSezioni() const = 0;
};

class SorgenteCsv : public Sorgente {
public:
    std::optional<ErroreIngresso> Apri(const QString& percorso) {
        const QFileInfo info(percorso);
        if (!info.exists())
            return ErroreIngresso{0, {}, QStringLiteral("il file non esiste.")};
        if (info.isDir())
            return ErroreIngresso{0, {}, QStringLiteral("è una cartella, non un file.")};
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
    double Avanzamento() const override { return lettore_.Avanzamento(); }
    ErroreIngresso SenzaSezioni() const override {
        return {lettore_.Intestazione().Riga + 1,
                {},
                QStringLiteral("il file ha l'intestazione ma nessuna riga di sezioni.")};
    }

private:
    LettoreCsv lettore_;
};

// The registered sections of a project (read whole, and checked, by the
// project reader); the ones never registered (an editor's untouched example)
// are not verified.
class SorgenteProgetto : public Sorgente {
public:
    explicit SorgenteProgetto(Progetto p)
        : p_(std::move(p)), maiRegistrate_(SezioniMaiRegistrate(p_)) {}
    bool Leggi(std::size_t n, std::vector<Voce>& voci, std::optional<ErroreIngresso>&) override {
        for (; voci.size() < n && prossima_ <= p_.Conta(); ++prossima_) {
            if (maiRegistrate_[static_cast<std::size_t>(prossima_)])
                continue;
            Voce v;
            v.riga.Numero = prossima_;
            v.origine = p_.Sezioni->Item(prossima_).get();
            v.tipo = TipoDi(*v.origine);
            v.Wlim = p_.Wlim(v.tipo);
            voci.push_back(std::move(v));
        }
        return true;
    }
    LetturaSezione Sezione(const Voce& v) const override {
        return {CopiaSezione(*v.origine, v.tipo, v.Wlim), {}};
    }
    ErroreIngresso SenzaSezioni() const override {
        return {0, {}, QStringLiteral("il progetto non ha sezioni registrate.")};
    }
    double Avanzamento() const override {
        return p_.Conta() > 0 ? static_cast<double>(prossima_ - 1) / p_.Conta() : 1.0;
    }

private:
    Progetto p_;
    std::vector<bool> maiRegistrate_;
    int prossima_ = 1;
};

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
          lotto_(sezioniPerThread * static_cast<std::size_t>(threadDi(o))),
          barra_(*c.errori, c.erroriTerminale) {}

    int Esegui() {
        if (progetto(o_.File)) {
            LetturaProgetto l = ApriProgetto(o_.File);
            if (!l.progetto) {
                c_.errori->write(QStringLiteral("calvex-verifica: %1\n").arg(l.errore).toUtf8());
                return UscitaErrore;
            }
            SorgenteProgetto p(std::move(*l.progetto));
            // Read and checked whole: without a PDF, whose writing may still
            // fail, the texts go straight out.
            if (o_.Pdf.isEmpty())
                return verifica(p, *c_.uscita);
            return inAttesa(p);
        }
        SorgenteCsv csv;
        if (auto e = csv.Apri(o_.File))
            return errore(*e);
        return inAttesa(csv);
    }

private:
    // The texts wait in a temporary file until every section has passed and
    // every output is written, so that a fault leaves standard output empty;
    // without a temporary file they go straight out.
    int inAttesa(Sorgente& sorgente) {
        QTemporaryFile attesa;
        if (!attesa.open())
            return verifica(sorgente, *c_.uscita);
        const int esito = verifica(sorgente, attesa);
        if (esito == UscitaErrore)
            return esito;
        // A write that failed on the way (a full disk) must not pass for a
        // complete output.
        if (attesa.error() != QFileDevice::NoError || !attesa.flush())
            return errore({0,
                           {},
                           QStringLiteral("il file temporaneo dei risultati non si scrive (%1).")
                               .arg(attesa.errorString())});
        if (!attesa.seek(0))
            return errore(
                {0, {}, QStringLiteral("il file temporaneo dei risultati non si rilegge.")});
        while (!attesa.atEnd()) {
            const QByteArray blocco = attesa.read(1 << 20);
            if (blocco.isEmpty() || c_.uscita->write(blocco) != blocco.size())
                return errore(
                    {0,
                     {},
                     QStringLiteral("i risultati non si scrivono (%1).")
                         .arg(blocco.isEmpty() ? attesa.errorString() : c_.uscita->errorString())});
        }
        return esito;
    }

    int errore(const ErroreIngresso& e) {
        barra_.Cancella();
        c_.errori->write(testoErrore(o_.File, e).toUtf8());
        return UscitaErrore;
    }

    using Uscite = std::vector<std::unique_ptr<Uscita>>;

    // What a thread makes of one section: the section verified and the text
    // of each output, or the fault that stopped it.
    struct Fatto {
        std::optional<VerificaSezione> verifica;
        ErroreIngresso errore;
        std::vector<QByteArray> testi;
    };

    static Fatto fai(const Sorgente& sorgente, const Voce& voce, const Uscite& uscite,
                     bool deviata) {
        Fatto f;
        try {
            LetturaSezione l = sorgente.Sezione(voce);
            if (!l.sezione) {
                f.errore = std::move(l.errore);
                return f;
            }
            f.verifica = Verifica(std::move(*l.sezione), voce.riga.Numero, voce.riga.Riga, deviata);
            for (const auto& uscita : uscite)
                f.testi.push_back(uscita->Prepara(*f.verifica));
        } catch (const std::exception& e) {
            f.verifica.reset();
            f.errore = {voce.riga.Riga,
                        {},
                        QStringLiteral("errore imprevisto (%1).").arg(QString::fromUtf8(e.what()))};
        }
        return f;
    }

    int verifica(Sorgente& sorgente, QIODevice& destinazione) {
        const Uscite uscite = UsciteVerifica(o_, destinazione);
        const bool deviata =
            std::any_of(uscite.begin(), uscite.end(), [](const auto& u) { return u->Deviata(); });
        Riepilogo r;
        std::vector<Voce> voci;
        std::optional<ErroreIngresso> guasto;
        do {
            voci.clear();
            const bool letto = sorgente.Leggi(lotto_, voci, guasto);
            std::vector<Fatto> fatti(voci.size());
            squadra_.Esegui(voci.size(), [&](std::size_t i) {
                fatti[i] = fai(sorgente, voci[i], uscite, deviata);
            });
            for (Fatto& f : fatti) {
                if (!f.verifica)
                    return errore(f.errore);
                for (std::size_t u = 0; u < uscite.size(); ++u)
                    uscite[u]->Scrivi(*f.verifica, f.testi[u]);
                ++r.Sezioni;
                ++(f.verifica->Verificata ? r.Verificate : r.NonVerificate);
            }
            if (!letto)
                return errore(*guasto);
            barra_.Mostra(sorgente.Avanzamento(), r.Sezioni);
        } while (voci.size() == lotto_);
        barra_.Cancella();
        if (r.Sezioni == 0)
            return errore(sorgente.SenzaSezioni());
        for (const auto& uscita : uscite)
            uscita->Chiudi(r);
        for (const auto& uscita : uscite)
            if (const QString e = uscita->Errore(); !e.isEmpty()) {
                c_.errori->write(
                    (QStringLiteral("calvex-verifica: ") + e + QLatin1Char('\n')).toUtf8());
                return UscitaErrore;
            }
        return r.NonVerificate == 0 ? UscitaVerificate : UscitaNonVerificate;
    }

    const OpzioniVerifica& o_;
    const CanaliVerifica& c_;
    Squadra squadra_;
    std::size_t lotto_;
    BarraAvanzamento barra_;
};

} // namespace

int EseguiVerifica(const OpzioniVerifica& o, const CanaliVerifica& c) {
    return Esecuzione(o, c).Esegui();
}

} // namespace calvex::app
