// Every short hand on a load cell, generated: from a few starting loads under every kind of mask a
// coach can give a unit (two decimals, one, the point after one or two places, four whole places, a
// whole number), every sequence of up to four keys (digits, the two separators, BackSpace, Delete,
// Home, End, the arrows, Shift+Left, a paste of "80,5"), each prefix left by Tab. When the text
// showed its point just before Tab, the load is that text read as a decimal number; in every case
// the cell shows once left the load the row stores, laid into the mask, and that is the load the
// computation reads, in the programme grid and in the template's row editor alike.
//
// The keys run on the cell's text engine (the number mask rules the control applies), the caret
// and the selection moving as the line edit moves them; the same sequences of up to two keys are
// also played on a real control, so that the engine walked here is the one a coach types into, and
// the control's value is the number the engine reads of its text. What each edit means is stated
// apart, from the text as plain characters (LoadCellEditsTest.cpp).
#include "LoadCellLeft.h"
#include "textbox/kxTestHost.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace {

// The cell's text, the line edit's anchor and caret.
struct Cella
{
    QString text;
    int anchor = 0, caret = 0;

    int selStart() const { return qMin(anchor, caret); }
    int selLength() const { return qAbs(anchor - caret); }
    kxEdit edit() const { return {text, selStart(), selLength()}; }
    void place(int at) { anchor = caret = qBound(0, at, int(text.size())); }
};

struct Tasto
{
    const char *nome;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QChar typed; // the character a typed key gives, else none
};

const QString kIncollato = QStringLiteral("80,5");

const Tasto kTasti[] = {
    {"0", Qt::Key_0, Qt::NoModifier, u'0'},
    {"5", Qt::Key_5, Qt::NoModifier, u'5'},
    {",", Qt::Key_Comma, Qt::NoModifier, u','},
    {".", Qt::Key_Period, Qt::NoModifier, u'.'},
    {"BackSpace", Qt::Key_Backspace, Qt::NoModifier, {}},
    {"Delete", Qt::Key_Delete, Qt::NoModifier, {}},
    {"Home", Qt::Key_Home, Qt::NoModifier, {}},
    {"End", Qt::Key_End, Qt::NoModifier, {}},
    {"Left", Qt::Key_Left, Qt::NoModifier, {}},
    {"Right", Qt::Key_Right, Qt::NoModifier, {}},
    {"Shift+Left", Qt::Key_Left, Qt::ShiftModifier, {}},
    {"paste 80,5", Qt::Key_V, Qt::ControlModifier, {}},
};

// A text changed by the line edit itself goes through the number mask's change handler.
void cambiata(const QString &mask, Cella &c, const QString &text, int caret)
{
    const kxChangeOutcome o = NumberMaskChange(mask, {text, caret, 0});
    c.text = o.write ? o.text : text;
    c.place(o.caret >= 0 ? o.caret : caret);
}

// Removes the selection, or the character before (BackSpace) or after (Delete) the caret; one that
// takes the point with other characters is read by the mask's deletion rule.
void cancella(const QString &mask, Cella &c, bool indietro)
{
    int from = c.selStart(), n = c.selLength();
    if (n == 0) {
        if (indietro ? from == 0 : from >= c.text.size())
            return;
        from -= indietro ? 1 : 0;
        n = 1;
    }
    if (const std::optional<kxEdit> laid = NumberMaskDeletion(mask, c.text, from, n)) {
        c.text = laid->text;
        c.place(laid->selStart);
        return;
    }
    cambiata(mask, c, QString(c.text).remove(from, n), from);
}

