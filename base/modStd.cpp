/*
 * Defines the program-wide state declared in modStd.h; the strings start empty, the flags false
 * and the counters zero, so iPosizione begins at 0, meaning no move yet.
 */
#include "base/modStd.h"

namespace modStd {

QString sTitolo;
QString sUserName;
QString sDbPath;
QString sImgPath;
QString sLyoPath;
QString sExcelPath;
QString sHtmlPath;
QString sIntestatario;
QString sStampante;
QString sStampanteIniziale;
qint16 iCampoCorrente = 0;
bool bSelezionato = false;
QString sTipoVisione;
QString sValoreVisione;
QString sCodUM;
db::RecordsetPtr rsNavigazione;
qint16 iPosizione = 0;
QString sIDTabella;
QString sEsNumDettaglio;
qint16 iRigaCorrente = 0;
qint16 iAllenamentoCorrente = 0;
QString sAtletaStampa;
bool bTestPresente = false;
QString sTestPath;

} // namespace modStd
