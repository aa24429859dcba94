// What a coach's corrections of a load mean, stated from the text as plain characters and checked on
// a real load field (a number mask, reached as Tab reaches it), under every kind of mask a coach can
// give a unit and on the text a unit change leaves (held for a new entry):
// - a digit deleted (BackSpace, Delete, a one-character selection deleted or cut) and a digit typed
//   at the same place is that digit replaced: every other digit and the point stay where they were;
// - a digit typed where its part has room, then BackSpace, leaves the text as it was;
// - a separator typed into a text that already shows its point changes no digit, and typed before
//   the point it leads into the decimals: the digit typed next is the first decimal;
// - a number typed or pasted into an empty cell, as a coach writes it, is shown as that number, and
//   once left is the number the row stores and the computation reads.
// The first failing case is the report.
#include "LoadCellLeft.h"
#include "textbox/kxTestHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <vector>

namespace {

struct TestoCella
{
    const char *unita, *maschera, *testo;
    bool trattenuto; // the text a unit change leaves, held for a new entry
};

// Loads as a reload shows them, the corrections coaches were seen to make, and the texts a deletion
// leaves; under every mask a unit can have.
const TestoCella kTesti[] = {
    {"KG", "###.##", "090.00", false}, {"KG", "###.##", "080.70", false}, {"KG", "###.##", "095.25", false},
    {"KG", "###.##", "046.00", false}, {"KG", "###.##", "123.45", false}, {"KG", "###.##", "000.05", false},
    {"KG", "###.##", "080.5", false},  {"KG", "###.##", "080.", false},   {"PC", "###.#", "080.5", false},
    {"PC", "###.#", "999.9", false},   {"PC", "###.#", "000.1", false},   {"DC", "#.##", "5.25", false},
    {"DC", "#.##", "0.50", false},     {"LT", "##.###", "23.450", false}, {"LT", "##.###", "05.125", false},
    {"QT", "####.#", "1234.5", false}, {"QT", "####.#", "0080.5", false}, {"UN", "###", "060", false},
    {"UN", "###", "60", false},        {"T", "#.##.##.#", "0.06.00.0", false},
    {"KG", "###.##", "090.00", true},  {"PC", "###.#", "080.5", true},    {"DC", "#.##", "1.50", true},
    {"UN", "###", "005", true},        {"T", "#.##.##.#", "0.06.00.0", true},
};

QString descrivi(const TestoCella &t)
{
    return QStringLiteral("\"%1\" under \"%2\"%3")
        .arg(QString::fromLatin1(t.testo), QString::fromLatin1(t.maschera),
             t.trattenuto ? QStringLiteral(" (held after a unit change)") : QString());
}

struct Passo
{
    Qt::Key key;
    Qt::KeyboardModifiers modifiers = Qt::NoModifier;
};

// A load field as the coach reaches it.
struct Campo
{
    kxTestHost host{7};

    Campo() { host.box->setNumberMask(true); }

    // The text as a reload or a unit change leaves it, the field then reached by Tab, the caret at
    // `at` (Home, then Right). A text ending in its point is what BackSpace leaves of its one
    // decimal.
    void apri(const TestoCella &t, int at)
    {
        const QString mask = QString::fromLatin1(t.maschera), testo = QString::fromLatin1(t.testo);
        const bool punto = testo.endsWith(u'.');
        host.other->setFocus(Qt::OtherFocusReason);
        host.box->setMask(mask);
        host.box->setValue(StripMask(testo, mask) + (punto ? QStringLiteral("5") : QString()));
        if (t.trattenuto)
            host.box->holdForEntry();
        host.focusBox();
        if (punto)
            premi({{Qt::Key_End}, {Qt::Key_Backspace}});
        ASSERT_EQ(host.box->Text(), testo) << "the start";
        QTest::keyClick(host.text1(), Qt::Key_Home);
        for (int i = 0; i < at; ++i)
            QTest::keyClick(host.text1(), Qt::Key_Right);
    }

