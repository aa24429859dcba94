#pragma once
// The catalogue through which the program reaches the database; for now only its connection.
#include "db/Connection.h"

class De01
{
public:
    static De01 &instance()
    {
        static De01 catalogue;
        return catalogue;
    }
    const db::ConnectionPtr &Cn01() const { return m_cn; }

private:
    db::ConnectionPtr m_cn = std::make_shared<db::Connection>();
};
