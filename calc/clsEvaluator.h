#pragma once
// Computes the value of a coach's formula text: decimal numbers with a comma, the four operations,
// one power per factor, brackets, named functions and the six variables of the training computation.
// The outcome is one error code (0, 1, 2, 4, 8, 16); a malformed text never raises to the caller.

#include "calc/EvaluatorProgram.h"

#include <QDateTime>
#include <QHash>
#include <QString>
#include <QStringView>

#include <functional>
#include <memory>

class clsEvaluator
{
public:
    using Clock = std::function<QDateTime()>;        // the current date and time
    using RandomSource = std::function<double(double)>; // RND: x > 0 next, x = 0 last again, x < 0 fixed by x

    clsEvaluator();

    QString Expression() const { return m_expression; }
    void setExpression(const QString &text);          // stores the text without blanks, upper-cased, "." as ","
    // The stored text reads no random number, clock or date: evaluating it again gives the same.
    bool Pure() const { return m_program->pure; }
    qint32 Error() const { return m_error; }           // the code of the last evaluation
    double Result();                                   // evaluates the stored text afresh
    bool Assigned() const { return m_assigned; }       // the last evaluation ended with code 0
    double Evaluate(const QString &Expressn, bool Silent, bool Testing); // the code when Testing, else the value
    QString ReplaceText(const QString &SourceText, const QString &StrToReplace, const QString &StrToInsert) const;

    void setClock(Clock clock) { m_clock = std::move(clock); }
    void setRandomSource(RandomSource random) { m_random = std::move(random); }
    static double DefaultRandom(double x);             // the program's one generator, same sequence each run

private:
    struct Compiled
    {
        QString expression; // the stored text
        std::shared_ptr<const evaluator::Program> program;
    };

    QString StripBlanks(const QString &text) const;
    const Compiled &compiled(const QString &text);
    double runSum(int index);
    double runProduct(int index);
    double runFactor(int index, QChar &op);
    double runOperand(int index);
    double runFunction(const evaluator::Operand &o);
    double functionValue(evaluator::Fn fn, double x);

    QString m_expression;
    std::shared_ptr<const evaluator::Program> m_program; // the stored text taken apart
    // The texts given to Evaluate, each taken apart once: a computation alternates a few formulas.
    QHash<QString, Compiled> m_compiled;
    double m_value = 0;
    qint32 m_error = 0;
    bool m_assigned = false;
    int m_depth = 0;
    Clock m_clock;
    RandomSource m_random;
};
