#pragma once
// Why a file could not be written, in the words a coach reads. The reason comes from the error's
// code, never from the system's text: Qt words that text in the machine's language, or in its own
// words and translations, so only the code reads the same on every machine.
#include <QFileDevice>
#include <QSaveFile>
#include <QString>

namespace os {

// The reason for a system error number (errno): the program's own Italian for the failures a coach
// meets (a full disk, a folder that cannot be written, one that does not exist...), a general
// Italian reason with the number for any other.
QString fileFailureReason(int errorNumber);

// The reason for a file's failure of the given kind, with the error number the caller caught right
// after the failing call (0 when it has none): the number's reason when the program knows it, else
// the kind's, in Italian.
QString fileFailureReason(QFileDevice::FileError error, int errorNumber);

// A save file that keeps its first failure with the system's error number, which Qt does not keep,
// and that never reports a file written when a write failed or fell short, its last bytes
// (written by the commit) included: Qt's own commit takes such a file for whole.
class SaveFile : public QSaveFile
{
public:
    explicit SaveFile(const QString &name) : QSaveFile(name) {}

    bool open(OpenMode mode) override;
    // The file replaces the old one only when every byte reached it; otherwise it is discarded and
    // the old file stays.
    bool commit();
    // Drops what was written: the old file stays.
    void discard();

    // The first failure of an opening, a write or the commit: its kind and the system's error
    // number (0 when the system gave none).
    FileError failure() const { return m_failure; }
    int failureNumber() const { return m_number; }

protected:
    qint64 writeData(const char *data, qint64 len) override;

private:
    void keep(int errorNumber);

    FileError m_failure = NoError;
    int m_number = 0;
};

// The reason for the first failure of a save file.
QString fileFailureReason(const SaveFile &file);

} // namespace os
