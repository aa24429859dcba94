/*
 * Evaluates by recursive descent. EvalSum splits the text at top-level + and -, EvalProduct splits
 * each piece at * and /, and EvalFactor reads an optional sign, one operand and at most one ^
 * power. readOperand takes a bracket, a number or a function call, and bracket contents and
 * function arguments go back into EvalSum. Errors are kept in m_error; once a code is set,
 * products, factors and functions return 0. A RuntimeError from the arithmetic becomes code 16,
 * and DepthGuard bounds the recursion.
 */
#include "core/clsEvaluator.h"

#include "runtime/Arith.h"
#include "runtime/DecimalDigits.h"
#include "runtime/RuntimeError.h"

#include <string>

using runtime::RuntimeError;

namespace {

// Brackets and function arguments nest through recursion; deeper texts fail like an exhausted stack.
constexpr int kMaxDepth = 500;

bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Counts one level of nesting for as long as it lives.
class DepthGuard
{
public:
    // If the limit is passed, the count is undone before the throw, because a destructor does not
    // run when its constructor throws.
    explicit DepthGuard(int &depth) : m_depth(depth)
    {
        if (++m_depth > kMaxDepth) {
            --m_depth;
            throw RuntimeError::outOfStack();
        }
    }
    ~DepthGuard() { --m_depth; }
    DepthGuard(const DepthGuard &) = delete;
    DepthGuard &operator=(const DepthGuard &) = delete;

private:
    int &m_depth;
};

} // namespace

// By default the clock reads the current time and RND uses DefaultRandom; setClock and
// setRandomSource replace them.
clsEvaluator::clsEvaluator()
    : m_clock([] { return QDateTime::currentDateTime(); }), m_random(&clsEvaluator::DefaultRandom)
{
}

QString clsEvaluator::ReplaceText(const QString &SourceText, const QString &StrToReplace,
                                  const QString &StrToInsert) const
{
    // An empty search text, or one equal to its replacement, gives an empty string rather than the
    // source.
    if (StrToReplace.isEmpty() || StrToReplace == StrToInsert)
        return {};
    // One pass from left to right: an insertion holding the searched text is not searched again.
    QString text = SourceText;
    return text.replace(StrToReplace, StrToInsert, Qt::CaseSensitive);
}

QString clsEvaluator::StripBlanks(const QString &text) const { return ReplaceText(text, " ", ""); }

void clsEvaluator::setExpression(const QString &text)
{
    // For example " 3.5 * pi()" is stored as "3,5*PI()".
    m_expression = ReplaceText(StripBlanks(text).toUpper(), ".", ",");
}

double clsEvaluator::Result()
{
    // Each evaluation starts from code 0 and depth 0, so a failure of the previous text does not
    // carry over.
    m_error = 0;
    m_depth = 0;
    double value = 0;
    try {
        value = EvalSum(m_expression);
    } catch (const RuntimeError &) {
        // A failure no product or function trapped, such as an overflow of the outermost sum.
        m_error = 16;
        value = 0;
    }
    m_value = value;
    m_assigned = m_error == 0;
    return value;
}

double clsEvaluator::Evaluate(const QString &Expressn, bool Silent, bool Testing)
{
    Q_UNUSED(Silent) // nothing is ever shown: the outcome is the error code
    setExpression(Expressn);
    const double value = Result();
    return Testing ? double(m_error) : value;
}

qsizetype clsEvaluator::FindOperator(QStringView text, QChar a, QChar b)
{
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // i > 0 skips a leading operator, so a sign or an operator carried over from an earlier
        // split is never a split point. Only depth 0 counts: "-2+(3-1)" splits only before "+".
        if ((c == a || c == b) && depth == 0 && i > 0)
            return i;
        if (c == u'(') {
            ++depth;
        } else if (c == u')' && --depth < 0) {
            m_error = 8;
            return -1;
        }
    }
    return -1;
}

clsEvaluator::Pieces clsEvaluator::SplitTerms(QStringView text, QChar a, QChar b)
{
    Pieces pieces;
    for (qsizetype p = FindOperator(text, a, b); p >= 0; p = FindOperator(text, a, b)) {
        pieces.append(text.left(p));
        // For example "2*3/4" gives the pieces "2", "*3" and "/4".
        text = text.mid(p); // the operator leads the next piece
    }
    pieces.append(text);
    return pieces;
}

double clsEvaluator::EvalSum(QStringView text)
{
    DepthGuard guard(m_depth);
    double total = 0;
    for (QStringView piece : SplitTerms(text, u'+', u'-'))
        total = runtime::Add(total, EvalProduct(piece));
    return total;
}

