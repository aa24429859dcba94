// Lumaro: training programmes for coaches.
#include <QApplication>
#include <QLocale>

#include "core/modStd.h"

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    return modStd::Main(app);
}
