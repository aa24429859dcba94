// Design properties of kxTBox: defaults, order, round trip through the property bag, set-up at Show.
#include "kxTestHost.h"

#include <gtest/gtest.h>

namespace {

// The keys in the order a saved bag is expected to list them. The round-trip test compares against
// the first 16 only, the ones its design bag sets, so SelText, SelStart and SelLength are never
// among the expected keys.
const QStringList allKeys = {"BackColor", "BackColorIfDisabled", "BackColorOnFocus", "Checked", "Dirty",
                             "Enabled", "FieldType", "Font", "ForeColor", "ForeColorIfNegative",
                             "ForeColorOnFocus", "Mask", "MaxLength", "Value", "Validable", "KeyPressed",
                             "SelText", "SelStart", "SelLength"};

TEST(kxTBoxBag, NewInstanceWritesOnlyWhatDiffersFromTheDefaults)
{
    QWidget window;
    kxTBox box(&window);
    box.InitProperties();
    kxPropertyBag bag;
    // A fresh box, after InitProperties, writes no key that still holds its default. Enabled is
    // written as true even so.
    box.WriteProperties(bag);
    for (const char *absent : {"Checked", "FieldType", "Mask", "Value", "Validable", "KeyPressed", "Font"})
        EXPECT_FALSE(bag.contains(QString::fromLatin1(absent))) << absent;
    EXPECT_EQ(bag.ReadProperty(QStringLiteral("Enabled")), QVariant(true));
}

TEST(kxTBoxBag, RoundTripKeepsEveryNonDefaultValueInOrder)
{
    QWidget window;
    kxTBox source(&window);
    // The design bag sets the first 16 keys of allKeys, in the same order. The saved keys
    // therefore equal allKeys.mid(0, 16) only if WriteProperties keeps this order and leaves none
    // of them out.
    const kxPropertyBag design{
        {"BackColor", kxColor::SystemWindow},
        {"BackColorIfDisabled", 0x123456u},
        {"BackColorOnFocus", 0x00FF00u},
        {"Checked", true},
        {"Dirty", true},
        {"Enabled", true},
        {"FieldType", 2},
        {"Font", QFont(QStringLiteral("Liberation Sans"), 13)},
        {"ForeColor", kxColor::SystemWindowText},
        {"ForeColorIfNegative", 0x0000AAu},
        {"ForeColorOnFocus", 0xAA0000u},
        {"Mask", "#,##0.000"},
        {"MaxLength", 19},
        {"Value", "12,5"},
        {"Validable", true},
        {"KeyPressed", 115},
    };
    source.ReadProperties(design);
    kxPropertyBag saved;
    source.WriteProperties(saved);
    QStringList expected = allKeys.mid(0, 16);
    EXPECT_EQ(saved.keys(), expected);
    for (const QString &key : expected)
        EXPECT_EQ(saved.ReadProperty(key), design.ReadProperty(key)) << key.toStdString();

    kxTBox copy(&window);
    copy.ReadProperties(saved);
    EXPECT_EQ(copy.FieldType(), 2);
    EXPECT_EQ(copy.Mask(), QStringLiteral("#,##0.000"));
    EXPECT_EQ(copy.MaxLength(), 19);
    EXPECT_EQ(copy.LastValue(), QStringLiteral("12,5"));
    // LastValue holds "12,5" while Text stays empty: loading keeps the stored value without
    // showing it in the text box.
    EXPECT_EQ(copy.Text(), QString()); // the stored value is not shown
    EXPECT_TRUE(copy.Validable());
    EXPECT_EQ(copy.KeyPressed(), 115);
    EXPECT_EQ(copy.BackColor(), kxColor::SystemWindow);
}

TEST(kxTBoxBag, MissingEnabledLoadsADisabledFieldInItsDisabledColour)
{
    QWidget window;
    kxTBox box(&window);
    // The bag has no Enabled key, so the box loads disabled. BackColor takes the
    // BackColorIfDisabled value 0xC0C0C0, which also becomes the disabled Base colour of Text1's
    // palette (0xC0 in each channel).
    box.ReadProperties(kxPropertyBag{{"BackColorIfDisabled", 0xC0C0C0u}, {"MaxLength", 10}});
    EXPECT_FALSE(box.Enabled());
    EXPECT_EQ(box.BackColor(), 0xC0C0C0u);
    const QLineEdit *text1 = box.findChild<QLineEdit *>(QStringLiteral("Text1"));
    EXPECT_EQ(text1->palette().color(QPalette::Disabled, QPalette::Base), QColor(0xC0, 0xC0, 0xC0));
    EXPECT_FALSE(text1->isEnabled());
}

TEST(kxTBoxBag, LoadedFontGoesToTheTextBoxButNotToTheFontObject)
{
    QWidget window;
    kxTBox box(&window);
    // The font object's font is taken before loading. Afterwards the object still reports that
    // size, while Text1 shows the loaded 20-point font.
    const QFont creation = box.Font()->font();
    box.ReadProperties(kxPropertyBag{{"Enabled", true}, {"Font", QFont(QStringLiteral("Liberation Mono"), 20)}});
    EXPECT_EQ(box.findChild<QLineEdit *>(QStringLiteral("Text1"))->font().pointSize(), 20);
    EXPECT_EQ(box.Font()->Size(), creation.pointSizeF());
}

TEST(kxTBoxBag, ShowSetsUpTheStoredKind)
{
    kxTestHost host(0, false);
    host.box->ReadProperties(kxPropertyBag{
        {"Enabled", true}, {"FieldType", 2}, {"Mask", "#,##0.000"}, {"MaxLength", 19}});
    host.window->show();
    // FieldType 2 with mask "#,##0.000" gets digits, comma and minus as its allowed characters,
    // and 3 decimals from the three places after the mask's comma. Show writes its zero "0,000",
    // which leaves the field dirty.
    EXPECT_EQ(host.box->AllowedChars(), QStringLiteral("0123456789,-"));
    EXPECT_EQ(host.box->DecimalCount(), 3);
    EXPECT_EQ(host.box->Alignment(), 1);
    EXPECT_EQ(host.box->Text(), QStringLiteral("0,000"));
    EXPECT_TRUE(host.box->Dirty());

    kxTestHost masked(0, false);
    // FieldType 7 with mask "##/##" shows an empty text after Show, not a zero.
    masked.box->ReadProperties(kxPropertyBag{{"Enabled", true}, {"FieldType", 7}, {"Mask", "##/##"}});
    masked.window->show();
    EXPECT_EQ(masked.box->Text(), QString());
}

TEST(kxTBoxBag, ShowReplacesATextWrittenBeforeIt)
{
    kxTestHost host(1, false);
    // The "5" written before Show does not survive: Show puts the zero "0,00" of kind 1. The same
    // value written after Show appears as "5,00".
    host.box->setValue(QStringLiteral("5"));
    host.window->show();
    EXPECT_EQ(host.box->Text(), QStringLiteral("0,00"));
    host.box->setValue(QStringLiteral("5"));
    EXPECT_EQ(host.box->Text(), QStringLiteral("5,00"));
}

} // namespace