void premi(const QString &mask, Cella &c, const Tasto &t)
{
    const int n = int(c.text.size());
    if (!t.typed.isNull()) {
        const kxKeyOutcome o = NumberMaskKeyPress(mask, c.edit(), int(mask.size()), qint16(t.typed.unicode()));
        if (o.write)
            c.text = o.text;
        if (o.write || o.caret >= 0)
            c.place(o.write ? qMax(0, o.caret) : o.caret);
        // A key left to the inner text box finds it full: nothing typed.
        return;
    }
    switch (t.key) {
    case Qt::Key_Backspace: cancella(mask, c, true); return;
    case Qt::Key_Delete: cancella(mask, c, false); return;
    case Qt::Key_Home: c.place(0); return;
    case Qt::Key_End: c.place(n); return;
    case Qt::Key_Left:
        if (t.modifiers & Qt::ShiftModifier)
            c.caret = qMax(0, c.caret - 1);
        else
            c.place(c.selLength() > 0 ? c.selStart() : c.caret - 1);
        return;
    case Qt::Key_Right: c.place(c.selLength() > 0 ? c.selStart() + c.selLength() : c.caret + 1); return;
    default: break;
    }
    if (const std::optional<kxEdit> laid = NumberMaskInsert(mask, c.edit(), kIncollato))
        cambiata(mask, c, laid->text, laid->selStart);
}

using loadcell::Proprieta;

struct Partenza
{
    const char *unita, *maschera, *testo;
};

const Partenza kPartenze[] = {
    {"KG", "###.##", ""},    {"KG", "###.##", "080.50"}, {"KG", "###.##", "999.99"}, {"KG", "###.##", "000.05"},
    {"KG", "###.##", "090.00"}, {"KG", "###.##", "095.25"},
    {"PC", "###.#", ""},     {"PC", "###.#", "080.5"},   {"PC", "###.#", "999.9"},   {"PC", "###.#", "000.1"},
    {"DC", "#.##", ""},      {"DC", "#.##", "5.25"},     {"LT", "##.###", ""},       {"LT", "##.###", "23.450"},
    // Texts showing fewer decimals than the mask, as a cell keeps a typed load.
    {"KG", "###.##", "080.5"}, {"LT", "##.###", "23.45"},
    {"QT", "####.#", ""},    {"QT", "####.#", "0080.5"}, {"UN", "###", ""},          {"UN", "###", "060"},
};

// Walks every sequence of up to `profondita` keys from a start, depth first; `visita` gets each
// sequence with the cell it leaves, and stops the walk by returning false.
bool cammina(const QString &mask, const Cella &da, std::vector<int> &seq, int profondita,
             const std::function<bool(const std::vector<int> &, const Cella &)> &visita)
{
    for (int k = 0; k < int(std::size(kTasti)); ++k) {
        Cella c = da;
        premi(mask, c, kTasti[k]);
        seq.push_back(k);
        const bool avanti = visita(seq, c) && (int(seq.size()) == profondita || cammina(mask, c, seq, profondita, visita));
        seq.pop_back();
        if (!avanti)
            return false;
    }
    return true;
}

QString descrivi(const Partenza &p, const std::vector<int> &seq, const Cella &c)
{
    QStringList nomi;
    for (const int k : seq)
        nomi << QString::fromLatin1(kTasti[k].nome);
    return QStringLiteral("%1 \"%2\" under %3, %4, Tab (the cell showed \"%5\")")
        .arg(QString::fromLatin1(p.unita), QString::fromLatin1(p.testo), QString::fromLatin1(p.maschera),
             nomi.join(QStringLiteral(", ")), c.text);
}

} // namespace

TEST(LoadCellProperty, TheLoadIsTheNumberTheCellShows)
{
    Proprieta p;
    loadcell::conAltreMaschere(p.state);
    for (const Partenza &partenza : kPartenze) {
        const QString mask = QString::fromLatin1(partenza.maschera), unita = QString::fromLatin1(partenza.unita);
        // The cell as the focus finds it: the load laid into the mask, all of it selected.
        Cella inizio{QString::fromLatin1(partenza.testo), 0, int(qstrlen(partenza.testo))};
        std::optional<QString> primo;
        std::vector<int> seq;
        cammina(mask, inizio, seq, 4, [&](const std::vector<int> &s, const Cella &c) {
            if (const std::optional<QString> v = p.viola(unita, mask, c.text))
                primo = descrivi(partenza, s, c) + QStringLiteral(": ") + *v;
            return !primo;
        });
        EXPECT_FALSE(primo) << primo.value_or(QString()).toStdString();
    }
}

