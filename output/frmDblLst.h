#pragma once
// "Stampa Generale": the print queue kept in the database. The programmes listed on the left go
// into the queue on the right by a double click or "Aggiungi"/"Aggiungi Tutti" and leave it by a
// double click or "Rimuovi"/"Rimuovi Tutti"; "Stampa" prints every queued programme, whole cycle
// and no legend, and flags it as printed. The chart queue (frmDblLstG) is the same window over
// another queue table, whose "Stampa" draws the annual chart.
#include <QDialog>
#include <QVariant>
#include <array>
#include <memory>

class DataGrid;
class QLabel;
class QToolButton;
class clsError;
class clsRecordBase;

class frmDblLst : public QDialog
{
    Q_OBJECT
public:
    explicit frmDblLst(QWidget *parent = nullptr);
    ~frmDblLst() override;

    enum Pulsante { kAggiungi, kAggiungiTutti, kRimuovi, kRimuoviTutti, kNonStampati, kTutti, kStampa, kUscita };
    // Which programmes the left list holds: not "S" (the print queue at opening), "N" only, or all
    // (the chart queue).
    enum Elenco { kDaStampare, kSoloNonStampati, kTuttiGliAllenamenti };

    std::array<DataGrid *, 2> ssDbgrid{};
    std::array<QLabel *, 3> Label1{};
    std::array<QToolButton *, 8> ssCmd{};

    // The text of the programme list: the stored list with its condition before the order.
    static QString TestoElenco(const QString &testoMemorizzato, Elenco elenco);
    // The text of a queue list listing the queue table's own programme numbers.
    static QString TestoCoda(const QString &testoMemorizzato, const QString &tabella);

protected:
    struct Configurazione {
        QString titolo;
        int larghezza, altezza;     // twips
        int dx, dy;                 // the controls' offset from the print queue's layout
        QString comandoCoda;        // the queue list
        QString comandoSvuota;      // empties the queue table
        QString tabella;
        bool filtri;                // buttons 4 and 5 and their label are shown
    };
    frmDblLst(const Configurazione &configurazione, std::unique_ptr<clsRecordBase> coda, QWidget *parent);

    // "Stampa": the batch print here, the annual chart in the chart queue.
    virtual void Stampa();
    // The programme numbers of the queue, in the list's order, skipping rows of deleted programmes.
    QList<qint32> ProgrammiInCoda() const;
    void messaggio(const QString &testo);

private slots:
    void ssCmd_Click(int index);
    void ssDbgrid_DblClick(int grid, int row);
    void objTab_onError(clsError &oErr);

private:
    void creaControlli();
    void Form_Load();
    void caricaElenco(Elenco elenco);
    void aggiornaCoda();
    void eseguiElenco(const QString &comando, const QString &testo, DataGrid *griglia);
    bool accoda(int row);
    bool rimuovi(qint32 numero);
    void aggiungiTutti();
    void rimuoviTutti();
    void rimuoviSelezionati();
    void aggiungiSelezionati();
    QVariant valore(int grid, int row, int column) const;
    qint32 numero(int grid, int row, bool *ok) const;
    QString stampato(int grid, int row) const;
    bool fallito();

    Configurazione m_conf;
    std::unique_ptr<clsRecordBase> objTab;
    Elenco m_elenco = kDaStampare;
    QString m_errore; // the first failure of a record object in one operation
};
