#pragma once

#include <QString>

namespace toolkit {

// A blank: a space or a tab, never a line end.
inline bool isBlank(QChar c) { return c == u' ' || c == u'\t'; }

// The numeric reading of a text: the value of the number that the text begins with. Blanks and
// line ends anywhere are skipped; a sign, digits, one decimal point and an exponent are read, as are "&H"
// (hexadecimal) and "&O" (octal) literals; reading stops at the first other character; a text
// that begins with no number reads as 0.
double numericValue(const QString& text);

// The number-to-text conversion: a blank before a number of 0 or more, a minus sign before a
// negative one, and no needless fraction ("+set dmflags" + numberText(16) == "+set dmflags 16").
QString numberText(double number);

} // namespace toolkit
