#pragma once
// A stored programme as the programme editor shows it, for testing the windows the editor opens
// (viewers, print dialogs, charts) without the editor: the snapshot they receive, and the body
// weight the editor leaves for the kilocalories when it shows the athlete.
#include "TempDatabase.h"
#include "calc/ProgrammaCorrente.h"

#include <QDate>

namespace ProgrammaFixture {

// Programme `numero` of the database as the editor displays it: athlete code and name, identifier,
// date, periodisation description, workout-1 loads and unloading percentage, and the heart-rate
// caption (220 minus the age, 210 for women, the age counted from the year of birth; an athlete
// without a birth date counts from 1899). Sets modKorlib::dPesoAtleta to the athlete's weight.
// Throws std::runtime_error when the programme is not stored.
ProgrammaCorrente daArchivio(TempDatabase &db, qint32 numero, const QDate &oggi = QDate::currentDate());

// Fills a database built from the schema only with the stored programmes of the end-to-end
// computation fixture (101, 107, 114 and 116 with their reference lists) and the periodisation
// list of the sample data, so the programmes can be opened by their descriptions.
// Throws std::runtime_error when the SQL fails.
void caricaProgrammiGolden(TempDatabase &db);

// On the sample data: stores programme `numero`, of the athlete and periodisation of the sample
// running programme (20), with a first workout of the given rows of the stored workout text (each
// twelve fields followed by "#", then "^"), the rest empty. Throws std::runtime_error when the SQL fails.
void salvaProgrammaDiCorsa(TempDatabase &db, qint32 numero, const QStringList &righe);

// On the sample data: a coach's equipment rows after the grips, each described and named its own
// way: 60 described "m1200" under the mnemonic "PISTA12", 61 the other way round, and 62 to 64
// described and named "m-400", "m0" and "mabc". Throws std::runtime_error when the SQL fails.
void aggiungiModalitaDelCoach(TempDatabase &db);

} // namespace ProgrammaFixture
