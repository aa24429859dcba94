/*
 * Compiles a formula text into a Program of flat vectors (sums, products, factors and operands)
 * linked by index. A sum splits at top-level + and -. Each piece becomes a product split at * and
 * /. Each piece of a product is a factor: an optional leading operator, one operand and possibly
 * an operator character with a second operand. An operand is a number, a bracketed sum, a function
 * call or a bare name. Faults met while reading are recorded as flags for the run to act on, not
 * thrown: unbalanced or unclosed brackets, nesting too deep, an overflowing number, a second comma
 * or leftover text. Using RND or a clock function clears the program's pure flag.
 */
#include "calc/EvaluatorProgram.h"

#include "runtime/DecimalDigits.h"
#include "runtime/RuntimeError.h"

#include <QLatin1StringView>

#include <algorithm>
#include <array>
#include <string>

namespace evaluator {

namespace {

// One entry of the function table: its upper-case name and the function it selects.
struct Name
{
    QLatin1StringView text;
    Fn fn;
};

// Sorted by name, for a binary search.
constexpr std::array<Name, 49> kNames{{
    {QLatin1StringView("ABS"), Fn::ABS},         {QLatin1StringView("ARCCOS"), Fn::ARCCOS},
    {QLatin1StringView("ARCCOSEC"), Fn::ARCCOSEC}, {QLatin1StringView("ARCCOTAN"), Fn::ARCCOTAN},
    {QLatin1StringView("ARCSEC"), Fn::ARCSEC},   {QLatin1StringView("ARCSIN"), Fn::ARCSIN},
    {QLatin1StringView("ATN"), Fn::ATN},         {QLatin1StringView("COS"), Fn::COS},
    {QLatin1StringView("COSEC"), Fn::COSEC},     {QLatin1StringView("COTAN"), Fn::COTAN},
    {QLatin1StringView("DAY"), Fn::DAY},         {QLatin1StringView("E"), Fn::E},
    {QLatin1StringView("EXP"), Fn::EXP},         {QLatin1StringView("FIX"), Fn::FIX},
    {QLatin1StringView("GC"), Fn::GC},           {QLatin1StringView("GI"), Fn::GI},
    {QLatin1StringView("GQ"), Fn::GQ},           {QLatin1StringView("GR"), Fn::GR},
    {QLatin1StringView("GS"), Fn::GS},           {QLatin1StringView("GT"), Fn::GT},
    {QLatin1StringView("HARCCOS"), Fn::HARCCOS}, {QLatin1StringView("HARCCOSEC"), Fn::HARCCOSEC},
    {QLatin1StringView("HARCCOTAN"), Fn::HARCCOTAN}, {QLatin1StringView("HARCSEC"), Fn::HARCSEC},
    {QLatin1StringView("HARCSIN"), Fn::HARCSIN}, {QLatin1StringView("HARCTAN"), Fn::HARCTAN},
    {QLatin1StringView("HCOS"), Fn::HCOS},       {QLatin1StringView("HCOSEC"), Fn::HCOSEC},
    {QLatin1StringView("HCOTAN"), Fn::HCOTAN},   {QLatin1StringView("HOUR"), Fn::HOUR},
    {QLatin1StringView("HSEC"), Fn::HSEC},       {QLatin1StringView("HSIN"), Fn::HSIN},
    {QLatin1StringView("HTAN"), Fn::HTAN},       {QLatin1StringView("INT"), Fn::INT},
    {QLatin1StringView("LOG"), Fn::LOG},         {QLatin1StringView("MINUTE"), Fn::MINUTE},
    {QLatin1StringView("MONTH"), Fn::MONTH},     {QLatin1StringView("PI"), Fn::PI},
    {QLatin1StringView("RND"), Fn::RND},         {QLatin1StringView("SEC"), Fn::SEC},
    {QLatin1StringView("SECOND"), Fn::SECOND},   {QLatin1StringView("SGN"), Fn::SGN},
    {QLatin1StringView("SIN"), Fn::SIN},         {QLatin1StringView("SQR"), Fn::SQR},
    {QLatin1StringView("TAN"), Fn::TAN},         {QLatin1StringView("TIMER"), Fn::TIMER},
    {QLatin1StringView("WEEKDAY"), Fn::WEEKDAY}, {QLatin1StringView("YEAR"), Fn::YEAR},
    {QLatin1StringView("ZERO"), Fn::ZERO},
}};

// Only ASCII digits start or continue a number.
bool isDigit(QChar c) { return c >= u'0' && c <= u'9'; }

// Reads a text the way the evaluator always read it, recording each step instead of running it.
class Compiler
{
public:
    Compiler(Program &program, int maxDepth) : p(program), m_maxDepth(maxDepth) {}

    // The slot is reserved first and filled by index at the end: nested sums append to p.sums
    // while this one is read, so a reference held across them could dangle after reallocation. The
    // outer sum therefore always precedes its nested sums.
    int sum(QStringView text, int depth)
    {
        const int index = int(p.sums.size());
        p.sums.emplace_back();
        // Too deep a nesting leaves an empty sum in the slot and reads nothing inside it.
        if (depth > m_maxDepth)
            return index; // running it fails at once
        Sum s;
        for (QStringView piece : split(text, u'+', u'-', s.unbalanced))
            s.products.push_back(product(piece, depth));
        p.sums[index] = std::move(s);
        return index;
    }

private:
    // The position of the first of two operators outside brackets, past the first character.
    static qsizetype findOperator(QStringView text, QChar a, QChar b, bool &unbalanced)
    {
        int depth = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            const QChar c = text[i];
            // i > 0 keeps a leading sign from being a split point: "-3+4" splits into "-3" and
            // "+4", not into an empty piece and "-3+4".
            if ((c == a || c == b) && depth == 0 && i > 0)
                return i;
            if (c == u'(') {
                ++depth;
            } else if (c == u')' && --depth < 0) {
                unbalanced = true;
                return -1;
            }
        }
        return -1;
    }

