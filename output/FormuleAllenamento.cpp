/*
 * Reads the training formulas of set "01" and rewrites each formula letter that stands alone into
 * the evaluator's variable form. ImpostaFormuleRiga then puts the two line formulas into
 * modKorlib's shared strings, which the training computation evaluates, so it must run before a
 * sheet computes its lines.
 */
#include "output/FormuleAllenamento.h"

#include "calc/modKorlib.h"
#include "data/De01.h"
#include "data/ReadFailure.h"
#include "data/clsFormula.h"

namespace modStampa {

QString TraduciFormula(const QString &sFormula)
{
    static const QString lettere = QStringLiteral("CRSTQI");
    auto isLetter = [&](qsizetype i) { return i >= 0 && i < sFormula.size() && sFormula[i].isLetter(); };
    QString tradotta;
    tradotta.reserve(sFormula.size() * 2);
    for (qsizetype i = 0; i < sFormula.size(); ++i) {
        const QChar ch = sFormula[i];
        // A letter inside a name (COS, SQR, GC) is part of that name, not a formula letter.
        if (lettere.contains(ch) && !isLetter(i - 1) && !isLetter(i + 1))
            tradotta += QStringLiteral("g") + ch + QStringLiteral("(0)");
        else
            tradotta += ch;
    }
    return tradotta;
}

tFormule LeggiFormule()
{
    clsFormula formula;
    formula.setActiveConnection(De01::instance().Cn01());
    formula.setId(QStringLiteral("01"));
    formula.GetData();
    checkRead(formula, QStringLiteral("le formule di calcolo"));
    // A missing set gives the built-in defaults, which are already in evaluator form and so skip
    // translation.
    if (!formula.pFound)
        return {QStringLiteral("gC(0)*gR(0)*gS(0)"), QStringLiteral("(gC(0) ^ 2) * (( gR(0) / 2) ^ 0.5) + gS(0) * 2"),
                QStringLiteral("gQ(0)"), QStringLiteral("gI(0)/gT(0)^0.5")};
    return {TraduciFormula(formula.FQta()), TraduciFormula(formula.FInt()), TraduciFormula(formula.TotQta()),
            TraduciFormula(formula.TotInt())};
}

void ImpostaFormuleRiga()
{
    const tFormule formule = LeggiFormule();
    modKorlib::sFormulaQta = formule.FQta;
    modKorlib::sFormulaInt = formule.FInt;
}

} // namespace modStampa
