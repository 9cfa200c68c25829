#pragma once

#include "editor/CampiSezione.h"
#include "reports/Documento.h"
#include "shell/ArrayControlli.h"
#include "shell/ModCalvex.h"

#include <QWidget>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;
class QTabWidget;

namespace calvex::app {

class AreaDisegno;
class CasellaTesto;
class ListaDueColonne;
class PulsanteDueStati;
class TestoRicco;
struct EsitoNorma;
struct RelazioneStampa;

// The section editor, one implementation for both kinds of section: the
// rectangular window (frmSezRett) and the T window (frmSezT) differ only in
// the boxes and rules of the T section.
class frmSezione : public QWidget {
    Q_OBJECT

public:
    frmSezione(TipoSezioneEditor tipo, ModCalvex& mod, QWidget* parent = nullptr);
    ~frmSezione() override;

    TipoSezioneEditor Tipo() const { return tipo_; }
    bool FinestraT() const { return tipo_ == calvex::app::SezioneT; }
    // The current section of the window's kind, or none.
    clsSezBase* Sezione() const;
    ModCalvex& Modulo() const { return mod_; }

    // Display (page 0, stirrups, crack-width parameters, materials).
    void MostraSezione(int n);
    void compilaTextDatiSezione();
    void compilaTextStaffe();
    void compilaTextMateriali();
    void CalcolaAreaSez();

    // The text box of a control array by name and index, or none.
    CasellaTesto* Casella(const Controllo& controllo) const;
    // The text of a field's control as registering reads it: a box's text,
    // a class list's entry, the environment list's position.
    QString TestoControllo(const Controllo& controllo) const;

    // Input check, registering, adding.
    void controlladati(bool& Procedi, QString& msg);
    void RegistraSezione(bool& Procedi);
    // The displays derived from the section that registering refreshes: the
    // bending page's planes, the design shear and the concrete-only line, the
    // ductility ratios, the view and panels of the code minimums.
    void MostraDerivati(clsSezBase& s);
    void AggiungiSezione();

    // The window became the active one: the total of sections is refreshed.
    void Attivata();

    // The checks of a verification run on the current section. Procedi is
    // false on return when a library computation failed (the user was told).
    void VerificaFlessione(bool& Procedi);
    void VerificaTaglio(bool& Procedi);
    void VerificaSLE(bool& Procedi);
    // True when the four code rules pass.
    bool VerificaRequisitiNorma();
    // The verdicts of the code rules on page 5.
    void MostraRequisitiNorma(const EsitoNorma& e);

    // "Registra Dati e Verifica": the data into the section, then the run;
    // the views of the code minimums follow the kind.
    void RegistraEVerifica();
    // The verification run of the current section: the four checks, then the
    // report. Procedi is false when a library computation failed.
    void Verifica(bool& Procedi);
    // A run in progress, verification or design (it lets pending events
    // run): commands that would start another one, move to another section
    // or close the window are ignored meanwhile.
    bool VerificaInCorso() const { return verificaInCorso_; }
    // To the previous or next section of the window's kind.
    void Sfoglia(bool avanti);
    // Section n of the window's kind as browsing arrives at it: made the
    // current one, shown clean and, when it passes the input check, verified.
    // False, and nothing changed, when section n is missing or of the other
    // kind.
    bool MostraSezioneVerificata(int n);
    // Edits not yet registered, before an action ("spostarsi alla Sezione
    // Successiva"): the question, then Yes registers (and verifies, unless
    // told not to), No goes on. False when the action must stop: Cancel, or
    // a fault.
    bool RegistraModifiche(const QString& azione, bool verifica = true);
    // The question before an action on a window with edits not registered.
    static QString DomandaRegistrazione(const QString& azione);
    // The window closes because the program decided so (its end, a new or an
    // opened project, after their own question): no question about edits
    // not registered.
    void ChiusuraSenzaDomanda() { chiusuraSenzaDomanda_ = true; }
    // The view of the code minimums for beams (Option1) or columns (Option2).
    void VistaMinimi(bool pilastri);

    // Every edit: flag, "Registra Dati e Verifica" enabled, results cleared.
    void MarcaModificata();
    void PulisciVerifiche();

