/*
 * Checks toolkit::numericValue and toolkit::numberText against data tables. Each
 * readsTheLeadingNumber row pairs a text with the number read from its start. Each writesNumbers
 * row pairs a number with its text, and that text must read back to the number. ignoresTheLocale
 * switches both Qt's default locale and the C library's locale to German and checks that both
 * functions still use a decimal point.
 */
#include "toolkit/runtime/Texts.h"

#include <QLocale>
#include <QTest>

#include <clocale>
#include <cmath>
#include <limits>

class TextsTest : public QObject {
    Q_OBJECT

private slots:
    void readsTheLeadingNumber_data();
    void readsTheLeadingNumber();
    void writesNumbers_data();
    void writesNumbers();
    void ignoresTheLocale();
};

void TextsTest::readsTheLeadingNumber_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("value");

    const double infinity = std::numeric_limits<double>::infinity();

    QTest::newRow("whole") << "65" << 65.0;
    QTest::newRow("fraction") << "64.5" << 64.5;
    QTest::newRow("below one") << "0.5" << 0.5;
    QTest::newRow("no leading digit") << ".5" << 0.5;
    QTest::newRow("trailing point") << "5." << 5.0;
    QTest::newRow("negative") << "-5" << -5.0;
    QTest::newRow("plus sign") << "+7" << 7.0;
    QTest::newRow("negative zero") << "-0" << 0.0;
    QTest::newRow("empty") << "" << 0.0;
    QTest::newRow("letters") << "abc" << 0.0;
    QTest::newRow("point alone") << "." << 0.0;
    QTest::newRow("minus alone") << "-" << 0.0;
    QTest::newRow("plus alone") << "+" << 0.0;
    QTest::newRow("two signs") << "--5" << 0.0;
    QTest::newRow("letters after") << "12abc" << 12.0;
    QTest::newRow("second point") << "64.5.3" << 64.5;
    QTest::newRow("comma is no point") << "1,5" << 1.0;
    QTest::newRow("leading blank") << " 16" << 16.0;
    // Blanks, tabs and line ends are skipped anywhere in the number, not only before it, so "1 6"
    // reads as 16.
    QTest::newRow("blank between digits") << "1 6" << 16.0;
    QTest::newRow("blank after sign") << "- 5" << -5.0;
    QTest::newRow("tabs and line ends") << "\t\r\n1\t6\r\n" << 16.0;
    QTest::newRow("exponent") << "1e3" << 1000.0;
    QTest::newRow("exponent upper case, negative") << "1E-2" << 0.01;
    QTest::newRow("exponent D") << "2d2" << 200.0;
    QTest::newRow("exponent D, signed") << "2D+2" << 200.0;
    QTest::newRow("exponent with blanks") << "1 e 3" << 1000.0;
    QTest::newRow("exponent without digits") << "1e" << 1.0;
    QTest::newRow("exponent with sign only") << "1e+" << 1.0;
    // The exponent takes whole digits only, so reading stops at its point: 1e2 = 100.
    QTest::newRow("exponent then a point") << "1e2.5" << 100.0;
    QTest::newRow("exponent too large") << "1e400" << infinity;
    QTest::newRow("negative, exponent too large") << "-1e400" << -infinity;
    QTest::newRow("exponent too small") << "1e-400" << 0.0;
    QTest::newRow("hexadecimal") << "&H40" << 64.0;
    QTest::newRow("hexadecimal, lower case") << "&hff" << 255.0;
    QTest::newRow("hexadecimal is a value, not 16 bits") << "&HFFFF" << 65535.0;
    QTest::newRow("hexadecimal with blanks") << " & H 1F" << 31.0;
    // Reading stops at the first character that is no digit of the base, keeping what came before.
    QTest::newRow("hexadecimal, stops at a non-digit") << "&H1G" << 1.0;
    QTest::newRow("hexadecimal without digits") << "&H" << 0.0;
    QTest::newRow("octal") << "&O17" << 15.0;
    QTest::newRow("octal, lower case") << "&o17" << 15.0;
    QTest::newRow("octal, stops at 8") << "&O18" << 1.0;
    // A sign must be followed by a decimal number; before "&H" nothing is read.
    QTest::newRow("sign before a hexadecimal") << "-&H10" << 0.0;
    QTest::newRow("digits of another script") << QString::fromUtf8("\xd9\xa3") << 0.0; // Arabic-Indic 3
}

void TextsTest::readsTheLeadingNumber()
{
    QFETCH(QString, text);
    QFETCH(double, value);
    const double read = toolkit::numericValue(text);
    QCOMPARE(read, value);
    // QCOMPARE counts -0.0 equal to 0.0, so the sign bit is tested on its own; a real negative
    // passes through read < 0.
    QVERIFY2(!std::signbit(read) || read < 0, "no negative zero");
}

void TextsTest::writesNumbers_data()
{
    QTest::addColumn<double>("number");
    QTest::addColumn<QString>("text");

    // A number that is not negative starts with a blank where a minus would stand.
    QTest::newRow("zero") << 0.0 << " 0";
    QTest::newRow("negative zero") << -0.0 << " 0";
    QTest::newRow("whole") << 50448.0 << " 50448";
    QTest::newRow("largest word") << 65535.0 << " 65535";
    QTest::newRow("negative") << -5.0 << "-5";
    QTest::newRow("fraction") << 1.5 << " 1.5";
    QTest::newRow("below one") << 0.5 << " 0.5";
    QTest::newRow("negative fraction") << -1.25 << "-1.25";
    QTest::newRow("binary noise hidden") << 0.1 + 0.2 << " 0.3";
    QTest::newRow("fifteen digits in full") << 123456789012345.0 << " 123456789012345";
    QTest::newRow("large") << 1e15 << " 1E+15";
    QTest::newRow("tiny") << 1.5e-7 << " 1.5E-07";
}

void TextsTest::writesNumbers()
{
    QFETCH(double, number);
    QFETCH(QString, text);
    QCOMPARE(toolkit::numberText(number), text);
    // Each written text must read back to the number it came from.
    QCOMPARE(toolkit::numericValue(text), number);
}

void TextsTest::ignoresTheLocale()
{
    // A decimal comma wherever the platform offers one; Qt's own default is set either way.
    const QLocale savedDefault;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    // setlocale returns null when the host has no such locale; the test then runs with Qt's
    // default changed only.
    const bool hostLocaleSet = std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr;

    const double read = toolkit::numericValue(QStringLiteral("64.5"));
    const QString written = toolkit::numberText(1.5);

    // The locales are restored before comparing, because a failing QCOMPARE returns from the test
    // at once and would leave them German.
    if (hostLocaleSet)
        std::setlocale(LC_ALL, "C");
    QLocale::setDefault(savedDefault);
    QCOMPARE(read, 64.5);
    QCOMPARE(written, QStringLiteral(" 1.5"));
}

QTEST_GUILESS_MAIN(TextsTest)
#include "test_texts.moc"
