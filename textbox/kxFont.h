#pragma once
// The control's own font object: hosts read it through kxTBox::Font() and change one attribute at a
// time; every change raises FontChanged, and the control puts the font back on its text box.

#include "kxTextBoxGlobal.h"

#include <QFont>
#include <QObject>

class KXTEXTBOX_EXPORT kxFont : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool Bold READ Bold WRITE setBold)
    Q_PROPERTY(bool Italic READ Italic WRITE setItalic)
    Q_PROPERTY(QString Name READ Name WRITE setName)
    Q_PROPERTY(double Size READ Size WRITE setSize)
    Q_PROPERTY(bool Underline READ Underline WRITE setUnderline)
    Q_PROPERTY(bool Strikethrough READ Strikethrough WRITE setStrikethrough)
    Q_PROPERTY(qint16 Weight READ Weight WRITE setWeight)

public:
    explicit kxFont(const QFont &font = QFont(), QObject *parent = nullptr);

    bool Bold() const { return m_font.bold(); }
    void setBold(bool v);
    bool Italic() const { return m_font.italic(); }
    void setItalic(bool v);
    QString Name() const { return m_font.family(); }
    void setName(const QString &v);
    double Size() const { return m_font.pointSizeF(); }
    void setSize(double v);
    bool Underline() const { return m_font.underline(); }
    void setUnderline(bool v);
    bool Strikethrough() const { return m_font.strikeOut(); }
    void setStrikethrough(bool v);
    qint16 Weight() const { return qint16(m_font.weight()); }
    void setWeight(qint16 v);

    QFont font() const { return m_font; }

signals:
    void FontChanged();

private:
    QFont m_font;
};
