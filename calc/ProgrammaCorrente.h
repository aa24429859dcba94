#pragma once
// What the windows opened from the programme editor (viewers, print dialogs, charts) read of the
// programme it shows. Those windows are modal over the editor, so a snapshot taken when one opens
// equals what the editor displays for as long as it stays open; unsaved edits are included.
#include <QString>
#include <QtGlobal>

struct ProgrammaCorrente {
    qint32 NumeroAllenamento = 0;
    QString CodiceSoggetto;      // athlete code (value of the athlete combo)
    QString RagioneSociale;      // athlete name (text of the athlete combo)
    QString IDAllenamento;       // programme identifier, up to two characters
    QString Data;                // "dd/mm/yyyy" as the date field shows it
    QString Periodizzazione;     // periodisation description (text of the periodisation combo)
    // Workout 1, number texts as the fields' values give them.
    QString CaricoMinimo;
    QString CaricoMassimo;
    QString CaricoLimite;
    QString PercentualeScarico;
    QString lblFC;               // " Frequenza cardiaca massima teorica: " followed by the value

    // The maximum heart rate: the caption's text after ": ".
    QString FCMax() const
    {
        const int at = lblFC.indexOf(QStringLiteral(": "));
        return at < 0 ? QString() : lblFC.mid(at + 2);
    }
};
