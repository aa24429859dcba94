#pragma once
// A temporary database with an open connection on it, and a spy on a record object's errors.
#include "TempDatabase.h"
#include "base/clsError.h"
#include "db/Connection.h"

#include <QList>
#include <QObject>
#include <memory>

struct DbFixture
{
    explicit DbFixture(TempDatabase::Contents contents = TempDatabase::SchemaOnly)
        : db(contents), cn(std::make_shared<db::Connection>())
    {
        cn->Open(db.path());
    }
    TempDatabase db;
    db::ConnectionPtr cn;
};

// Collects the error records a record object raises.
class ErrorSpy : public QObject
{
public:
    template <class Record>
    explicit ErrorSpy(Record &record)
    {
        QObject::connect(&record, &Record::onError, this, [this](clsError &e) { errors.append(e); });
    }
    QList<clsError> errors;
};
