#pragma once
// A formula text taken apart once into the steps the evaluator runs: sums of products of factors
// of operands, with the faults the text itself carries (an unbalanced bracket, a second decimal
// comma, an unknown name) recorded at the step where reading the text meets them. Running it
// gives the value and the code that reading the text afresh would give.
#include <QStringView>

#include <vector>

namespace evaluator {

enum class Fn : unsigned char {
    ABS, ATN, COS, EXP, FIX, INT, LOG, RND, SGN, SIN, SQR, TAN, SEC, COSEC, COTAN, ARCSIN, ARCCOS,
    ARCSEC, ARCCOSEC, ARCCOTAN, HSIN, HCOS, HTAN, HSEC, HCOSEC, HCOTAN, HARCSIN, HARCCOS, HARCTAN,
    HARCSEC, HARCCOSEC, HARCCOTAN, TIMER, YEAR, MONTH, DAY, WEEKDAY, HOUR, MINUTE, SECOND, PI, E, ZERO,
    GC, GR, GS, GT, GQ, GI, Unknown
};

// The function of a name, matched exactly (the stored text is already upper-cased).
Fn lookup(QStringView name);

struct Sum
{
    bool unbalanced = false; // a ")" without its "(" met while splitting the terms: code 8
    std::vector<int> products;
};

struct Product
{
    bool unbalanced = false;
    std::vector<int> factors;
};

struct Factor
{
    char lead = 0;       // '-' negates; '+', '*', '/' is the operator joining it to the previous factor
    int first = -1;      // operand
    char sign = 0;       // the character after the first operand, 0 when none
    int second = -1;     // the operand after it
    bool leftover = false; // text left after the second operand: code 2
};

struct Operand
{
    enum Kind : unsigned char { Bracket, Number, Function, NoBracket } kind = Number;
    bool unclosed = false; // a "(" without its ")": code 8
    bool secondComma = false; // a number stopped by a second comma: code 1
    bool overflow = false;    // a number too large for a double
    Fn fn = Fn::Unknown;
    int sum = -1; // the bracket's content or the function's argument
    double value = 0;
};

struct Program
{
    std::vector<Sum> sums;
    std::vector<Product> products;
    std::vector<Factor> factors;
    std::vector<Operand> operands;
    bool pure = true; // no random number, clock or date
};

// Takes a normalized text apart; sums nested deeper than maxDepth are left empty, as running them
// fails before reading them.
Program compile(QStringView text, int maxDepth);

} // namespace evaluator
