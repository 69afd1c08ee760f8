#include "toolkit/filesystem/WildcardPattern.h"

namespace toolkit {

namespace {

// "?" is one character, so a surrogate pair counts once.
qsizetype characterLength(QStringView text, qsizetype at)
{
    if (at + 1 < text.size() && text[at].isHighSurrogate() && text[at + 1].isLowSurrogate())
        return 2;
    return 1;
}

} // namespace

WildcardPattern::WildcardPattern(const QString& pattern)
    : m_folded(pattern.toCaseFolded())
{
}

bool WildcardPattern::matchesCaseFolded(QStringView name) const
{
    const QStringView pattern(m_folded);
    qsizetype p = 0;
    qsizetype n = 0;
    // Where the last "*" was met and where in the name it was tried, to give it one more
    // character when the rest fails to match; this never needs to go back further.
    qsizetype starPattern = -1;
    qsizetype starName = 0;

    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == QLatin1Char('*')) {
            starPattern = ++p;
            starName = n;
            continue;
        }
        if (p < pattern.size()) {
            const qsizetype length = characterLength(name, n);
            if (pattern[p] == QLatin1Char('?')) {
                ++p;
                n += length;
                continue;
            }
            const qsizetype patternLength = characterLength(pattern, p);
            if (patternLength == length && pattern.mid(p, length) == name.mid(n, length)) {
                p += length;
                n += length;
                continue;
            }
        }
        if (starPattern < 0)
            return false;
        starName += characterLength(name, starName);
        n = starName;
        p = starPattern;
    }
    while (p < pattern.size() && pattern[p] == QLatin1Char('*'))
        ++p;
    return p == pattern.size();
}

} // namespace toolkit
