// The "File" menu as the user meets it: saving a run and opening it again,
// a file that does not open, the question before dropping changes not saved,
// the caption with the file's name and the marker of changes.

#include "MainDiProva.h"
#include "ProgrammaDiProva.h"
#include "editor/frmSezione.h"
#include "project/FileProgetto.h"
#include "shell/CasellaTesto.h"
#include "shell/frmMain.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTemporaryDir>
#include <QWindow>
#include <QtTest>

#include <functional>
#include <map>

using namespace calvex;
using namespace calvex::app;

namespace {

using Programma = ProgrammaDiProva;

const QString caption = QStringLiteral("[Karnel] - Calvex - Sezioni in c.a. - Vers. 2020.2");

// A key with Ctrl (and Shift) where the user's focus is.
void scorciatoia(Programma& p, Qt::Key tasto, bool maiuscolo = false) {
    QWidget* dove = QApplication::focusWidget();
    QTest::keyClick(dove != nullptr ? dove : p.finestra.get(), tasto,
                    Qt::ControlModifier | (maiuscolo ? Qt::ShiftModifier : Qt::NoModifier));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The caption as the window shows it, the marker of changes drawn or not.
QString titoloMostrato(const Programma& p) {
    return p.finestra->windowHandle()->title();
}

// The run as a file would hold it (the W.lim of an editor never opened is
// the one every editor starts with).
QByteArray run(const Programma& p) {
    const auto wlim = [&](int tipo) {
        const frmSezione* e = p.finestra->Editore(tipo);
        return e != nullptr ? e->txtSLE[6]->Testo() : QString::fromLatin1(WlimIniziale);
    };
    return ScriviProgetto(
        ProgettoInCorso(*p.mod.GestoreSezioni, wlim(SezioneRettangolare), wlim(SezioneT)));
}

QByteArray leggi(const QString& percorso) {
    QFile f(percorso);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A run of one registered rectangular section, never saved.
frmSezione& unaSezione(Programma& p) {
    frmSezione& e = p.apri(SezioneRettangolare);
    Digita(e, SezioneValida(e));
    Premi(e.Command8);
    return e;
}

} // namespace

class TestMenuFile : public QObject {
    Q_OBJECT

private slots:
    void menuAndShortcuts() {
        Programma p;
        const QList<QAction*> barra = p.finestra->menuBar()->actions();
        QCOMPARE(barra.size(), 3);
        QCOMPARE(barra[0]->text(), QStringLiteral("&File"));
        QCOMPARE(barra[1]->text(), QStringLiteral("&Help"));
        QCOMPARE(barra[2]->text(), QStringLiteral("&Esci"));
        const QList<QAction*> voci = barra[0]->menu()->actions();
        const QString testi[] = {QStringLiteral("&Nuovo"), QStringLiteral("&Apri..."),
                                 QStringLiteral("&Salva"), QStringLiteral("Salva con &nome...")};
        const QKeySequence tasti[] = {
            QKeySequence(QStringLiteral("Ctrl+N")), QKeySequence(QStringLiteral("Ctrl+O")),
            QKeySequence(QStringLiteral("Ctrl+S")), QKeySequence(QStringLiteral("Ctrl+Shift+S"))};
        QCOMPARE(voci.size(), 4);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(voci[i], p.finestra->ComandoFile(i));
            QCOMPARE(voci[i]->text(), testi[i]);
            QCOMPARE(voci[i]->shortcut(), tasti[i]);
        }
        // A run of new example sections holds nothing to save: the program's
        // own caption, and "Esci" asks nothing.
        QCOMPARE(titoloMostrato(p), caption);
        p.apri(SezioneRettangolare);
        p.apri(SezioneT);
        QVERIFY(!p.finestra->ModificheNonSalvate());
        QTest::mouseClick(p.finestra->Check1(0), Qt::LeftButton);
        QVERIFY(!p.finestra->isVisible());
        QVERIFY(p.servizi.messaggi.empty());
    }

    // A run with both kinds saved, emptied and opened again: the same
    // sections, each editor on the first section of its kind, verified.
    void saveAndReopen() {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("edificio.calvex"));
        Programma p;
        frmSezione& r = unaSezione(p);
        Premi(r.Command3);
        Digita(r, SezioneValida(r, {{2, "600"}, {23, "Trave 2"}}));
        Premi(r.Command8);
        frmSezione& t = p.apri(SezioneT);
        Digita(t, SezioneValida(t, {{23, "Trave T"}}));
        ApriPagina(t.SSTab1, 4);
        ModCalvex::SelezionaTesto(t.txtSLE[6]);
        QTest::keyClicks(t.txtSLE[6], QStringLiteral("0,2"));
        Premi(t.Command8);
        QVERIFY(p.servizi.messaggi.empty());
        const QByteArray prima = run(p);

        // Ctrl+S on a run never saved asks for the name.
        p.servizi.fileScelti = {percorso};
        scorciatoia(p, Qt::Key_S);
        QCOMPARE(p.servizi.dialoghiFile.size(), std::size_t{1});
        QVERIFY(p.servizi.dialoghiFile[0].salva);
        QCOMPARE(p.servizi.dialoghiFile[0].filtro, QStringLiteral("Progetto Calvex (*.calvex)"));
        QCOMPARE(leggi(percorso), prima);
        QCOMPARE(titoloMostrato(p), caption + QStringLiteral(" - edificio.calvex"));

        // Nuovo: nothing to ask, the run empty as at start-up.
        scorciatoia(p, Qt::Key_N);
        QVERIFY(p.servizi.messaggi.empty());
        QCOMPARE(p.mod.GestoreSezioni->Sezioni()->Count(), 0);
        QCOMPARE(p.mod.TipiSezione, std::vector<int32_t>{0});
        QVERIFY(p.finestra->Editore(SezioneRettangolare) == nullptr);
        QVERIFY(p.finestra->Editore(SezioneT) == nullptr);
        QVERIFY(p.finestra->Check1(1)->isEnabled() && !p.finestra->Check1(1)->isChecked());
        QCOMPARE(titoloMostrato(p), caption);

        p.servizi.fileScelti = {percorso};
        scorciatoia(p, Qt::Key_O);
        QVERIFY(p.servizi.messaggi.empty());
        QCOMPARE(p.mod.TipiSezione, (std::vector<int32_t>{0, 1, 1, 2}));
        QCOMPARE(run(p), prima);
        QCOMPARE(titoloMostrato(p), caption + QStringLiteral(" - edificio.calvex"));
        QVERIFY(!p.finestra->ModificheNonSalvate());
        for (const auto& [tipo, n, base] :
             {std::tuple{SezioneRettangolare, 1, "300"}, std::tuple{SezioneT, 3, "800"}}) {
            frmSezione* e = p.finestra->Editore(tipo);
            QVERIFY(e != nullptr && e->isVisible());
            QVERIFY(!p.finestra->Check1(tipo)->isEnabled() &&
                    p.finestra->Check1(tipo)->isChecked());
            QCOMPARE(e->lblSezCorrente->text(), QString::number(n));
            QCOMPARE(e->lblSezTot->text(), QStringLiteral("3"));
            QCOMPARE(e->Text1[1]->Testo(), QString::fromLatin1(base));
            QCOMPARE(e->Sezione(), p.mod.GestoreSezioni->Sezioni()->Item(n).get());
            QCOMPARE(e->SezioneModificata, int16_t{0});
            QVERIFY(e->ListView1->topLevelItemCount() > 0);
            QVERIFY(e->lblSLE[0]->text().startsWith(QStringLiteral("Wk =")));
        }
        QCOMPARE(p.finestra->Editore(SezioneT)->txtSLE[6]->Testo(), QStringLiteral("0,2"));
        QVERIFY(p.finestra->Editore(SezioneRettangolare)->Command5->isEnabled());
        // The editor of section 1 in front.
        QCOMPARE(p.finestra->areaDocumenti()->activeSubWindow()->widget(),
                 p.finestra->Editore(SezioneRettangolare));
        // Closed and launched again, the T editor starts on a new example
        // section, with the project's W.lim.
        Premi(p.finestra->Editore(SezioneT)->Command9);
        frmSezione& nuovo = p.apri(SezioneT);
        QCOMPARE(nuovo.lblSezCorrente->text(), QStringLiteral("4"));
        QCOMPARE(nuovo.txtSLE[6]->Testo(), QStringLiteral("0,2"));
        QTRY_VERIFY(p.finestra->isWindowModified());
    }

