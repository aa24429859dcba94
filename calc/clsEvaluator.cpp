#include "calc/clsEvaluator.h"

#include "runtime/Arith.h"
#include "runtime/RuntimeError.h"

using runtime::RuntimeError;

namespace {

// Brackets and function arguments nest through recursion; deeper texts fail like an exhausted stack.
constexpr int kMaxDepth = 500;
// Texts taken apart and kept by one evaluator; past this many they are all dropped.
constexpr int kKeptTexts = 32;

// Counts one level of nesting for as long as it lives.
class DepthGuard
{
public:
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

clsEvaluator::clsEvaluator()
    : m_clock([] { return QDateTime::currentDateTime(); }), m_random(&clsEvaluator::DefaultRandom)
{
    setExpression(QString());
}

QString clsEvaluator::ReplaceText(const QString &SourceText, const QString &StrToReplace,
                                  const QString &StrToInsert) const
{
    if (StrToReplace.isEmpty() || StrToReplace == StrToInsert)
        return {};
    // One pass from left to right: an insertion holding the searched text is not searched again.
    QString text = SourceText;
    return text.replace(StrToReplace, StrToInsert, Qt::CaseSensitive);
}

QString clsEvaluator::StripBlanks(const QString &text) const { return ReplaceText(text, " ", ""); }

void clsEvaluator::setExpression(const QString &text)
{
    m_expression = ReplaceText(StripBlanks(text).toUpper(), ".", ",");
    m_program = std::make_shared<const evaluator::Program>(evaluator::compile(m_expression, kMaxDepth));
}

const clsEvaluator::Compiled &clsEvaluator::compiled(const QString &text)
{
    const auto found = m_compiled.constFind(text);
    if (found != m_compiled.cend())
        return *found;
    if (m_compiled.size() >= kKeptTexts)
        m_compiled.clear();
    setExpression(text);
    return *m_compiled.insert(text, Compiled{m_expression, m_program});
}

double clsEvaluator::Result()
{
    m_error = 0;
    m_depth = 0;
    double value = 0;
    try {
        value = runSum(0);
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
    const Compiled &c = compiled(Expressn);
    m_expression = c.expression;
    m_program = c.program;
    const double value = Result();
    return Testing ? double(m_error) : value;
}

// The steps below run a text taken apart exactly as reading it afresh would: the faults of the
// text are met at the same step, and a fault stops the products and functions met after it.

double clsEvaluator::runSum(int index)
{
    DepthGuard guard(m_depth);
    const evaluator::Sum &s = m_program->sums[index];
    if (s.unbalanced)
        m_error = 8;
    double total = 0;
    for (int product : s.products)
        total = runtime::Add(total, runProduct(product));
    return total;
}

double clsEvaluator::runProduct(int index)
{
    if (m_error != 0)
        return 0;
    try {
        const evaluator::Product &p = m_program->products[index];
        if (p.unbalanced)
            m_error = 8;
        double total = 0;
        QChar op; // shared by the factors: a factor that returns at once leaves the previous one
        for (int factor : p.factors) {
            const double value = runFactor(factor, op);
            if (op == u'+')
                total = runtime::Add(total, value);
            else if (op == u'*')
                total = runtime::Mul(total, value);
            else if (op == u'/')
                total = runtime::Div(total, value);
        }
        return total;
    } catch (const RuntimeError &) {
        m_error = 16;
        return 0;
    }
}

double clsEvaluator::runFactor(int index, QChar &op)
{
    if (m_error != 0)
        return 0;
    const evaluator::Factor &f = m_program->factors[index];
    const bool negate = f.lead == '-';
    op = f.lead == 0 || negate ? QChar(u'+') : QChar(f.lead);
    const double first = runOperand(f.first);
    double result = first;
    if (f.second >= 0) {
        const double second = runOperand(f.second);
        if (f.sign == '^') {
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
    if (f.leftover)
        m_error = 2; // a second power, or anything else left over
    return negate ? -result : result;
}

double clsEvaluator::runOperand(int index)
{
    const evaluator::Operand &o = m_program->operands[index];
    switch (o.kind) {
    case evaluator::Operand::Bracket:
        if (o.unclosed)
            m_error = 8;
        return runSum(o.sum);
    case evaluator::Operand::Number:
        if (o.secondComma)
            m_error = 1;
        if (o.overflow)
            throw RuntimeError::overflow();
        return o.value;
    case evaluator::Operand::NoBracket:
        m_error = 2;
        return 0;
    case evaluator::Operand::Function:
        if (o.unclosed)
            m_error = 8;
        return runFunction(o);
    }
    return 0;
}

double clsEvaluator::runFunction(const evaluator::Operand &o)
{
    if (m_error != 0)
        return 0;
    try {
        const double x = runSum(o.sum); // also for constants: PI() leaves code 2 yet gives PI
        return functionValue(o.fn, x);
    } catch (const RuntimeError &) {
        m_error = 16;
        return 0;
    }
}
