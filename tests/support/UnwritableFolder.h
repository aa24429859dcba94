#pragma once
// A folder in which nothing can be created while the object lives, as a data or print folder on a
// share the coach may only read: its write bits are taken away and, where that does not stop the
// user running the tests (root), it is marked immutable. Both are put back when the object goes.
// A test on a system that allows neither skips itself with the reason from unavailable().
#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

class UnwritableFolder
{
public:
    explicit UnwritableFolder(const QString &path)
        : m_path(QFile::encodeName(path)), m_permissions(QFile::permissions(path))
    {
        QFile::setPermissions(path, m_permissions & ~(QFile::WriteOwner | QFile::WriteUser | QFile::WriteGroup |
                                                      QFile::WriteOther));
        if (canCreate())
            m_immutable = setImmutable(true);
    }
    ~UnwritableFolder()
    {
        if (m_immutable)
            setImmutable(false);
        QFile::setPermissions(QFile::decodeName(m_path), m_permissions);
    }
    UnwritableFolder(const UnwritableFolder &) = delete;
    UnwritableFolder &operator=(const UnwritableFolder &) = delete;

    // Empty when the folder refuses new files; otherwise why it could not be made to.
    QString unavailable() const
    {
        if (!canCreate())
            return {};
        return QStringLiteral("this user writes into a folder without write bits, and the file system does "
                              "not let the folder be marked immutable");
    }

private:
    bool canCreate() const
    {
        const QByteArray probe = m_path + "/.prova-scrittura";
        const int fd = ::open(probe.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
        if (fd < 0)
            return false;
        ::close(fd);
        ::unlink(probe.constData());
        return true;
    }
    bool setImmutable(bool on) const
    {
        const int fd = ::open(m_path.constData(), O_RDONLY | O_DIRECTORY);
        if (fd < 0)
            return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? flags | FS_IMMUTABLE_FL : flags & ~FS_IMMUTABLE_FL;
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    QByteArray m_path;
    QFile::Permissions m_permissions;
    bool m_immutable = false;
};
