#pragma once
// The archive look-ups the stored workout text needs when it is read: an athlete's sex, birth date
// and weight, an exercise's weight coefficients and a unit's display mask. They are functions so
// that readers can be given other sources (tests, a window's own record objects); the defaults read
// the database on a connection.
#include "db/Connection.h"

#include <QDate>
#include <QString>
#include <functional>
#include <optional>

namespace modKorlib {

struct tDatiAtleta
{
    QString Sesso;
    QDate DataNascita; // the zero date when the archive holds none
    double Peso = 0;
};

struct tCoefficientiEsercizio
{
    double EsPerM = 0; // percent of the body weight, male and female athletes
    double EsPerF = 0;
};

struct tRicercheArchivi
{
    // By athlete code (CodiceSoggetto); nothing when the athlete is not in the archive.
    std::function<std::optional<tDatiAtleta>(const QString &codice)> atleta;
    // By exercise number as plain decimal text ("12").
    std::function<std::optional<tCoefficientiEsercizio>(const QString &esNum)> esercizio;
    // The unit's MASKUM by its code; nothing when the unit is not in the table.
    std::function<std::optional<QString>(const QString &codUM)> maschera;

    // Look-ups left empty become the defaults on cn.
    tRicercheArchivi completate(const db::ConnectionPtr &cn) const;
};

// The athlete's age in calendar years on `oggi` (the birthday is not considered); none without a
// birth date, which the archive holds as the zero date.
std::optional<int> EtaAtleta(const QDate &nascita, const QDate &oggi);
// The theoretical maximum heart rate: 220 minus the age, 210 minus the age for a woman; none
// without a birth date, never one worked out from the zero date's year.
std::optional<int> FCMassimaTeorica(bool femmina, const QDate &nascita, const QDate &oggi);

// The look-ups through the record classes (athletes, units) and the exercise table on cn.
tRicercheArchivi RicercheSuConnessione(const db::ConnectionPtr &cn);

} // namespace modKorlib
