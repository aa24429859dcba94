/*
 * Rounds loads to a unit's step, reading a text value as its leading number first.
 */
#include "calc/ArrotondaCarico.h"

#include "runtime/Numbers.h"
#include "runtime/Val.h"

namespace modKorlib {

double ArrotondaCarico(double valore, double segno, double &passo)
{
    if (passo == 0)
        passo = 2.5;
    if (segno < 0)
        return runtime::Int(valore * 10 + 0.5) * 0.1;
    // With step 2.5, value 7.3 uses s = 1 and gives 7, while 13.3 gives 2.5 × Int(5.82) = 12.5.
    const double s = (passo > 1 && valore < 10) ? 1.0 : passo;
    return s * runtime::Int(valore / s + 0.5);
}

double ArrotondaCarico(QVariant &valore, double segno, double &passo)
{
    if (valore.typeId() == QMetaType::QString) {
        const QString text = valore.toString();
        valore = runtime::Val(text.isEmpty() ? QStringLiteral("0") : text);
    }
    return ArrotondaCarico(valore.toDouble(), segno, passo);
}

} // namespace modKorlib