    // A file that does not open changes nothing: sections, editors, caption.
    void failedOpenChangesNothing() {
        QTemporaryDir cartella;
        const QString buono = cartella.filePath(QStringLiteral("buono.calvex"));
        const QString rotto = cartella.filePath(QStringLiteral("rotto.calvex"));
        QFile f(rotto);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("{\"formato\": \"calvex-progetto\", \"versione\": 1,");
        f.close();
        Programma p;
        frmSezione& e = unaSezione(p);
        p.servizi.fileScelti = {buono};
        p.finestra->ComandoFile(3)->trigger();
        // Changes: a new section, edits not registered.
        Premi(e.Command3);
        Digita(e, SezioneValida(e, {{23, "seconda"}}));
        QVERIFY(p.servizi.messaggi.empty());
        QTRY_VERIFY(p.finestra->isWindowModified());
        const QByteArray prima = run(p);
        const QString titolo = titoloMostrato(p);
        QCOMPARE(titolo, caption + QStringLiteral(" - buono.calvex*"));

        for (const QString& file : {rotto, cartella.filePath(QStringLiteral("manca.calvex"))}) {
            p.servizi.messaggi.clear();
            p.servizi.risposte = {RispostaMessaggio::No};
            p.servizi.fileScelti = {file};
            scorciatoia(p, Qt::Key_O);
            QCOMPARE(p.servizi.messaggi.size(), std::size_t{2});
            const MessaggioRegistrato& m = p.servizi.messaggi[1];
            QCOMPARE(m.icona, IconaMessaggio::Critica);
            QVERIFY2(m.testo.startsWith(QStringLiteral("Impossibile aprire il progetto \"") +
                                        QDir::toNativeSeparators(file)),
                     qPrintable(m.testo));
            QCOMPARE(run(p), prima);
            QCOMPARE(p.mod.TipiSezione, (std::vector<int32_t>{0, 1, 1}));
            QCOMPARE(p.finestra->Editore(SezioneRettangolare), &e);
            QCOMPARE(e.lblSezCorrente->text(), QStringLiteral("2"));
            QCOMPARE(e.Text1[23]->Testo(), QStringLiteral("seconda"));
            QCOMPARE(e.SezioneModificata, int16_t{1});
            QCOMPARE(p.finestra->FileProgetto(), QFileInfo(buono).absoluteFilePath());
            QCOMPARE(titoloMostrato(p), titolo);
        }
    }

