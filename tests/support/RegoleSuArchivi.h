#pragma once
// The rules of an exercise row over record objects of their own, on the catalogue's connection (the
// test's database), as a window holds them.
#include "calc/RegoleRiga.h"
#include "data/De01.h"
#include "data/clsAttrezzi.h"
#include "data/clsEsercizi.h"
#include "data/clsQualita.h"
#include "data/clsUM.h"

#include <initializer_list>

struct RegoleSuArchivi
{
    clsEsercizi es;
    clsAttrezzi at;
    clsQualita qu;
    clsUM um;
    RegoleRiga regole;

    explicit RegoleSuArchivi(const RegoleRiga::Opzioni &o) : regole(o, RegoleRiga::Archivi{es, at, qu, um})
    {
        for (clsRecordBase *r : std::initializer_list<clsRecordBase *>{&es, &at, &qu, &um})
            r->setActiveConnection(De01::instance().Cn01());
    }
};
