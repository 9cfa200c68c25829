#pragma once

#include "shell/ModCalvex.h"

#include <QMainWindow>

#include <array>

class QLabel;
class QMdiArea;
class QMdiSubWindow;

namespace calvex::app {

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

protected:
    void showEvent(QShowEvent* evento) override;
    void changeEvent(QEvent* evento) override;
    void resizeEvent(QResizeEvent* evento) override;
    void closeEvent(QCloseEvent* evento) override;

private:
    void clicPulsante(int indice);
    void avvia(TipoSezioneEditor tipo);
    // The editor of a kind becomes the active child, in front, with the focus.
    void portaDavanti(int tipo);
    void editoreChiuso(int tipo);
    void scriviData();
    void apriGuida();

    ModCalvex& mod_;
    QMdiArea* area_ = nullptr;
    PannelloPulsanti* pannello_ = nullptr;
    std::array<PulsanteDueStati*, 3> check1_{};
    std::array<QLabel*, 3> pannelli_{};
    std::array<QMdiSubWindow*, 3> editori_{};
    bool caricata_ = false;
};

} // namespace calvex::app