    static std::vector<QStringView> split(QStringView text, QChar a, QChar b, bool &unbalanced)
    {
        std::vector<QStringView> pieces;
        for (qsizetype at = findOperator(text, a, b, unbalanced); at >= 0; at = findOperator(text, a, b, unbalanced)) {
            pieces.push_back(text.left(at));
            // The next search skips the operator now at index 0. Example: "2*3/4" gives "2", "*3"
            // and "/4".
            text = text.mid(at); // the operator leads the next piece
        }
        pieces.push_back(text);
        return pieces;
    }

    int product(QStringView text, int depth)
    {
        Product product;
        for (QStringView piece : split(text, u'*', u'/', product.unbalanced))
            product.factors.push_back(factor(piece, depth));
        p.products.push_back(std::move(product));
        return int(p.products.size()) - 1;
    }

    int factor(QStringView text, int depth)
    {
        Factor f;
        // Pieces after the first begin with their operator, and the first piece of a product may
        // carry the sum's sign ("+4*5" gives "+4"). Either way it is kept as the factor's lead.
        if (text.startsWith(u'-') || text.startsWith(u'+') || text.startsWith(u'*') || text.startsWith(u'/')) {
            f.lead = char(text.front().unicode());
            text = text.mid(1);
        }
        // operand() consumes what it reads. Any character still left is taken as an operator with
        // a second operand, and anything after that is flagged as leftover. Example: "2^3" gives
        // 2, '^' and 3.
        f.first = operand(text, depth);
        if (!text.isEmpty()) {
            // A non-ASCII operator character is recorded as '?'.
            f.sign = char(text.front().unicode() < 128 ? text.front().unicode() : '?');
            text = text.mid(1);
            f.second = operand(text, depth);
        }
        f.leftover = !text.isEmpty();
        p.factors.push_back(f);
        return int(p.factors.size()) - 1;
    }

    int operand(QStringView &text, int depth)
    {
        Operand o;
        if (text.startsWith(u'(')) {
            o.kind = Operand::Bracket;
            const QStringView inside = bracketContent(text, o.unclosed);
            o.sum = sum(inside, depth + 1);
        } else if (!text.isEmpty() && isDigit(text.front())) {
            number(text, o);
        } else {
            const qsizetype open = text.indexOf(u'(');
            if (open < 0) {
                // A bare name without a bracket after it consumes none of the text.
                o.kind = Operand::NoBracket;
            } else {
                o.kind = Operand::Function;
                // A name not in the table becomes Fn::Unknown, which is decided when the program
                // runs.
                o.fn = lookup(text.left(open));
                text = text.mid(open);
                const QStringView argument = bracketContent(text, o.unclosed);
                o.sum = sum(argument, depth + 1);
                // RND and the functions from TIMER to SECOND in Fn's order give values that may
                // change between readings, so one of them anywhere in the text makes the program
                // impure.
                p.pure = p.pure && o.fn != Fn::RND && !(o.fn >= Fn::TIMER && o.fn <= Fn::SECOND);
            }
        }
        p.operands.push_back(o);
        return int(p.operands.size()) - 1;
    }

    static void number(QStringView &text, Operand &o)
    {
        o.kind = Operand::Number;
        std::string digits;
        bool comma = false;
        qsizetype i = 0;
        // A comma is the decimal mark, and only the first one counts. "1,5" reads 1.5; "1,5,2"
        // reads 1.5, sets secondComma and leaves ",2".
        for (; i < text.size(); ++i) {
            const QChar c = text[i];
            if (isDigit(c)) {
                digits += char(c.unicode());
            } else if (c == u',' && !comma) {
                digits += '.';
                comma = true;
            } else {
                o.secondComma = c == u',';
                break;
            }
        }
        text = text.mid(i);
        try {
            o.value = runtime::detail::parseDecimal(digits);
        } catch (const runtime::RuntimeError &) {
            // An overflowing number is flagged with its value left as it was; running the program
            // reports it.
            o.overflow = true;
        }
    }

    static QStringView bracketContent(QStringView &text, bool &unclosed)
    {
        // The text starts with '('. The scan finds the matching ')', returns what lies inside and
        // leaves the text just past it. Example: "(2+(3))*4" gives "2+(3)" and leaves "*4".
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
        // An unclosed bracket returns an empty view and leaves the text unconsumed.
        unclosed = true;
        return {};
    }

    Program &p;
    int m_maxDepth;
};

} // namespace

Fn lookup(QStringView name)
{
    // The binary search needs kNames sorted by this same case-sensitive comparison: lower-case
    // names are not found.
    const auto found = std::lower_bound(kNames.begin(), kNames.end(), name,
                                        [](const Name &n, QStringView key) { return key.compare(n.text) > 0; });
    return found != kNames.end() && name.compare(found->text) == 0 ? found->fn : Fn::Unknown;
}

Program compile(QStringView text, int maxDepth)
{
    Program program;
    // The outer sum is depth 1, so a maxDepth of 1 leaves every bracket or function argument as an
    // empty sum.
    Compiler(program, maxDepth).sum(text, 1);
    return program;
}

} // namespace evaluator