    // Reports on the results page, written through the document renderer
    // (app/reports): the extended report, the table's header and block of
    // the current section, the table of every section of the window's kind.
    void ScriviRelazione(TestoRicco* box);
    void ScriviIntest_Tabella(TestoRicco* box);
    void ScriviTabellaSezione(TestoRicco* box);
    void ScriviTabelle(TestoRicco* box);
    // The table of the current section alone: the box emptied, the header,
    // the block and the closing rule.
    void ScriviTabellaCorrente(TestoRicco* box);
    // Section n (of the window's kind) becomes the current one and is shown;
    // false when there is no such section of the window's kind.
    bool RendiCorrente(int n);
    // The layout texts of the last table header, each with its line feed.
    QString strLinea;
    QString strIntest1;
    QString strIntest2;
    // Page 6: a click on a report kind (Option3, Option4) or scope (Check1,
    // Check2).
    void clicTipoRelazione(QRadioButton* opzione);
    void clicAmbitoRelazione(PulsanteDueStati* pulsante);
    void collegaRelazioni();

    // The report or table the results page shows, on paper: "Stampa..."
    // through the system print dialog, "Esporta PDF..." into a file. Only
    // the results of a verified section, never during a run.
    void StampaRisultati();
    void EsportaPdf();
    // "Esporta Punti Dominio...": the points of the plane the bending page
    // shows (the My-Mz curve on its tab) into a CSV file for a spreadsheet.
    void EsportaPuntiDominio();

    // The window flag: 1 after an edit not yet verified.
    int16_t SezioneModificata = 0;
    // Settings of the reinforcement design run.
    float PassoMinimoProgetto = 0.0F;
    float DiametroMassimoProgetto = 0.0F;

    // "Progetto Armature": registers the shown section, then designs its bars
    // and stirrups with a log in the progress panel Frame16.
    void ProgettoArmatureSezione();
    // True while a design run goes on; false stops it at its next check.
    bool ProgettoInCorso = false;
    // Shows Frame16 in its place over the section drawing.
    void MostraPannelloProgetto();
    // The progress panel over the section drawing of page 0: the title with
    // the section number, the three stage lines, the log and "Sospendi" /
    // "Chiudi" (also pressed by Esc).
    QFrame* Frame16 = nullptr;
    QLabel* Label45 = nullptr;
    QLabel* Label42 = nullptr;
    QLabel* Label43 = nullptr;
    QLabel* Label44 = nullptr;
    QFrame* Frame17 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label9 = nullptr;
    TestoRicco* RichTextBox2 = nullptr;
    QPushButton* Command2 = nullptr;

    // Top and bottom of the window.
    QLabel* lblTitolo = nullptr;
    QLabel* lblSezCorrente = nullptr;
    QLabel* lblSezTot = nullptr;
    QPushButton* Command1 = nullptr; // "Progetto Armature"
    QPushButton* Command3 = nullptr; // "Aggiungi Sezione"
    QPushButton* Command4 = nullptr; // previous section
    QPushButton* Command5 = nullptr; // next section
    QPushButton* Command7 = nullptr; // "Appunti SL"
    QPushButton* Command8 = nullptr; // "Registra Dati e Verifica"
    QPushButton* Command9 = nullptr; // "Esci"
    QTabWidget* SSTab1 = nullptr;