double clsEvaluator::EvalProduct(QStringView text)
{
    if (m_error != 0)
        return 0;
    try {
        double total = 0;
        QChar op; // shared by the pieces: a factor that returns at once leaves the previous one
        for (QStringView piece : SplitTerms(text, u'*', u'/')) {
            // The first piece has no leading operator, so op is "+" and it is added to 0. For
            // "2*3/4" the total runs 2, then 6, then 1.5.
            const double value = EvalFactor(piece, op);
            if (op == u'+')
                total = runtime::Add(total, value);
            else if (op == u'*')
                total = runtime::Mul(total, value);
            else if (op == u'/')
                total = runtime::Div(total, value);
        }
        return total;
    } catch (const RuntimeError &) {
        // An overflow or a failed division in the runtime operations gives code 16 and the value
        // 0.
        m_error = 16;
        return 0;
    }
}

double clsEvaluator::EvalFactor(QStringView text, QChar &op)
{
    if (m_error != 0)
        return 0;
    op = u'+';
    bool negate = false;
    // The minus applies after the power, so "-2^2" gives -4.
    if (text.startsWith(u'-')) {
        negate = true;
        text = text.mid(1);
    } else if (text.startsWith(u'+') || text.startsWith(u'*') || text.startsWith(u'/')) {
        op = text.front();
        text = text.mid(1);
    }
    const double first = readOperand(text);
    double result = first;
    // Whatever follows the first operand must be "^" and a second operand; any other character
    // there sets code 4.
    if (!text.isEmpty()) {
        const QChar sign = text.front();
        text = text.mid(1);
        const double second = readOperand(text);
        if (sign == u'^') {
            try {
                result = runtime::Pow(first, second);
            } catch (const RuntimeError &) {
                m_error = 16;
                return 0;
            }
        } else {
            m_error = 4;
            result = 0;
        }
    }
    // For example "2^3^2" leaves "^2" here.
    if (!text.isEmpty())
        m_error = 2; // a second power, or anything else left over
    return negate ? -result : result;
}

double clsEvaluator::readOperand(QStringView &text)
{
    if (text.startsWith(u'(')) {
        // text is consumed through the reference, so EvalFactor sees only what follows the
        // operand.
        const QStringView inside = BracketContent(text);
        return EvalSum(inside);
    }
    // A number must start with a digit, so ",5" is read as a function name and, having no bracket,
    // sets code 2.
    if (!text.isEmpty() && isDigit(text.front()))
        return ParseNumber(text);
    QStringView name, argument;
    SplitFunction(text, name, argument);
    return EvalFunction(name, argument);
}

double clsEvaluator::ParseNumber(QStringView &text)
{
    std::string number;
    // The first comma becomes the decimal point for parseDecimal. A second comma sets code 1 and
    // ends the number, as in "1,2,3", which reads 1.2.
    bool comma = false;
    qsizetype i = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (isDigit(c)) {
            number += char(c.unicode());
        } else if (c == u',' && !comma) {
            number += '.';
            comma = true;
        } else {
            if (c == u',')
                m_error = 1;
            break;
        }
    }
    text = text.mid(i);
    return runtime::detail::parseDecimal(number);
}

QStringView clsEvaluator::BracketContent(QStringView &text)
{
    // text[0] is taken to be "(". For "(1+(2))*3" this returns "1+(2)" and leaves "*3". An
    // unmatched bracket sets code 8, returns an empty view and leaves text as it was.
    int depth = 1;
    for (qsizetype i = 1; i < text.size(); ++i) {
        if (text[i] == u'(') {
            ++depth;
        } else if (text[i] == u')' && --depth == 0) {
            const QStringView inside = text.mid(1, i - 1);
            text = text.mid(i + 1);
            return inside;
        }
    }
    m_error = 8;
    return {};
}

void clsEvaluator::SplitFunction(QStringView &text, QStringView &name, QStringView &argument)
{
    // The name is everything before the first bracket: "SIN(0)" gives the name "SIN" and the
    // argument "0".
    const qsizetype open = text.indexOf(u'(');
    if (open < 0) {
        m_error = 2;
        name = argument = QStringView();
        return;
    }
    name = text.left(open);
    text = text.mid(open);
    argument = BracketContent(text);
}

double clsEvaluator::EvalFunction(QStringView name, QStringView argument)
{
    if (m_error != 0)
        return 0;
    try {
        const double x = EvalSum(argument); // also for constants: PI() leaves code 2 yet gives PI
        return functionValue(name, x);
    } catch (const RuntimeError &) {
        m_error = 16;
        return 0;
    }
}
