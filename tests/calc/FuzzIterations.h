#pragma once
// The count of a fuzz or property round: LUMARO_FUZZ_ITERATIONS when set (the long round under the
// sanitizers), otherwise the short count of the normal suite.
#include <QByteArray>
#include <QtGlobal>

inline int fuzzIterations(int shortRound)
{
    bool ok = false;
    const int count = qgetenv("LUMARO_FUZZ_ITERATIONS").toInt(&ok);
    return ok && count > 0 ? count : shortRound;
}
