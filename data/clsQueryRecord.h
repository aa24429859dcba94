#pragma once
// A read-only record over a stored query: GetData by number and GetDataMnemo by mnemonic, no write
// operation. Insert, Update and Delete are not part of the class; reached through the base they do
// nothing and report nothing.
#include "data/clsRecordBase.h"

class clsQueryRecord : public clsRecordBase
{
    Q_OBJECT
public:
    // Reads the row with the held mnemonic (column 2), reporting a failure as GetData does.
    void GetDataMnemo()
    {
        readFirst("GetData",
                  QString("SELECT * FROM %1 WHERE(Q_MNEM = ? ) ORDER BY VAL(Q_NUMB), Q_NUMB").arg(descriptor().table),
                  {parameter(2)});
    }

protected:
    using clsRecordBase::clsRecordBase;

private:
    void Insert() override {}
    void Update() override {}
    void Delete() override {}
};