// The engine walked above is the control's: every sequence of up to two keys from each start leaves
// a real load field (a number mask, focused, the start all selected) with the same text and caret.
TEST(LoadCellProperty, TheWalkedEngineIsTheControls)
{
    kxTestHost host(7);
    host.box->setNumberMask(true);
    QApplication::clipboard()->setText(kIncollato);
    for (const Partenza &partenza : kPartenze) {
        const QString mask = QString::fromLatin1(partenza.maschera);
        host.box->setMask(mask);
        Cella inizio{QString::fromLatin1(partenza.testo), 0, int(qstrlen(partenza.testo))};
        std::vector<int> seq;
        cammina(mask, inizio, seq, 2, [&](const std::vector<int> &s, const Cella &c) {
            host.other->setFocus(Qt::OtherFocusReason);
            host.box->setValue(StripMask(inizio.text, mask));
            host.focusBox();
            for (const int k : s)
                QTest::keyClick(host.text1(), kTasti[k].key, kTasti[k].modifiers);
            EXPECT_EQ(host.box->Text(), c.text) << descrivi(partenza, s, c).toStdString();
            EXPECT_EQ(host.box->SelStart(), c.selStart()) << descrivi(partenza, s, c).toStdString();
            EXPECT_EQ(host.box->Value(), NumberMaskDigits(c.text, mask)) << descrivi(partenza, s, c).toStdString();
            return !::testing::Test::HasFailure();
        });
    }
}

namespace {

QString cifre(const QString &text)
{
    QString out;
    for (const QChar c : text)
        if (c.isDigit())
            out.append(c);
    return out;
}

// The number a deletion across a load's point leaves, read from the plain characters: the digits
// before the run and after it; none after, the ones before are the whole load; none before, the
// ones after stay in their decimal places; on both sides the point comes back before the last
// places, the digits all decimals when they are no more than the places; no digit, nothing. The
// places are those the text showed, not the mask's: 080.5 without "080." is 0,5.
double lasciatoAttraversoIlPunto(const QString &text, int from, int n, const QString &mask)
{
    const int places = int(cifre(text.mid(text.indexOf(mask[NumberMaskPoint(mask)]) + 1)).size());
    const QString prima = cifre(text.left(from)), dopo = cifre(text.mid(from + n));
    QString intero, decimali;
    if (dopo.isEmpty()) {
        intero = prima;
    } else {
        const QString tutte = prima + dopo;
        const int interi = qMax(0, int(tutte.size()) - places);
        intero = tutte.left(interi);
        decimali = tutte.mid(interi).rightJustified(places, u'0');
    }
    return (intero.isEmpty() ? QStringLiteral("0") : intero).toDouble()
           + (decimali.isEmpty() ? 0 : (QStringLiteral("0.") + decimali).toDouble());
}

} // namespace

