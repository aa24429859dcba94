#pragma once
// The rules of a row's load cell, shared by the two editors of rows: a unit gives the load its mask;
// a stored load is read into that mask as a reload shows it; typed load digits become the text the
// row keeps, or are refused with the reason. The row's other fields are RegoleRiga's.
#include <QHash>
#include <QString>
#include <optional>

class clsRecord;
class clsUM;

class RegoleCarico
{
public:
    // `unita`: the record object the masks are read through. `segnaposto`: a load may be the
    // placeholder worked out for each athlete (five nines), the load field then holding five digits
    // whatever the unit. `caricoNelFormato`: the row keeps a load in its unit's display form
    // ("012.50"), not as the digits typed.
    RegoleCarico(clsUM &unita, bool segnaposto, bool caricoNelFormato);

    // Whether the load field under `unita` shows the stored load exactly: the digits it shows of it,
    // read back as typed digits are, are the same number.
    bool caricoMostratoEsatto(const QString &carico, const QString &unita);
    // The text the load field under `unita` keeps for a stored load it shows exactly, the one leaving
    // the field stores ("000015" under "###" is "015", "006000" under "###.##" is "06000"); nothing
    // for a load it cannot show exactly.
    std::optional<QString> caricoDelCampo(const QString &carico, const QString &unita);
    // The row's load from what the load field holds; `editato`: the coach changed the field since
    // the window last wrote it. A load the unit cannot keep whole (1500 under "###") is refused, and
    // so is a new placeholder under a unit other than FC and KG: the row keeps its load and the
    // answer is the message telling why.
    std::optional<QString> applicaCarico(clsRecord &riga, const QString &valore, const QString &unita, bool editato);

    // The load's mask for a unit: a time unit's (first letter T), else the unit's display mask,
    // "###.##" for a unit missing from the table or whose mask holds no digit.
    QString mascheraCarico(const QString &unita);
    // The digits a mask holds (its characters but the separators).
    static int cifreMaschera(const QString &maschera);
    // What a load cell shows of a stored load: empty for a load of zero, otherwise its digits with
    // zeros in front, cut to the last ones the mask holds ("12" under "###.##" shows 000.12).
    static QString cifreCarico(const QString &carico, const QString &maschera);
    // The load text the row keeps for what a load cell holds.
    QString caricoDaMemorizzare(const QString &valore, const QString &unita);

    // The load field's mask: the unit's, widened in front to five digits where placeholders are
    // allowed and the unit's mask holds fewer ("###" gives "#####").
    QString mascheraCampoCarico(const QString &unita);
    // What the load field shows of a stored load: the placeholder as its five nines, any other load
    // as cifreCarico gives it under the unit's mask (with zeros in front where the field's mask
    // has separators, so that they fall where the unit puts them).
    QString cifreCampoCarico(const QString &carico, const QString &unita);
    // A load, as stored or typed, that stands for the value worked out for each athlete.
    static bool caricoSegnaposto(const QString &carico);
    // Whether a placeholder under this unit is worked out for the athlete (FC and KG only).
    static bool segnapostoCalcolato(const QString &unita);

    // While one is alive, each unit's mask is read once (a whole workout shown at a time).
    class Ridisegno
    {
    public:
        explicit Ridisegno(RegoleCarico &regole);
        ~Ridisegno();
        Ridisegno(const Ridisegno &) = delete;
        Ridisegno &operator=(const Ridisegno &) = delete;

    private:
        RegoleCarico &m_regole;
        bool m_era;
    };

private:
    clsUM &m_unita;
    bool m_segnaposto;
    bool m_caricoNelFormato;
    bool m_inRidisegno = false;
    QHash<QString, QString> m_maschere; // unit masks read during one redraw
};