    // Page 0 "Dati Sezione".
    ArrayControlli<CasellaTesto> Text1{"Text1"};
    // Page 1 "Materiali".
    QComboBox* Combo1 = nullptr;
    QComboBox* Combo2 = nullptr;
    ArrayControlli<CasellaTesto> Text2{"Text2"};
    ArrayControlli<CasellaTesto> Text3{"Text3"};
    ArrayControlli<QLabel> Label2{"Label2"};
    ArrayControlli<QLabel> Label3{"Label3"};
    ArrayControlli<QLabel> Label30{"Label30"};
    // Page 2 "S.L.U. Normale + Flessione".
    ArrayControlli<CasellaTesto> Text5{"Text5"};
    CasellaTesto* Text6 = nullptr;
    CasellaTesto* Text7 = nullptr;
    QTabWidget* SSTab2 = nullptr;
    QPushButton* cmdEsportaPunti = nullptr; // "Esporta Punti Dominio..."
    AreaDisegno* Picture6 = nullptr;
    AreaDisegno* Picture7 = nullptr;
    ListaDueColonne* ListView1 = nullptr;
    ListaDueColonne* ListView2 = nullptr;
    // Third tab, with Med_z not 0: the exact biaxial check at Ned.
    AreaDisegno* Picture8 = nullptr;
    ListaDueColonne* ListView3 = nullptr;
    // Page 3 "S.L.U. Taglio".
    ArrayControlli<CasellaTesto> Text8{"Text8"};
    ArrayControlli<CasellaTesto> Text9{"Text9"};
    ArrayControlli<QLabel> Label19{"Label19"};
    // Page 4 "S.L.E. Fessurazione".
    QComboBox* Combo3 = nullptr;
    ArrayControlli<CasellaTesto> txtSLE{"txtSLE"};
    ArrayControlli<QLabel> lblSLE{"lblSLE"};
    QLabel* Label6 = nullptr;
    QLabel* Label8 = nullptr;
    QWidget* Picture12 = nullptr;
    // Page 5 "Duttilità / Arm. Minima".
    ArrayControlli<CasellaTesto> Text4{"Text4"};
    QRadioButton* Option1 = nullptr;
    QRadioButton* Option2 = nullptr;
    ArrayControlli<QLabel> Label14{"Label14"};
    QLabel* Label21 = nullptr;
    QLabel* Label22 = nullptr;
    QLabel* Label24 = nullptr;
    QLabel* Label25 = nullptr;
    QLabel* Label27 = nullptr;
    QLabel* Label28 = nullptr;
    QLabel* Label29 = nullptr;
    QLabel* Label31 = nullptr;
    // Page 6 "Risultati Verifiche".
    QRadioButton* Option3 = nullptr;
    QRadioButton* Option4 = nullptr;
    PulsanteDueStati* Check1 = nullptr;
    PulsanteDueStati* Check2 = nullptr;
    TestoRicco* RichTextBox1 = nullptr;
    QPushButton* cmdStampa = nullptr;     // "Stampa..."
    QPushButton* cmdEsportaPdf = nullptr; // "Esporta PDF..."

signals:
    // The window is closing: the main window puts its button up again.
    void Chiusura(int tipo);

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool event(QEvent* evento) override;

private:
    // Construction, a page at a time.
    void nominaControlli();
    // Writes the section's fields of one group into their boxes, each only
    // when it is not 0 or empty (the caller locks them).
    void scriviCampi(GruppoCampo gruppo, const clsSezBase& s);
    void creaPaginaDatiSezione(QWidget* pagina);
    void creaPaginaMateriali(QWidget* pagina);
    void creaPaginaFlessione(QWidget* pagina);
    void creaPaginaTaglio(QWidget* pagina);
    void creaPaginaFessurazione(QWidget* pagina);
    void creaPaginaDuttilita(QWidget* pagina);
    void creaPaginaRisultati(QWidget* pagina);
    CasellaTesto* nuovaCasella(QWidget* genitore, bool numerica);

    // Handlers.
    void cambioText1(int i);
    void invioText1(int i);
    void cambioText2(int i);
    void cambioText3(int i);
    void cambioCombo1();
    void cambioContatore();
    void mostraPagina(int pagina);
    // A section just reached, shown clean: the results of the one before
    // and a finished design log gone, what follows from its stored data
    // shown, nothing to register.
    void mostraPulita();
    void aggiornaPannelliMinimi(const clsSezBase& s);
    // The bending page's title line and domain tabs for one or both planes.
    void mostraPianiFlessione(const clsSezBase& s);
    void pannelloMinimiTravi(const clsSezBase& s);
    void pannelloMinimiPilastri(const clsSezBase& s);
    // The report or table of the results page, as chosen there.
    void scriviRisultati();
    // The stirrup boxes of page 3 into the section.
    void registraStaffe(clsSezBase& s);
    // The design run's panel, made hidden.
    void creaPannelloProgetto(QWidget* pagina);
    // The report box emptied or written, and what it shows kept for paper:
    // a document replacing the box's, or appended to it.
    enum class Risultati { Nessuno, RelazioneEstesa, TabellaSezione, TabelleSezioni };
    void mostraRisultati(TestoRicco* box, const Documento& d, Risultati tipo);
    void accodaRisultati(TestoRicco* box, const Documento& d);
    // Whether the page's results may go on paper or into a file: not during
    // a run; otherwise "Sezione non Verificata" when they are not a verified
    // section's.
    bool risultatiEsportabili(bool mostrati);
    // What the results page shows, laid out for paper.
    RelazioneStampa relazioneDaStampare();
    // A name to offer in a save dialog, in the folder last used.
    QString proponiFile(const QString& nome) const;

    TipoSezioneEditor tipo_;
    ModCalvex& mod_;
    bool verificaInCorso_ = false;
    bool chiusuraSenzaDomanda_ = false;
    // Page 0's section drawing and material models, which the design panel covers.
    QWidget* disegnoSezione_ = nullptr;
    QWidget* modelliMateriali_ = nullptr;
    bool combo1Bloccata_ = false;
    bool combo2Bloccata_ = false;
    bool combo3Bloccata_ = false;
    // The document the report box shows, and which report it is.
    Documento risultati_;
    Risultati tipoRisultati_ = Risultati::Nessuno;
    QString cartellaEsportazioni_;
};

} // namespace calvex::app