    // Changes not saved: the question before "Nuovo", "Apri..." and the end
    // of the program. Yes saves (a save cancelled or failed stops the
    // action), No drops the changes, Cancel stops.
    void questionBeforeDropping_data() {
        QTest::addColumn<QString>("azione");
        QTest::addColumn<int>("risposta");
        QTest::addColumn<QString>("salvaIn");
        QTest::addColumn<bool>("salvato");
        QTest::addColumn<bool>("eseguita");
        const int si = static_cast<int>(RispostaMessaggio::Si);
        const int no = static_cast<int>(RispostaMessaggio::No);
        const int annulla = static_cast<int>(RispostaMessaggio::Annulla);
        const QString file = QStringLiteral("nuovo.calvex");
        const QString senzaCartella = QStringLiteral("manca/nuovo.calvex");
        for (const QString azione : {"Nuovo", "Apri", "Esci"}) {
            const QByteArray a = azione.toLatin1();
            QTest::addRow("%s cancel", a.constData())
                << azione << annulla << QString() << false << false;
            QTest::addRow("%s no", a.constData()) << azione << no << QString() << false << true;
            QTest::addRow("%s yes", a.constData()) << azione << si << file << true << true;
            QTest::addRow("%s yes, dialog cancelled", a.constData())
                << azione << si << QString() << false << false;
            QTest::addRow("%s yes, save failed", a.constData())
                << azione << si << senzaCartella << false << false;
        }
    }
    void questionBeforeDropping() {
        QFETCH(QString, azione);
        QFETCH(int, risposta);
        QFETCH(QString, salvaIn);
        QFETCH(bool, salvato);
        QFETCH(bool, eseguita);
        QTemporaryDir cartella;
        // The file "Apri..." opens: one T section.
        const QString altro = cartella.filePath(QStringLiteral("altro.calvex"));
        {
            Programma q;
            frmSezione& t = q.apri(SezioneT);
            Digita(t, SezioneValida(t));
            Premi(t.Command8);
            q.servizi.fileScelti = {altro};
            QVERIFY(q.finestra->SalvaConNome());
        }
        Programma p;
        unaSezione(p);
        QVERIFY(p.finestra->ModificheNonSalvate());
        p.servizi.risposte = {static_cast<RispostaMessaggio>(risposta)};
        if (!salvaIn.isEmpty())
            p.servizi.fileScelti.push_back(cartella.filePath(salvaIn));
        if (risposta == static_cast<int>(RispostaMessaggio::Si) && salvaIn.isEmpty())
            p.servizi.fileScelti.push_back(QString());
        p.servizi.fileScelti.push_back(altro);
        if (azione == QLatin1String("Nuovo"))
            p.finestra->ComandoFile(0)->trigger();
        else if (azione == QLatin1String("Apri"))
            p.finestra->ComandoFile(1)->trigger();
        else
            QTest::mouseClick(p.finestra->Check1(0), Qt::LeftButton);

        QVERIFY(!p.servizi.messaggi.empty());
        const MessaggioRegistrato& domanda = p.servizi.messaggi[0];
        QCOMPARE(domanda.icona, IconaMessaggio::Domanda);
        QCOMPARE(domanda.pulsanti, PulsantiMessaggio::SiNoAnnulla);
        const QString fine = azione == QLatin1String("Nuovo")  ? "creare un nuovo progetto?"
                             : azione == QLatin1String("Apri") ? "aprire un altro progetto?"
                                                               : "uscire?";
        QCOMPARE(domanda.testo, QStringLiteral("Attenzione!\n\nLe modifiche al progetto non sono "
                                               "state salvate\n\nSalvare le modifiche prima di ") +
                                    fine);
        QCOMPARE(QFile::exists(cartella.filePath(QStringLiteral("nuovo.calvex"))), salvato);
        if (salvaIn.startsWith(QLatin1String("manca"))) {
            QCOMPARE(p.servizi.messaggi.size(), std::size_t{2});
            QVERIFY(p.servizi.messaggi[1].testo.startsWith(
                QStringLiteral("Impossibile salvare il progetto")));
        }
        if (azione == QLatin1String("Esci")) {
            QCOMPARE(p.finestra->isVisible(), !eseguita);
            // The program goes on with its "Esci" button up.
            if (!eseguita)
                QVERIFY(!p.finestra->Check1(0)->isChecked());
            return;
        }
        QVERIFY(p.finestra->isVisible());
        const int sezioni = p.mod.GestoreSezioni->Sezioni()->Count();
        if (!eseguita)
            QCOMPARE(sezioni, 1);
        else if (azione == QLatin1String("Nuovo"))
            QCOMPARE(sezioni, 0);
        else
            QCOMPARE(p.mod.TipiSezione, (std::vector<int32_t>{0, 2}));
        QCOMPARE(p.finestra->Editore(SezioneRettangolare) != nullptr, !eseguita);
    }