// Every selection holding a load's point, from every start under every decimal mask: deleted (the
// engine's BackSpace), the cell shows the number the plain characters leave; a digit typed over it
// with other characters is the selection deleted, then the digit typed.
TEST(LoadCellProperty, EverySelectionAcrossThePointReadsTheDigitsLeft)
{
    const Tasto &cinque = kTasti[1];
    for (const Partenza &partenza : kPartenze) {
        const QString mask = QString::fromLatin1(partenza.maschera), testo = QString::fromLatin1(partenza.testo);
        const int punto = NumberMaskPoint(mask) < 0 ? -1 : int(testo.indexOf(mask[NumberMaskPoint(mask)]));
        if (punto < 0)
            continue;
        for (int from = 0; from <= punto; ++from)
            for (int n = punto - from + 1; from + n <= testo.size(); ++n) {
                const QString caso = QStringLiteral("\"%1\" under %2, \"%3\" selected")
                                         .arg(testo, mask, testo.mid(from, n));
                Cella cancellata{testo, from, from + n};
                premi(mask, cancellata, kTasti[4]); // BackSpace
                EXPECT_DOUBLE_EQ(loadcell::comeDecimale(cancellata.text, mask),
                                 lasciatoAttraversoIlPunto(testo, from, n, mask))
                    << caso.toStdString() << ": shows \"" << cancellata.text.toStdString() << "\"";
                if (n < 2)
                    continue; // the point alone: the mask lays it again, its own rule
                // Where the digit finds no room after the deletion, typed over the selection it
                // changes nothing.
                Cella sopra{testo, from, from + n}, atteso = cancellata;
                premi(mask, sopra, cinque);
                premi(mask, atteso, cinque);
                if (atteso.text == cancellata.text)
                    atteso = Cella{testo, from, from + n};
                EXPECT_EQ(sopra.text.toStdString(), atteso.text.toStdString()) << caso.toStdString() << ", then 5";
                EXPECT_EQ(sopra.caret, atteso.caret) << caso.toStdString() << ", then 5";
            }
    }
}

// Every selection of every start, the point in it or not, the whole text too: two digits typed over
// it, or pasted over it, are the selection deleted (the engine's BackSpace), then the same digits
// typed or pasted at the caret the deletion left: the same text and the same caret after each
// digit, so that the second follows the first. Where the first finds no room after the deletion,
// typed over the selection it changes nothing.
TEST(LoadCellProperty, DigitsOverAnySelectionAreTheSelectionDeletedThenTheDigits)
{
    const Tasto &zero = kTasti[0], &cinque = kTasti[1];
    for (const Partenza &partenza : kPartenze) {
        const QString mask = QString::fromLatin1(partenza.maschera), testo = QString::fromLatin1(partenza.testo);
        for (int from = 0; from < testo.size(); ++from)
            for (int n = 1; from + n <= testo.size(); ++n) {
                const QString caso = QStringLiteral("\"%1\" under %2, \"%3\" selected")
                                         .arg(testo, mask, testo.mid(from, n));
                Cella cancellata{testo, from, from + n};
                premi(mask, cancellata, kTasti[4]); // BackSpace
                Cella sopra{testo, from, from + n}, atteso = cancellata;
                for (const Tasto *t : {&cinque, &zero}) {
                    const QString prima = atteso.text;
                    premi(mask, sopra, *t);
                    premi(mask, atteso, *t);
                    if (t == &cinque && atteso.text == prima) {
                        // No room for the digit after the deletion: nothing changes.
                        EXPECT_EQ(sopra.text.toStdString(), testo.toStdString()) << caso.toStdString() << ", then 5";
                        EXPECT_EQ(sopra.selStart(), from) << caso.toStdString() << ", then 5";
                        EXPECT_EQ(sopra.selLength(), n) << caso.toStdString() << ", then 5";
                        break;
                    }
                    EXPECT_EQ(sopra.text.toStdString(), atteso.text.toStdString())
                        << caso.toStdString() << ", then " << t->nome;
                    EXPECT_EQ(sopra.caret, atteso.caret) << caso.toStdString() << ", then " << t->nome;
                }
                // Digits pasted over the selection: the selection deleted, then the digits pasted.
                const std::optional<kxEdit> incollato = NumberMaskInsert(mask, {testo, from, n}, QStringLiteral("75"));
                const std::optional<kxEdit> dopo = NumberMaskInsert(mask, cancellata.edit(), QStringLiteral("75"));
                EXPECT_EQ(incollato.has_value(), dopo.has_value()) << caso.toStdString() << ", 75 pasted";
                if (incollato && dopo) {
                    EXPECT_EQ(incollato->text.toStdString(), dopo->text.toStdString()) << caso.toStdString() << ", 75 pasted";
                    EXPECT_EQ(incollato->selStart, dopo->selStart) << caso.toStdString() << ", 75 pasted";
                }
            }
    }
}
