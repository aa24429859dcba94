// Qt's own texts come out in Italian where Qt's Italian translations are installed, and stay in English
// (without any failure) where they are not.
#include "forms/QtTranslations.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

QString standardText(QDialogButtonBox::StandardButton which)
{
    QDialogButtonBox box(which);
    return box.button(which)->text().remove(QLatin1Char('&'));
}

} // namespace

TEST(QtTranslations, StandardButtonsReadInItalianWhereInstalled)
{
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    if (!QFileInfo::exists(QDir(folder).filePath("qtbase_it.qm")))
        GTEST_SKIP() << "Qt's Italian translations are not installed in " << folder.toStdString();
    {
        const auto translator = forms::InstallQtTranslations();
        ASSERT_NE(translator, nullptr);
        EXPECT_EQ(standardText(QDialogButtonBox::Cancel), "Annulla");
        EXPECT_EQ(standardText(QDialogButtonBox::Save), "Salva");
        EXPECT_EQ(standardText(QDialogButtonBox::Open), "Apri");
    }
    EXPECT_EQ(standardText(QDialogButtonBox::Cancel), "Cancel"); // released with its translator
}

TEST(QtTranslations, MissingFileLeavesEnglishSilently)
{
    QTemporaryDir empty;
    ASSERT_TRUE(empty.isValid());
    EXPECT_EQ(forms::InstallQtTranslations(empty.path()), nullptr);
    EXPECT_EQ(standardText(QDialogButtonBox::Cancel), "Cancel");
}
