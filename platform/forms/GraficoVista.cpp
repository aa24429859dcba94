#include "forms/GraficoVista.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

namespace {

constexpr const char *kModulo = "liblumaro_charts.so";
constexpr const char *kIngresso = "lumaro_crea_grafico";

CreaGraficoVistaFn cerca(const QStringList &percorsi, QString *errore)
{
    QString motivo;
    for (const QString &percorso : percorsi) {
        QLibrary modulo(percorso);
        if (!modulo.load()) {
            if (motivo.isEmpty())
                motivo = modulo.errorString();
            continue;
        }
        // The module stays loaded for the rest of the run: the windows it drew keep its code.
        if (const auto crea = reinterpret_cast<CreaGraficoVistaFn>(modulo.resolve(kIngresso)))
            return crea;
        motivo = modulo.errorString();
    }
    if (errore)
        *errore = motivo.isEmpty() ? QStringLiteral("modulo dei grafici non trovato") : motivo;
    return nullptr;
}

} // namespace

std::unique_ptr<GraficoVista> CreaGraficoVistaDa(const QStringList &percorsi, QWidget *parent, QString *errore)
{
    const CreaGraficoVistaFn crea = cerca(percorsi, errore);
    return std::unique_ptr<GraficoVista>(crea ? crea(parent) : nullptr);
}

// Beside the program first (an installed program), then where the build put it (the tests and the
// benchmarks, which run from other folders).
std::unique_ptr<GraficoVista> CreaGraficoVista(QWidget *parent, QString *errore)
{
    static CreaGraficoVistaFn crea = nullptr;
    if (!crea) {
        crea = cerca({QDir(QCoreApplication::applicationDirPath()).filePath(kModulo),
                      QStringLiteral(LUMARO_CHARTS_MODULE)},
                     errore);
    }
    return std::unique_ptr<GraficoVista>(crea ? crea(parent) : nullptr);
}
