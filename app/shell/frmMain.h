#pragma once

#include "shell/ModCalvex.h"

#include <QByteArray>
#include <QMainWindow>
#include <QString>

#include <array>

class QAction;
class QLabel;
class QMdiArea;
class QMdiSubWindow;
class QTimer;

namespace calvex::app {

struct Progetto;
class frmSezione;
class PannelloPulsanti;
class PulsanteDueStati;

// Widths of the three status-bar panels for a window W twips wide.
std::array<int, 3> LarghezzePannelli(int larghezzaTwips);

// The main window: a multiple-document frame holding the section editors,
// with the launch buttons on a shaded left panel and a painted title page.
class frmMain : public QMainWindow {
    Q_OBJECT

public:
    frmMain(ModCalvex& mod, QWidget* parent = nullptr);
    ~frmMain() override;

    ModCalvex& Modulo() { return mod_; }
    QMdiArea* areaDocumenti() const { return area_; }
    // Check1(0) "Esci", Check1(1) "Sezione Rettangolare", Check1(2) "Sezione a T".
    PulsanteDueStati* Check1(int indice) const { return check1_[static_cast<std::size_t>(indice)]; }
    QLabel* Pannello(int indice) const { return pannelli_[static_cast<std::size_t>(indice)]; }
    QWidget* Picture4() const;
    QWidget* Picture1() const;
    // The open editor of a kind, or none.
    frmSezione* Editore(int tipo) const;

    void AvviaSezRett();
    void AvviaSezT();
    // Layout of the status bar, the logo and the title page.
    void displaycambia();
    void ImpostaSfondo();

    // The "File" menu: the run's sections from and to a project file.
    // "Nuovo" and "Apri..." ask first when the run holds changes not saved;
    // Salva and SalvaConNome return true when the file was written.
    void Nuovo();
    void Apri();
    bool Salva();
    bool SalvaConNome();
    // The menu's commands, in this order: Nuovo, Apri..., Salva, Salva con nome...
    QAction* ComandoFile(int indice) const {
        return comandiFile_[static_cast<std::size_t>(indice)];
    }
    // The project file of the run; empty before the first open or save.
    const QString& FileProgetto() const { return percorso_; }
    // Whether the run holds what its file does not: edits an editor has not
    // registered, or sections or a W.lim other than those last opened or
    // saved. A run never saved that holds only new example sections has
    // nothing to save.
    bool ModificheNonSalvate() const;

protected:
    void showEvent(QShowEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* oggetto, QEvent* evento) override;

private:
    void clicPulsante(int indice);
    void avvia(TipoSezioneEditor tipo);
    // The editor window of a kind, made when it is not open.
    QMdiSubWindow* finestraEditore(TipoSezioneEditor tipo);
    // The editor of a kind becomes the active child, in front, with the focus.
    void portaDavanti(int tipo);
    void editoreChiuso(int tipo);
    void scriviData();
    void apriGuida();

    // Project files (MenuFile.cpp).
    void creaMenuFile();
    void aggiornaTitolo();
    void aggiornaModificato();
    // The question before an action that drops the run ("uscire"): true when
    // the action goes on (nothing to save, saved, or the changes discarded).
    bool confermaAbbandono(const QString& azione);
    // Saves into a file, asking its name when none is given.
    bool salva(QString percorso);
    // The run as a project, with each editor's W.lim as its box holds it.
    Progetto progettoCorrente() const;
    // The project becomes the run; its file's path, empty for a new run.
    void prendiProgetto(const Progetto& p, const QString& percorso);
    // A verification or design run is in progress in an editor.
    bool corsaInCorso() const;

    ModCalvex& mod_;
    QMdiArea* area_ = nullptr;
    PannelloPulsanti* pannello_ = nullptr;
    std::array<PulsanteDueStati*, 3> check1_{};
    std::array<QLabel*, 3> pannelli_{};
    std::array<QMdiSubWindow*, 3> editori_{};
    bool caricata_ = false;

    QString titolo_;
    std::array<QAction*, 4> comandiFile_{};
    QString percorso_;
    // The project's bytes as last opened or saved; empty for a new run.
    QByteArray salvato_;
    // The project's W.lim of each kind (element 1 rectangular, 2 T): what an
    // editor starts with when it opens. The open editor's own box is a
    // setting of the window, lost when it closes.
    std::array<QString, 3> wlim_;
    // Looks again at what is not saved a moment after the user acted.
    QTimer* controlloModifiche_ = nullptr;
    // What the caption's marker shows.
    bool modificato_ = false;
};

} // namespace calvex::app
