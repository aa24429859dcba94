#pragma once
// The run-time failures of the training computation's collections and arrays, numbered as the
// language run time numbered them.
#include "runtime/RuntimeError.h"

namespace modKorlib {

// 9: an index outside the bounds an array or collection was declared with.
inline runtime::RuntimeError SubscriptOutOfRange()
{
    return {9, QStringLiteral("Indice non compreso nell'intervallo")};
}

// 457: a key already used in a keyed collection.
inline runtime::RuntimeError KeyInUse()
{
    return {457, QStringLiteral("Questa chiave è già associata ad un elemento dell'insieme")};
}

} // namespace modKorlib
