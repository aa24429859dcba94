#pragma once
// The program-wide state a window needs, without the main window: a settings store and data folder
// of the test's own, the sample database on the catalogue's connection, the message box, and the
// pictures and layouts folders (empty, in the test's folder). Put back at the end.
#include "TempDatabase.h"
#include "TempSettings.h"
#include "base/modStd.h"
#include "core/clsMsgBox.h"
#include "data/De01.h"

#include <QDir>

struct ProgramState
{
    TempSettings settings;
    TempDatabase db;

    explicit ProgramState(TempDatabase::Contents contents = TempDatabase::WithSampleData)
        : db(contents)
    {
        De01::instance().reset();
        De01::instance().Cn01()->Open(db.path());
        modStd::sDbPath = db.path();
        modStd::sImgPath = folder("Immagini");
        modStd::sLyoPath = folder("Layouts");
        modStd::sTitolo = "Pentavo: Gestione Allenamenti";
        modStd::sUserName = "Prova";
        modStd::objMsgBox = std::make_unique<clsMsgBox>();
        modStd::bSelezionato = false;
        modStd::sValoreVisione.clear();
        modStd::sCodUM.clear();
    }
    ~ProgramState()
    {
        De01::instance().reset();
        De01::instance().Cn01()->Close();
        modStd::objMsgBox.reset();
    }

    // A folder of the test, with its closing separator as the stored paths have it.
    QString folder(const QString &name) const
    {
        QDir(settings.path()).mkpath(name);
        return QDir(settings.path()).filePath(name) + QDir::separator();
    }
};
