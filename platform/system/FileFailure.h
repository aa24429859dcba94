#pragma once
// Why a file could not be written, in the words a coach reads: the system gives its reasons in its
// own language (English here), and the program's messages are Italian.
#include <QString>

class QFileDevice;

namespace os {

// The reason for the failures a coach meets (a full disk, a folder that cannot be written, one that
// does not exist...) in Italian; any other in the system's words.
QString fileFailureReason(const QString &systemText);
QString fileFailureReason(const QFileDevice &file);

} // namespace os