    void premi(const std::vector<Passo> &passi)
    {
        for (const Passo &p : passi)
            QTest::keyClick(host.text1(), p.key, p.modifiers);
    }

    void cifra(int d) { QTest::keyClick(host.text1(), Qt::Key(Qt::Key_0 + d)); }

    QString testo() const { return host.box->Text(); }
};

// The ways to take one digit away: where the caret is put (0: before it, 1: after it) and the keys.
struct Cancellazione
{
    const char *nome;
    int dopo;
    std::vector<Passo> passi;
};

const std::vector<Cancellazione> &cancellazioni()
{
    static const std::vector<Cancellazione> modi = {
        {"BackSpace", 1, {{Qt::Key_Backspace}}},
        {"Delete", 0, {{Qt::Key_Delete}}},
        {"Shift+Right, Delete", 0, {{Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_Delete}}},
        {"Shift+Left, BackSpace", 1, {{Qt::Key_Left, Qt::ShiftModifier}, {Qt::Key_Backspace}}},
        {"Shift+Right, Ctrl+X", 0, {{Qt::Key_Right, Qt::ShiftModifier}, {Qt::Key_X, Qt::ControlModifier}}},
    };
    return modi;
}

bool cifraA(const QString &text, int i)
{
    return text[i] >= u'0' && text[i] <= u'9';
}

} // namespace

TEST(LoadCellProperty, ADigitDeletedAndTypedAgainIsThatDigitReplaced)
{
    Campo campo;
    std::optional<QString> primo;
    for (const TestoCella &t : kTesti) {
        const QString testo = QString::fromLatin1(t.testo);
        for (int i = 0; i < testo.size() && !primo; ++i) {
            if (!cifraA(testo, i))
                continue;
            for (const Cancellazione &c : cancellazioni()) {
                for (const int d : {0, 4, 8, 9}) {
                    QString atteso = testo;
                    atteso[i] = QChar(u'0' + d);
                    campo.apri(t, i + c.dopo);
                    campo.premi(c.passi);
                    campo.cifra(d);
                    if (campo.testo() != atteso && !primo)
                        primo = QStringLiteral("%1, caret at %2, %3, \"%4\": shows \"%5\", not \"%6\"")
                                    .arg(descrivi(t)).arg(i + c.dopo)
                                    .arg(QString::fromLatin1(c.nome)).arg(d).arg(campo.testo(), atteso);
                }
            }
        }
    }
    EXPECT_FALSE(primo) << primo.value_or(QString()).toStdString();
}

namespace {

// Whether a digit typed at `at` goes in by the coach's text: into a part that shows fewer digits than
// its places, or whose whole part has a zero in front to give way.
bool conSpazio(const QString &text, const QString &mask, int at)
{
    const int point = NumberMaskPoint(mask);
    if (point >= 0 && text.size() > point && text[point] == mask[point]) {
        if (at <= point)
            return text.startsWith(u'0');
        return text.size() - point - 1 < mask.size() - point - 1;
    }
    return StripMask(text, mask).size() < mask.count(u'#');
}

} // namespace

TEST(LoadCellProperty, ADigitTypedWhereThereIsRoomAndDeletedLeavesTheText)
{
    Campo campo;
    std::optional<QString> primo;
    for (const TestoCella &t : kTesti) {
        const QString testo = QString::fromLatin1(t.testo), mask = QString::fromLatin1(t.maschera);
        if (t.trattenuto)
            continue; // the first digit is a new load there
        for (int at = 0; at <= testo.size() && !primo; ++at) {
            if (!conSpazio(testo, mask, at))
                continue;
            for (const int d : {0, 7}) {
                campo.apri(t, at);
                campo.cifra(d);
                campo.premi({{Qt::Key_Backspace}});
                if (campo.testo() != testo && !primo)
                    primo = QStringLiteral("%1, caret at %2, \"%3\", BackSpace: shows \"%4\"")
                                .arg(descrivi(t)).arg(at).arg(d).arg(campo.testo());
            }
        }
    }
    EXPECT_FALSE(primo) << primo.value_or(QString()).toStdString();
}