    // The caption: the file's name after the program's, and the marker of
    // changes from any edit or change of a section until the next save.
    void captionMarksChanges() {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("prova.calvex"));
        const QString salvato = caption + QStringLiteral(" - prova.calvex");
        Programma p;
        const auto editore = [&] { return p.finestra->Editore(SezioneRettangolare); };
        frmSezione& e = p.apri(SezioneRettangolare);
        QCOMPARE(titoloMostrato(p), caption);
        QCOMPARE(p.finestra->windowTitle(), caption + QStringLiteral("[*]"));
        // An edit.
        Digita(e, {{1, "3"}});
        QTRY_COMPARE(titoloMostrato(p), caption + QStringLiteral("*"));
        Digita(e, SezioneValida(e));
        Premi(e.Command8);
        QCOMPARE(e.SezioneModificata, int16_t{0});
        // Registered and verified: still not saved.
        QTest::qWait(300);
        QCOMPARE(titoloMostrato(p), caption + QStringLiteral("*"));
        p.servizi.fileScelti = {percorso};
        scorciatoia(p, Qt::Key_S, true);
        QCOMPARE(titoloMostrato(p), salvato);

        // Every way a section changes shows until the next save: a new
        // section, the view of the code minimums for columns in an editor
        // just opened on the file, registering.
        const std::function<void()> cambi[] = {
            [&] { Premi(editore()->Command3); },
            [&] {
                p.finestra->ComandoFile(0)->trigger();
                p.servizi.fileScelti = {percorso};
                p.finestra->ComandoFile(1)->trigger();
                QCOMPARE(titoloMostrato(p), salvato);
                frmSezione* aperto = editore();
                ApriPagina(aperto->SSTab1, 5);
                QTest::mouseClick(aperto->Option2, Qt::LeftButton, {},
                                  QPoint(6, aperto->Option2->height() / 2));
                QCOMPARE(aperto->Sezione()->TipoSezione(), std::string("Pilastro"));
            },
            [&] {
                Digita(*editore(), {{14, "95"}});
                Premi(editore()->Command8);
            },
        };
        for (const auto& cambio : cambi) {
            cambio();
            QVERIFY(p.servizi.messaggi.empty());
            QTRY_COMPARE(titoloMostrato(p), salvato + QStringLiteral("*"));
            scorciatoia(p, Qt::Key_S);
            QCOMPARE(titoloMostrato(p), salvato);
            QCOMPARE(leggi(percorso), run(p));
        }
        QCOMPARE(p.servizi.dialoghiFile.size(), std::size_t{2});
        // Closing the editor changes nothing of the project.
        Premi(editore()->Command9);
        QTest::qWait(300);
        QCOMPARE(titoloMostrato(p), salvato);
        QVERIFY(!p.finestra->ModificheNonSalvate());
    }

    // Saving: an edit not registered is registered first on request; a file
    // that would not open again is not written; a folder that does not exist
    // gives the message. The caption keeps the marker.
    void savingAsksAndRefuses() {
        QTemporaryDir cartella;
        const QString percorso = cartella.filePath(QStringLiteral("prova.calvex"));
        Programma p;
        frmSezione& e = unaSezione(p);
        // A W.lim the input check refuses.
        ApriPagina(e.SSTab1, 4);
        ModCalvex::SelezionaTesto(e.txtSLE[6]);
        QTest::keyClicks(e.txtSLE[6], QStringLiteral("0,3x"));
        p.servizi.risposte = {RispostaMessaggio::Annulla};
        scorciatoia(p, Qt::Key_S);
        QCOMPARE(p.servizi.messaggi.size(), std::size_t{1});
        QCOMPARE(p.servizi.messaggi[0].testo,
                 frmSezione::DomandaRegistrazione(QStringLiteral("salvare il Progetto")));
        QVERIFY(p.servizi.dialoghiFile.empty());
        // No: saved as it stands, which would not open.
        p.servizi.risposte = {RispostaMessaggio::No};
        p.servizi.fileScelti = {percorso};
        scorciatoia(p, Qt::Key_S);
        QCOMPARE(p.servizi.messaggi.size(), std::size_t{3});
        QVERIFY2(p.servizi.messaggi[2].testo.startsWith(
                     QStringLiteral("Impossibile salvare il progetto \"%1\":\nSezione 1: ")
                         .arg(QDir::toNativeSeparators(percorso))),
                 qPrintable(p.servizi.messaggi[2].testo));
        QVERIFY(!QFile::exists(percorso));
        // Yes: registering finds the fault, nothing is saved.
        p.servizi.risposte = {RispostaMessaggio::Si};
        p.servizi.fileScelti = {percorso};
        scorciatoia(p, Qt::Key_S);
        QCOMPARE(p.servizi.messaggi.size(), std::size_t{5});
        QCOMPARE(p.servizi.messaggi[4].titolo,
                 QStringLiteral("Controllo Dati Sezione e Materiali"));
        QVERIFY(!QFile::exists(percorso));

        ModCalvex::SelezionaTesto(e.txtSLE[6]);
        QTest::keyClicks(e.txtSLE[6], QStringLiteral("0,25"));
        p.servizi.messaggi.clear();
        p.servizi.risposte = {RispostaMessaggio::No};
        p.servizi.fileScelti = {cartella.filePath(QStringLiteral("manca/prova.calvex"))};
        scorciatoia(p, Qt::Key_S);
        QCOMPARE(p.servizi.messaggi.size(), std::size_t{2});
        QCOMPARE(p.servizi.messaggi[1].icona, IconaMessaggio::Critica);
        QVERIFY(p.servizi.messaggi[1].testo.startsWith(
            QStringLiteral("Impossibile salvare il progetto")));
        QCOMPARE(p.finestra->FileProgetto(), QString());
        QTRY_COMPARE(titoloMostrato(p), caption + QStringLiteral("*"));

        // Yes: registered, verified and saved with the new W.lim.
        p.servizi.risposte = {RispostaMessaggio::Si};
        p.servizi.fileScelti = {percorso};
        scorciatoia(p, Qt::Key_S);
        QCOMPARE(e.SezioneModificata, int16_t{0});
        QVERIFY(leggi(percorso).contains("\"rettangolare\": \"0,25\""));
        QCOMPARE(titoloMostrato(p), caption + QStringLiteral(" - prova.calvex"));
    }

    // While a run lets events run, the file commands start nothing.
    void noFileCommandInsideARun() {
        Programma p;
        frmSezione& e = p.apri(SezioneRettangolare);
        Digita(e, SezioneValida(e));
        int dentro = 0;
        p.servizi.allElaborazione = [&] {
            ++dentro;
            for (QAction* a : {p.finestra->ComandoFile(0), p.finestra->ComandoFile(1),
                               p.finestra->ComandoFile(2)})
                a->trigger();
            QVERIFY(!p.finestra->close());
        };
        Premi(e.Command8);
        p.servizi.allElaborazione = nullptr;
        QVERIFY(dentro > 0);
        QVERIFY(p.servizi.messaggi.empty());
        QVERIFY(p.servizi.dialoghiFile.empty());
        QCOMPARE(p.mod.GestoreSezioni->Sezioni()->Count(), 1);
        QVERIFY(p.finestra->isVisible());
    }
};

CALVEX_QTEST_MAIN(TestMenuFile)
#include "test_menuFile.moc"
