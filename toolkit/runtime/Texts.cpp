#include "toolkit/runtime/Texts.h"

namespace toolkit {

namespace {

bool isBlankOrLineEnd(QChar c)
{
    return isBlank(c) || c == u'\n' || c == u'\r';
}

// Only ASCII digits count: a number typed in another script is no number here, whatever the
// locale says.
int digitValue(QChar c, int radix)
{
    const char16_t code = c.unicode();
    int value = -1;
    if (code >= u'0' && code <= u'9')
        value = code - u'0';
    else if (code >= u'a' && code <= u'z')
        value = code - u'a' + 10;
    else if (code >= u'A' && code <= u'Z')
        value = code - u'A' + 10;
    return value < radix ? value : -1;
}

bool isDigit(const QString& text, qsizetype at)
{
    return at < text.size() && digitValue(text[at], 10) >= 0;
}

// Blanks and line ends may stand anywhere in a number ("1 6" reads 16), so they go before anything
// is read.
QString withoutBlanks(const QString& text)
{
    QString kept;
    kept.reserve(text.size());
    for (const QChar c : text) {
        if (!isBlankOrLineEnd(c))
            kept += c;
    }
    return kept;
}

// A value, not a signed 16-bit quantity: "&HFFFF" is 65535.
double radixValue(const QString& text, qsizetype from, int radix)
{
    double value = 0;
    for (qsizetype at = from; at < text.size(); ++at) {
        const int digit = digitValue(text[at], radix);
        if (digit < 0)
            break;
        value = value * radix + digit;
    }
    return value;
}

double decimalValue(const QString& text)
{
    // The longest leading number is copied in the C form and converted by Qt, which rounds
    // correctly, ignores the locale, and gives infinity for an exponent that is too large.
    QString number;
    qsizetype at = 0;
    if (at < text.size() && (text[at] == u'-' || text[at] == u'+'))
        number += text[at++];

    qsizetype digits = 0;
    for (; isDigit(text, at); ++at, ++digits)
        number += text[at];
    if (at < text.size() && text[at] == u'.') {
        number += text[at++];
        for (; isDigit(text, at); ++at, ++digits)
            number += text[at];
    }
    if (digits == 0)
        return 0;

    // An exponent counts only when it has digits: "1e" and "1e+" read as 1.
    if (at < text.size() && QStringLiteral("eEdD").contains(text[at])) {
        qsizetype exponentAt = at + 1;
        QString exponent = QStringLiteral("e");
        if (exponentAt < text.size() && (text[exponentAt] == u'-' || text[exponentAt] == u'+'))
            exponent += text[exponentAt++];
        if (isDigit(text, exponentAt)) {
            for (; isDigit(text, exponentAt); ++exponentAt)
                exponent += text[exponentAt];
            number += exponent;
        }
    }

    // Overflow and underflow report failure but still give the right infinity or zero.
    const double value = number.toDouble();
    return value == 0 ? 0.0 : value; // no negative zero from "-0"
}

} // namespace

double numericValue(const QString& text)
{
    const QString compact = withoutBlanks(text);
    if (compact.startsWith(QLatin1String("&H"), Qt::CaseInsensitive))
        return radixValue(compact, 2, 16);
    if (compact.startsWith(QLatin1String("&O"), Qt::CaseInsensitive))
        return radixValue(compact, 2, 8);
    return decimalValue(compact);
}

QString numberText(double number)
{
    // Fifteen significant digits write every whole number below 10^15 in full and hide the
    // binary noise of sums like 0.1 + 0.2; larger and tinier numbers take the short exponent
    // form ("1E+15", "1.5E-07"), which numericValue reads back.
    const QString digits = QString::number(number, 'G', 15);
    return number < 0 ? digits : QLatin1Char(' ') + digits;
}

} // namespace toolkit
