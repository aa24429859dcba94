/*
 * Gives each page test a page file in its own temporary folder, an exercise archive in a temporary
 * database opened on the catalogue's connection, and fixed pictures folder and athlete globals.
 * SetUp resets every global that the page writers read, and TearDown discards any page still open
 * so that no test inherits another's state. Tests fill the expanded training and the legend, run
 * the writers, and then read the file back as bytes, as UTF-8 text or as CR LF lines. expectGolden
 * compares those bytes with a stored page, and expectValid runs tidy on the file when tidy is
 * installed.
 */
#pragma once
// What the page tests share: a page file in a temporary folder, the exercise archive on the
// catalogue's connection, a fixed pictures folder and athlete, an empty expanded training, and the
// comparison of a page with its reviewed golden file (LUMARO_UPDATE_GOLDEN=1 rewrites the golden).
#include "TempDatabase.h"
#include "base/modStd.h"
#include "calc/AllenamentoEspanso.h"
#include "data/De01.h"
#include "output/OpzioniStampa.h"
#include "output/modHTML.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class HtmlPageFixture : public ::testing::Test
{
protected:
    // The ASSERT stops SetUp before anything else runs if the temporary folder could not be made;
    // the database connection is opened only after the catalogue is reset.
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        De01::instance().reset();
        De01::instance().Cn01()->Open(m_db.path());
        // Assigning an empty value clears every line, total and counter of the expanded training,
        // so values from one test never leak into the next.
        modKorlib::AllenamentoEspanso = {};
        modStd::sImgPath = QStringLiteral("/srv/Zandrivo/Immagini/");
        modStd::sAtletaStampa = QStringLiteral("Bianchi Luca");
        modStampa::sFileHTML = pagePath();
        modStampa::iEserciziLegenda.fill(0);
        modStampa::iNumEserciziLegenda = 0;
    }
    void TearDown() override
    {
        // Discards first any page a failed writer left open; otherwise the next test's
        // ApriFileHTML would start on a stale page.
        modHTML::AnnullaFileHTML();
        modKorlib::AllenamentoEspanso = {};
        De01::instance().reset();
        De01::instance().Cn01()->Close();
        modStampa::sFileHTML.clear();
        modStd::sAtletaStampa.clear();
    }

    QString pagePath() const { return m_dir.filePath(QStringLiteral("scheda.html")); }
    QString folder() const { return m_dir.path(); }

    void addExercise(int number, const QString &description, const QString &picture)
    {
        // Single quotes in the description are doubled for SQL; the exercise number is quoted as
        // text.
        const QString sql = QStringLiteral("INSERT INTO TabEsercizi (EsNum, EsDescrizione, EsStretch, EsImg) "
                                           "VALUES ('%1', '%2', 'S1', '%3');")
                                .arg(number)
                                .arg(QString(description).replace('\'', "''"), picture);
        ASSERT_TRUE(m_db.exec(sql)) << m_db.lastError().toStdString();
    }

    // Legend slots are filled from index 1 and slot 0 is left at zero, so {5, 101} gives slots 1
    // and 2 and a count of 2.
    void setLegend(const QList<int> &numbers)
    {
        modStampa::iEserciziLegenda.fill(0);
        int p = 0;
        for (int n : numbers)
            modStampa::iEserciziLegenda[++p] = qint16(n);
        modStampa::iNumEserciziLegenda = qint16(p);
    }

    static QByteArray readFile(const QString &path)
    {
        QFile f(path);
        // A file that cannot be opened reads as empty bytes, which expectGolden reports as a
        // failure.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QByteArray page() const { return readFile(pagePath()); }
    QString pageText() const { return QString::fromUtf8(page()); }
    QStringList pageLines() const { return pageText().split(QStringLiteral("\r\n")); }

    // The page equals its golden file byte for byte.
    void expectGolden(const QString &name) const
    {
        const QString golden = QStringLiteral(LUMARO_SOURCE_DIR "/tests/output/golden/") + name;
        const QByteArray actual = page();
        ASSERT_FALSE(actual.isEmpty());
        // With the variable set to 1 the page overwrites its golden file and the comparison is
        // skipped, so a run in this mode never fails on a differing page.
        if (qEnvironmentVariableIntValue("LUMARO_UPDATE_GOLDEN") == 1) {
            QFile f(golden);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(actual);
            return;
        }
        const QByteArray expected = readFile(golden);
        ASSERT_FALSE(expected.isEmpty()) << "missing golden file " << golden.toStdString();
        if (actual != expected) {
            const QStringList a = QString::fromUtf8(actual).split("\r\n");
            const QStringList e = QString::fromUtf8(expected).split("\r\n");
            for (qsizetype i = 0; i < qMax(a.size(), e.size()); ++i) {
                const QString al = i < a.size() ? a[i] : QStringLiteral("<none>");
                const QString el = i < e.size() ? e[i] : QStringLiteral("<none>");
                ASSERT_EQ(al.toStdString(), el.toStdString()) << name.toStdString() << " line " << i + 1;
            }
        }
    }

    // The validator finds no error in the page (warnings about the old markup are expected).
    void expectValid() const
    {
        const QString tidy = QStandardPaths::findExecutable(QStringLiteral("tidy"));
        if (tidy.isEmpty())
            GTEST_SKIP() << "tidy is not installed";
        QProcess p;
        p.start(tidy, {QStringLiteral("-e"), QStringLiteral("-q"), pagePath()});
        ASSERT_TRUE(p.waitForFinished(30000));
        const QString report = QString::fromUtf8(p.readAllStandardError());
        // tidy exits with 0 for a clean page and 1 for warnings only, so anything below 2 passes;
        // the report is also searched for "Error:".
        EXPECT_LT(p.exitCode(), 2) << report.toStdString();
        EXPECT_FALSE(report.contains(QStringLiteral("Error:"))) << report.toStdString();
    }

private:
    // The folder and the page inside it are removed when the fixture is destroyed.
    QTemporaryDir m_dir;
    TempDatabase m_db;
};