TEST(LoadCellProperty, ASecondSeparatorChangesNoDigit)
{
    Campo campo;
    std::optional<QString> primo;
    for (const TestoCella &t : kTesti) {
        const QString testo = QString::fromLatin1(t.testo), mask = QString::fromLatin1(t.maschera);
        const int point = NumberMaskPoint(mask);
        if (t.trattenuto || point < 0 || testo.size() <= point)
            continue;
        // The number the text shows, its whole places then its decimal places.
        const QString cifre = NumberMaskDigits(testo, mask);
        for (int at = 0; at <= testo.size() && !primo; ++at) {
            for (const Qt::Key separatore : {Qt::Key_Comma, Qt::Key_Period}) {
                const QString tasto(QChar(separatore == Qt::Key_Comma ? u',' : u'.'));
                campo.apri(t, at);
                campo.premi({{separatore}});
                if (campo.testo() != testo && !primo)
                    primo = QStringLiteral("%1, caret at %2, \"%3\": shows \"%4\"")
                                .arg(descrivi(t)).arg(at).arg(tasto, campo.testo());
                if (at > point)
                    continue;
                // "080.", the caret before the point, "," and "5": 080.50, not 805.00.
                campo.cifra(5);
                const QString dopo = NumberMaskDigits(campo.testo(), mask);
                if ((dopo.left(point) != cifre.left(point) || dopo.mid(point, 1) != QStringLiteral("5")) && !primo)
                    primo = QStringLiteral("%1, caret at %2, \"%3\", \"5\": shows \"%4\", whose first decimal is not "
                                           "the 5 after the whole part as it was")
                                .arg(descrivi(t)).arg(at).arg(tasto, campo.testo());
            }
        }
    }
    EXPECT_FALSE(primo) << primo.value_or(QString()).toStdString();
}

TEST(LoadCellProperty, ANumberWrittenIntoAnEmptyCellIsThatNumber)
{
    loadcell::Proprieta p;
    loadcell::conAltreMaschere(p.state);
    Campo campo;
    std::optional<QString> primo;
    const std::pair<const char *, const char *> unita[] = {
        {"KG", "###.##"}, {"PC", "###.#"}, {"DC", "#.##"}, {"LT", "##.###"}, {"QT", "####.#"}};
    for (const auto &[codice, maschera] : unita) {
        const QString mask = QString::fromLatin1(maschera);
        const int point = NumberMaskPoint(mask);
        const int interi = point, decimali = int(mask.size()) - point - 1;
        for (const char *intero : {"", "8", "80", "805", "1234"}) {
            for (const char *frazione : {"", "5", "75", "125"}) {
                const QString i = QString::fromLatin1(intero), f = QString::fromLatin1(frazione);
                if (i.size() > interi || f.size() > decimali || (i.isEmpty() && f.isEmpty()))
                    continue;
                // The coach's text: the whole part with zeros in front to its places, the point, the
                // decimals with zeros after them.
                const QString atteso = QString(interi - i.size(), u'0') + i + mask[point] + f
                                       + QString(decimali - f.size(), u'0');
                for (const QChar separatore : {u',', u'.'}) {
                    for (const bool incolla : {false, true}) {
                        const TestoCella vuoto{codice, maschera, "", false};
                        campo.apri(vuoto, 0);
                        const QString scritto = i + separatore + f;
                        campo.host.enter(scritto, incolla);
                        std::optional<QString> errore;
                        if (campo.testo() != atteso)
                            errore = QStringLiteral("shows \"%1\", not \"%2\"").arg(campo.testo(), atteso);
                        else if (const std::optional<QString> v = p.viola(QString::fromLatin1(codice), mask, atteso))
                            errore = *v;
                        if (errore && !primo)
                            primo = QStringLiteral("\"%1\" %2 into an empty cell under \"%3\": %4")
                                        .arg(scritto, incolla ? QStringLiteral("pasted") : QStringLiteral("typed"),
                                             mask, *errore);
                    }
                }
            }
        }
    }
    EXPECT_FALSE(primo) << primo.value_or(QString()).toStdString();
}
