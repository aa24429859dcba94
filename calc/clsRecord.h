/*
 * Plain value type for one exercise row: the getters return the stored values, texts by const
 * reference, and each setter overwrites one field with no check. Rows are copied whole wherever
 * they are added to a workout.
 */
#pragma once
// One exercise row of a workout: twelve plain values, 0 and empty texts when new.
#include <QString>

class clsRecord
{
public:
    const QString &desQua() const { return m_desQua; }
    void setdesQua(const QString &v) { m_desQua = v; }
    qint16 numQua() const { return m_numQua; }
    void setnumQua(qint16 v) { m_numQua = v; }
    // Carico and UM are texts, not numbers: the row keeps them exactly as set and does no
    // arithmetic on them.
    const QString &Carico() const { return m_Carico; }
    void setCarico(const QString &v) { m_Carico = v; }
    const QString &UM() const { return m_UM; }
    void setUM(const QString &v) { m_UM = v; }
    const QString &desImp() const { return m_desImp; }
    void setdesImp(const QString &v) { m_desImp = v; }
    qint16 numImp() const { return m_numImp; }
    void setnumImp(qint16 v) { m_numImp = v; }
    const QString &desMod() const { return m_desMod; }
    void setdesMod(const QString &v) { m_desMod = v; }
    qint16 numMod() const { return m_numMod; }
    void setnumMod(qint16 v) { m_numMod = v; }
    const QString &desAtt() const { return m_desAtt; }
    void setdesAtt(const QString &v) { m_desAtt = v; }
    qint16 numAtt() const { return m_numAtt; }
    void setnumAtt(qint16 v) { m_numAtt = v; }
    const QString &desEse() const { return m_desEse; }
    void setdesEse(const QString &v) { m_desEse = v; }
    qint16 numEse() const { return m_numEse; }
    void setnumEse(qint16 v) { m_numEse = v; }

    // The defaulted comparison checks all twelve fields, so two rows are equal only when every
    // number and text matches.
    bool operator==(const clsRecord &) const = default;

private:
    QString m_desQua;
    qint16 m_numQua = 0;
    QString m_Carico;
    QString m_UM;
    QString m_desImp;
    qint16 m_numImp = 0;
    QString m_desMod;
    qint16 m_numMod = 0;
    QString m_desAtt;
    qint16 m_numAtt = 0;
    QString m_desEse;
    qint16 m_numEse = 0;
};
