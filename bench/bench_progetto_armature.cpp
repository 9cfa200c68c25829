// The reinforcement design of the example beam without pacing (a clock that
// jumps a second at each pass of events): as the editor runs it behind
// "Progetto Armature", log and boxes included, and as the bare loop.

#include "EditoreDiProva.h"
#include "checks/ProgettoArmature.h"
#include "editor/frmSezione.h"
#include "shell/CasellaTesto.h"
#include "shell/Controlli.h"
#include "shell/ModCalvex.h"

#include <QLabel>

#include <benchmark/benchmark.h>

using namespace calvex;
using namespace calvex::app;

namespace {

// The example beam with stirrups f8 / 250 mm.
void esempio(EditoreDiProva& f) {
    f.scrivi(EditoreDiProva::TraveEsempio);
    f.e->Text9[1]->setTesto(QStringLiteral("8"));
    f.e->Text9[2]->setTesto(QStringLiteral("2"));
    f.e->Text9[3]->setTesto(QStringLiteral("250"));
}

// Shows nothing, never stops, its clock a second further at each look.
struct SenzaPannello final : AvanzamentoProgetto {
    double t = 0.0;
    double Orologio() override { return t; }
    void ElaboraEventi() override { t += 1.0; }
    bool Sospeso() override { return false; }
    void Inizio() override {}
    void MostraPannello() override {}
    void Registra(const QString&, StileRegistro) override {}
    void Fase(FaseProgetto, const QString&) override {}
    void MostraFerri(PosizioneFerri, const QString&, float) override {}
    void MostraStaffe(float, float) override {}
    void MostraRequisitiNorma(const EsitoNorma&) override {}
    void Avviso(const QString&) override {}
    void Fine() override {}
};

} // namespace

static void BM_ProgettoArmatureEditore(benchmark::State& state) {
    EditoreDiProva f;
    frmSezione& e = *f.e;
    ServiziFinti& servizi = f.servizi;
    const int n = f.n;
    servizi.allElaborazione = [&servizi] { servizi.orologio += 1.0; };
    e.lblSezTot->setText(QString::number(n));
    e.show();
    for (auto _ : state) {
        esempio(f);
        e.ProgettoArmatureSezione();
    }
    if (!servizi.messaggi.empty() ||
        !e.RichTextBox2->toPlainText().contains(QStringLiteral("Minimi da Normativa - VERIFICA")))
        state.SkipWithError("the design did not complete");
}
BENCHMARK(BM_ProgettoArmatureEditore)->Unit(benchmark::kMillisecond);

static void BM_ProgettoArmatureCiclo(benchmark::State& state) {
    EditoreDiProva f;
    frmSezione& e = *f.e;
    ModCalvex& mod = f.mod;
    const int n = f.n;
    esempio(f);
    const bool procedi = f.registra();
    clsSezBase& s = *e.Sezione();
    EsitoProgetto esito;
    for (auto _ : state) {
        s.setfStaffe(8.0F);
        s.setpassoStaffe(250.0F);
        SenzaPannello av;
        esito = ProgettaArmature(*mod.GestoreSezioni, static_cast<int16_t>(n), {}, av);
    }
    if (!procedi || esito.Fine != FineProgetto::Completato)
        state.SkipWithError("the design did not complete");
}
BENCHMARK(BM_ProgettoArmatureCiclo)->Unit(benchmark::kMillisecond);
