#pragma once
// What leaving a load cell by Tab makes of its text in the two row editors (the programme grid and
// the template's row editor): the text the cell shows once left and the load the computation reads
// from what the row stores. Shared by the properties of the load cell.
#include "ProgramState.h"
#include "RegoleSuArchivi.h"
#include "calc/PreparaVisione.h"
#include "calc/RegoleRiga.h"
#include "calc/TestoEsercizi.h"
#include "calc/clsRecord.h"
#include "data/modStdLoad.h"
#include "kxMaskInput.h"

#include <QHash>
#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace loadcell {

// A text read as the decimal number it shows (its point, if any, being the mask's).
inline double comeDecimale(const QString &text, const QString &mask)
{
    const int point = NumberMaskPoint(mask);
    const int at = point < 0 ? -1 : int(text.indexOf(mask[point]));
    const QString numero = at < 0 ? text : text.left(at) + u'.' + text.mid(at + 1);
    return numero.isEmpty() || numero == QLatin1String(".") ? 0 : numero.toDouble();
}

// The units with other decimal masks a coach can make in the "UM" window, beside the sample's KG.
inline void conAltreMaschere(ProgramState &state)
{
    for (const char *sql : {"INSERT INTO TabUnitaMisura VALUES ('PC', 'Percentuale', 1.0, '###.#')",
                            "INSERT INTO TabUnitaMisura VALUES ('DC', 'Decine', 1.0, '#.##')",
                            "INSERT INTO TabUnitaMisura VALUES ('LT', 'Litri', 1.0, '##.###')",
                            "INSERT INTO TabUnitaMisura VALUES ('QT', 'Quintali', 1.0, '####.#')"})
        ASSERT_TRUE(state.db.exec(sql)) << sql;
}

using Regole = RegoleSuArchivi;

// The cell was edited: what it holds is typed.
constexpr bool kDigitato = true;

// What Tab makes of a value in one editor: what the cell shows once left, and the load the
// computation reads from what the row stores.
struct Lasciato
{
    QString mostrato;
    double calcolato = 0;
};

// A number the stored load (three whole digits, two decimals) cannot hold exactly.
inline bool oltreIlCarico(double numero)
{
    return numero >= 1000 || std::abs(numero * 100 - std::round(numero * 100)) > 1e-6;
}

struct Proprieta
{
    ProgramState state;
    Regole griglia{RegoleRiga::Griglia()};
    Regole modello{RegoleRiga::Modello()};
    QHash<QString, std::optional<std::pair<Lasciato, Lasciato>>> visti; // by unit and value

    // Nothing when the editors refuse the value (the cell keeps it for correcting).
    std::optional<std::pair<Lasciato, Lasciato>> lascia(const QString &unita, const QString &valore)
    {
        const QString chiave = unita + u'|' + valore;
        if (const auto it = visti.constFind(chiave); it != visti.constEnd())
            return *it;
        clsRecord riga;
        riga.setUM(unita);
        const bool rifiutato = griglia.regole.applicaCarico(riga, valore, unita, kDigitato).has_value();
        const QString maschera = griglia.regole.mascheraCarico(unita);
        Lasciato g{ApplyMask(RegoleRiga::cifreCarico(riga.Carico(), maschera), maschera),
                   modKorlib::CaricoDiRiferimento(modStd::FormatByUM(riga.Carico(), unita), unita)};
        clsRecord rigaModello;
        rigaModello.setUM(unita);
        EXPECT_EQ(modello.regole.applicaCarico(rigaModello, valore, unita, kDigitato).has_value(), rifiutato)
            << valore.toStdString();
        const QString applicato = modKorlib::CaricoSeiCifre(rigaModello.Carico());
        Lasciato m{ApplyMask(modello.regole.cifreCampoCarico(rigaModello.Carico(), unita),
                             modello.regole.mascheraCampoCarico(unita)),
                   modKorlib::CaricoDiRiferimento(modStd::FormatByUM(applicato, unita), unita)};
        const std::optional<std::pair<Lasciato, Lasciato>> lasciato =
            rifiutato ? std::nullopt : std::optional{std::pair{g, m}};
        return *visti.insert(chiave, lasciato);
    }

    // What is wrong with leaving the cell showing `text`; nothing when the property holds: a text
    // that shows its point is that decimal number, and the cell shows once left the number stored,
    // which is the number computed. A number the row cannot hold is refused, and only such a one.
    std::optional<QString> viola(const QString &unita, const QString &mask, const QString &text)
    {
        const QString valore = NumberMaskDigits(text, mask);
        const int point = NumberMaskPoint(mask);
        const bool conPunto = point >= 0 && text.size() > point && text[point] == mask[point];
        const std::optional<std::pair<Lasciato, Lasciato>> lasciato = lascia(unita, valore);
        if (!lasciato) {
            // Digits that do not reach the point are read from the right ("05" under "##.###" is 0,005).
            const double numero = conPunto || point < 0
                                      ? comeDecimale(text, mask)
                                      : valore.toDouble() / std::pow(10.0, double(mask.size() - point - 1));
            if (oltreIlCarico(numero))
                return std::nullopt;
            return QStringLiteral("refused, though the row holds it");
        }
        for (const auto &[editore, l] : {std::pair{"the grid", lasciato->first}, std::pair{"the template", lasciato->second}}) {
            if (conPunto && l.calcolato != comeDecimale(text, mask))
                return QStringLiteral("%1 computes %2").arg(editore).arg(l.calcolato);
            if (comeDecimale(l.mostrato, mask) != l.calcolato)
                return QStringLiteral("%1 shows %2 once left and computes %3").arg(editore, l.mostrato).arg(l.calcolato);
        }
        return std::nullopt;
    }
};

} // namespace loadcell
