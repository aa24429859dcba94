#pragma once
// Computes the value of a coach's formula text: decimal numbers with a comma, the four operations,
// one power per factor, brackets, named functions and the six variables of the training computation.
// The outcome is one error code (0, 1, 2, 4, 8, 16); a malformed text never raises to the caller.

#include <QDateTime>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

#include <functional>

class clsEvaluator
{
public:
    using Clock = std::function<QDateTime()>;        // the current date and time
    using RandomSource = std::function<double(double)>; // RND: x > 0 next, x = 0 last again, x < 0 fixed by x

    clsEvaluator();

    QString Expression() const { return m_expression; }
    void setExpression(const QString &text);          // stores the text without blanks, upper-cased, "." as ","
    qint32 Error() const { return m_error; }           // the code of the last evaluation
    double Result();                                   // evaluates the stored text afresh
    bool Assigned() const { return m_assigned; }       // the last evaluation ended with code 0
    double Evaluate(const QString &Expressn, bool Silent, bool Testing); // the code when Testing, else the value
    QString ReplaceText(const QString &SourceText, const QString &StrToReplace, const QString &StrToInsert) const;

    void setClock(Clock clock) { m_clock = std::move(clock); }
    void setRandomSource(RandomSource random) { m_random = std::move(random); }
    static double DefaultRandom(double x);             // the program's one generator, same sequence each run

private:
    using Pieces = QVarLengthArray<QStringView, 8>;

    QString StripBlanks(const QString &text) const;
    double EvalSum(QStringView text);
    Pieces SplitTerms(QStringView text, QChar a, QChar b);
    qsizetype FindOperator(QStringView text, QChar a, QChar b);
    double EvalProduct(QStringView text);
    double EvalFactor(QStringView text, QChar &op);
    double readOperand(QStringView &text);
    double ParseNumber(QStringView &text);
    QStringView BracketContent(QStringView &text);
    void SplitFunction(QStringView &text, QStringView &name, QStringView &argument);
    double EvalFunction(QStringView name, QStringView argument);
    double functionValue(QStringView name, double x);

    QString m_expression;
    double m_value = 0;
    qint32 m_error = 0;
    bool m_assigned = false;
    int m_depth = 0;
    Clock m_clock;
    RandomSource m_random;
};
