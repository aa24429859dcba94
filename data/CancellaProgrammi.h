#pragma once
// Deleting an athlete with every training programme, or one programme, with the rows that hang on
// a programme (its workouts, its last confirmed training, its places in the print and chart queues).
// Each call is one transaction of a few statements: on any failure nothing is deleted, and the
// error comes back for the window to show.
#include "base/clsError.h"
#include "db/Connection.h"

#include <QString>
#include <optional>

// The athlete row and all of the athlete's programmes; no error when everything was deleted.
std::optional<clsError> EliminaAtleta(const db::ConnectionPtr &cn, const QString &codice);

// One programme (header and the rows above); no error when everything was deleted.
std::optional<clsError> EliminaProgramma(const db::ConnectionPtr &cn, qint32 numero);
