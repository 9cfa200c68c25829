/*
 * Turns each verified section into output: one Uscita for the chosen format on standard output
 * (table, extended report or JSON Lines), plus a PDF when one is asked for. For each section, the
 * const Prepara builds the bytes and Scrivi writes them, keeping any state needed; Chiudi then
 * closes the run. The table writer and the table PDF remember the last section's rule line so that
 * the closing rule matches it. UscitaPdf prepares nothing: it grows its document in Scrivi, writes
 * the file in Chiudi and reports the result through Errore.
 */
#include "cli/UsciteVerifica.h"

#include "checks/EsitoTaglio.h"
#include "project/Progetto.h"
#include "project/TestoJson.h"
#include "reports/Pezzi.h"
#include "reports/RelazioneEstesa.h"
#include "reports/StampaRelazione.h"
#include "reports/StiliRelazione.h"
#include "reports/TabellaSezioni.h"
#include "shell/Numeri.h"

#include <QDate>
#include <QFileInfo>

#include <cmath>
#include <optional>

namespace calvex::app {

namespace {

// The table of every section, as the editor's "Tutte le Sezioni" writes it:
// each section under a header of its layout, one closing rule at the end.
// A section whose computation failed has, under its header, the message the
// editor's table stops with; here the table goes on.
void bloccoTabella(Documento& d, const VerificaSezione& v) {
    const TestiTabella t = TestiIntestazione(*v.Sezione);
    ScriviIntestazioneTabella(d, t);
    if (v.Calcolata) {
        ScriviBloccoTabella(d, *v.Sezione, v.Esiti, v.Numero, v.Wlim);
    } else {
        ScriviErroreTabella(d, ErroreVerificaTabella, v.Numero, v.MessaggioErrore);
        d.ACapo(d.StileCorrente());
    }
}

class UscitaTabella : public Uscita {
public:
    explicit UscitaTabella(QIODevice& d) : d_(d) {}
    QByteArray Prepara(const VerificaSezione& v) const override {
        Documento d;
        bloccoTabella(d, v);
        return TestoSemplice(d).toUtf8();
    }
    void Scrivi(const VerificaSezione& v, const QByteArray& preparato) override {
        // Updated at every section, so Chiudi draws the closing rule of the last section's layout.
        strLinea_ = TestiIntestazione(*v.Sezione).strLinea;
        d_.write(preparato);
    }
    void Chiudi(const Riepilogo& r) override {
        Documento d;
        ScriviChiusuraTabella(d, strLinea_);
        d_.write(TestoSemplice(d).toUtf8());
        // The count line follows the closing rule, e.g. "12 sezioni: 10 verificate, 2 non
        // verificate".
        d_.write(RigaRiepilogo(r));
    }

private:
    QIODevice& d_;
    QString strLinea_;
};

// The name of a section in the command line's texts.
QString nomeSezione(const VerificaSezione& v) {
    // For example, "Sezione 3 (riga 12)"; the row part is left out when Riga is not positive.
    QString t = QStringLiteral("Sezione %1").arg(v.Numero);
    if (v.Riga > 0)
        t += QStringLiteral(" (riga %1)").arg(v.Riga);
    return t;
}

// The extended report of every section under its name, a blank line after
// each.
class UscitaRelazione : public Uscita {
public:
    explicit UscitaRelazione(QIODevice& d) : d_(d) {}
    QByteArray Prepara(const VerificaSezione& v) const override {
        QString t = nomeSezione(v) + QLatin1Char('\n');
        if (v.Calcolata) {
            t += TestoSemplice(RelazioneEstesa(*v.Sezione, v.Esiti, v.Wlim));
        } else {
            Documento d;
            ScriviErroreTabella(d, ErroreVerificaTabella, v.Numero, v.MessaggioErrore);
            // mid(1) drops the first character of the plain text, and a line feed ends the
            // message.
            t += TestoSemplice(d).mid(1) + QLatin1Char('\n');
        }
        // The extra line feed leaves one blank line between sections.
        return (t + QLatin1Char('\n')).toUtf8();
    }
    void Scrivi(const VerificaSezione&, const QByteArray& preparato) override {
        d_.write(preparato);
    }
    void Chiudi(const Riepilogo& r) override { d_.write(RigaRiepilogo(r)); }

private:
    QIODevice& d_;
};

// The printable report of the run in a PDF, as the program exports it: the
// table of every section (each under the header of its layout), or the
// extended report of each with its drawings. Built on the main thread as the
// sections come, written at the end.
class UscitaPdf : public Uscita {
public:
    UscitaPdf(QString percorso, const QString& file, bool relazioni)
        : percorso_(std::move(percorso)), relazioni_(relazioni) {
        r_.Intestazione = IntestazioneStampa(QFileInfo(file).fileName());
        r_.Data = QDate::currentDate();
        // Tabella is set only without relazioni; otherwise the body holds the extended reports
        // with their drawings.
        r_.Tabella = !relazioni;
    }
    QByteArray Prepara(const VerificaSezione&) const override { return {}; }
    void Scrivi(const VerificaSezione& v, const QByteArray&) override {
        if (!relazioni_) {
            bloccoTabella(r_.Testo, v);
            strLinea_ = TestiIntestazione(*v.Sezione).strLinea;
            return;
        }
        // Each report under the section's name; its drawings move down by the
        // lines already there.
        Documento& d = r_.Testo;
        // A blank line separates each report from the one before it, but none is added before the
        // first.
        if (!d.Righe().empty())
            d.ACapo(stili::Corpo());
        pezzi::Riga(d, {{stili::Titolo(), nomeSezione(v)}});
        if (!v.Calcolata) {
            ScriviErroreTabella(d, ErroreVerificaTabella, v.Numero, v.MessaggioErrore);
            d.ACapo(d.StileCorrente());
            return;
        }
        RelazioneStampa sezione = StampaRelazioneEstesa(*v.Sezione, v.Numero, v.Wlim, r_.Data);
        const int prima = static_cast<int>(d.Righe().size());
        d.Accoda(sezione.Testo);
        for (FiguraStampa& f : sezione.Figure) {
            f.DopoRiga += prima;
            r_.Figure.push_back(std::move(f));
        }
    }
    void Chiudi(const Riepilogo&) override {
        if (!relazioni_)
            ScriviChiusuraTabella(r_.Testo, strLinea_);
        // The PDF is written here, once per run; the result of ScriviPdf is kept for Errore.
        errore_ = ScriviPdf(r_, percorso_);
    }
    QString Errore() const override { return errore_; }

private:
    QString percorso_;
    bool relazioni_;
    RelazioneStampa r_;
    QString strLinea_;
    QString errore_;
};

class UscitaJson : public Uscita {
public:
    explicit UscitaJson(QIODevice& d) : d_(d) {}
    QByteArray Prepara(const VerificaSezione& v) const override { return RecordJson(v); }
    void Scrivi(const VerificaSezione&, const QByteArray& preparato) override {
        d_.write(preparato);
    }
    void Chiudi(const Riepilogo&) override {}
    // Returns true because the JSON record carries the exact biaxial results that RecordJson
    // writes from v.Deviata.
    bool Deviata() const override { return true; }

private:
    QIODevice& d_;
};

// A JSON object written key by key in the order given.
class OggettoJson {
public:
    void chiave(const char* k) {
        // The first key opens the object and each later key is preceded by a comma. RecordJson
        // always writes "sezione" first, so fine never closes an object that has no key.
        testo_ += testo_.isEmpty() ? "{\"" : ",\"";
        // The key is appended without escaping, so keys must be plain literals, as every key in
        // RecordJson is.
        testo_ += k;
        testo_ += "\":";
    }
    void testo(const char* k, const QString& v) {
        chiave(k);
        testo_ += StringaJson(v);
    }
    void testo(const char* k, const std::optional<QString>& v) {
        chiave(k);
        testo_ += v ? StringaJson(*v) : QByteArray("null");
    }
    void intero(const char* k, int v) {
        chiave(k);
        testo_ += QByteArray::number(v);
    }
    // A value that is not a finite number is null.
    void numero(const char* k, std::optional<float> v) {
        chiave(k);
        // JSON has no NaN or infinity, so such values, like a missing one, are written as null.
        testo_ += v && std::isfinite(*v) ? NumeroJson(*v) : QByteArray("null");
    }
    void logico(const char* k, std::optional<bool> v) {
        chiave(k);
        // Three states: a missing value is null, otherwise true or false.
        testo_ += !v ? "null" : *v ? "true" : "false";
    }
    // Each record ends with a line feed, giving one object per line.
    QByteArray fine() { return testo_ + "}\n"; }

private:
    QByteArray testo_;
};

// Wraps v only when condizione holds, so a result that was not computed is written as null instead
// of whatever value the field holds.
template <typename T> std::optional<T> se(bool condizione, T v) {
    return condizione ? std::optional<T>(v) : std::nullopt;
}

// A code rule: its value, bounds and verdict, null when not computed.
void norma(OggettoJson& o, const RigaNorma& r, const char* valore, const char* minimo,
           const char* massimo, const char* verifica) {
    // The minimum and maximum are already optional, and they are also nulled when the rule was not
    // computed. A null massimo means the rule has no upper bound, and its key is left out.
    o.numero(valore, se(r.Calcolata, r.Valore));
    o.numero(minimo, r.Calcolata ? r.Minimo : std::nullopt);
    if (massimo != nullptr)
        o.numero(massimo, r.Calcolata ? r.Massimo : std::nullopt);
    o.logico(verifica, r.Verifica);
}

} // namespace

Uscita::~Uscita() = default;

QByteArray RigaRiepilogo(const Riepilogo& r) {
    return QStringLiteral("%1 sezioni: %2 verificate, %3 non verificate\n")
        .arg(r.Sezioni)
        .arg(r.Verificate)
        .arg(r.NonVerificate)
        .toUtf8();
}

// Exactly one writer, chosen by the format, comes first. The PDF writer follows when a path is
// given; it holds the extended reports only with --relazione and the table otherwise, including
// with --json.
std::vector<std::unique_ptr<Uscita>> UsciteVerifica(const OpzioniVerifica& o, QIODevice& standard) {
    std::vector<std::unique_ptr<Uscita>> uscite;
    switch (o.Formato) {
    case FormatoUscita::Tabella:
        uscite.push_back(std::make_unique<UscitaTabella>(standard));
        break;
    case FormatoUscita::Relazione:
        uscite.push_back(std::make_unique<UscitaRelazione>(standard));
        break;
    case FormatoUscita::Json:
        uscite.push_back(std::make_unique<UscitaJson>(standard));
        break;
    }
    if (!o.Pdf.isEmpty())
        uscite.push_back(
            std::make_unique<UscitaPdf>(o.Pdf, o.File, o.Formato == FormatoUscita::Relazione));
    return uscite;
}

// Fields of a section whose computation failed are null, and the verdicts that combine c with a
// result are false, so every record has the same keys except "riga".
QByteArray RecordJson(const VerificaSezione& v) {
    const clsSezBase& s = *v.Sezione;
    const bool c = v.Calcolata;
    const EsitiSezione& e = v.Esiti;
    OggettoJson o;
    o.intero("sezione", v.Numero);
    if (v.Riga > 0)
        o.intero("riga", v.Riga);
    o.testo("forma", NomeTipo(v.Tipo));
    o.testo("TipoSezione", QString::fromStdString(s.TipoSezione()));
    o.testo("DescrSezione", QString::fromStdString(s.DescrSezione()));
    o.numero("Ned_x", s.Ned_x());
    o.numero("Med_y", s.Med_y());
    o.numero("Taglio_z", s.Taglio_z());
    o.numero("Med_z", s.Med_z());
    o.numero("Taglio_y", s.Taglio_y());
    o.numero("Wlim", LeggiR4(v.Wlim));
    // Bending.
    o.numero("MrdY", se(c, e.Flessione.MrdY));
    // MrdZ is given only when the bending result was computed as biaxial.
    o.numero("MrdZ", se(c && e.Flessione.Deviata, e.Flessione.MrdZ));
    o.numero("RapportoFlessione", c ? e.Flessione.Rapporto : std::nullopt);
    o.logico("FuoriDominio", se(c, e.Flessione.FuoriDominio));
    o.logico("VerificaFlessione", c && e.Flessione.Verifica);
    // Shear.
    const bool cls = c && e.TaglioCls.Eseguita;
    // Concrete-only shear and stirrup shear are gated separately; Ved comes from the stirrup
    // check, so it is null when only the concrete check ran.
    const bool staffe = c && e.Taglio.Eseguita;
    o.numero("Ved", se(staffe, e.Taglio.Ved));
    o.numero("VrdCls", se(cls, e.TaglioCls.VrdCls));
    o.logico("TaglioCls", se(cls, e.TaglioCls.Verifica));
    o.numero("Vrsd", se(staffe, e.Taglio.Vrsd));
    o.numero("Vrcd", se(staffe, e.Taglio.Vrcd));
    o.numero("Vrd", se(staffe, e.Taglio.Vrd));
    o.numero("RapportoTaglio", staffe ? RapportoTaglio(e.Taglio) : std::nullopt);
    o.logico("VerificaTaglio", staffe && e.Taglio.Verifica);
    // Crack width.
    o.numero("Wk", se(c, v.Fessure.Wk));
    o.numero("EPSsm", se(c, v.Fessure.EPSsm));
    o.numero("DELTAsm", se(c, v.Fessure.DELTAsm));
    o.logico("VerificaFessure", c && v.Fessure.Verifica);
    // Ductility and code minimums.
    const EsitoNorma vuota;
    // For a section that was not computed, the rules are read from a default-built EsitoNorma
    // instead of the section's results.
    const EsitoNorma& n = c ? e.Norma : vuota;
    norma(o, n.Percentuale, "percAs", "percMinAs", "percMaxAs", "VerificaPercentuale");
    norma(o, n.Area, "AreaTesa", "AsMin", "AsMax", "VerificaArea");
    norma(o, n.Staffe, "Astaffe_ml", "AstaffeMin", nullptr, "VerificaStaffe");
    norma(o, n.Passo, "passoStaffe", "passoStaffeMin", "passoStaffeMax", "VerificaPasso");
    o.logico("VerificaNorma", c && e.Norma.Verifica);
    // The exact biaxial check, beside the others.
    const bool d = v.Deviata && v.Deviata->Calcolato;
    o.numero("MrdDeviataY", se(d, d ? v.Deviata->MrdDeviataY : 0.0F));
    o.numero("MrdDeviataZ", se(d, d ? v.Deviata->MrdDeviataZ : 0.0F));
    o.numero("MrdDeviata", se(d, d ? v.Deviata->MrdDeviata : 0.0F));
    o.numero("UtilizzoDeviata", se(d, d ? v.Deviata->UtilizzoDeviata : 0.0F));
    o.logico("VerificaDeviata", se(d, d && v.Deviata->Verifica));
    // The message is written only when the biaxial check exists but was not computed; otherwise it
    // is null.
    o.testo("MessaggioDeviata",
            se(v.Deviata && !v.Deviata->Calcolato, v.Deviata ? v.Deviata->Messaggio : QString()));
    o.logico("Verificata", v.Verificata);
    // Joins title and message as "title: message"; the value is null when there is no title.
    o.testo("Errore", se(!v.TitoloErrore.isEmpty(),
                         v.TitoloErrore + QStringLiteral(": ") + v.MessaggioErrore));
    return o.fine();
}

} // namespace calvex::app
