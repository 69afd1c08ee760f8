#pragma once

#include <QString>
#include <QStringView>

namespace toolkit {

// A file name pattern of "*" (any run of characters, dots included) and "?" (one character),
// compared without regard to case. A plain glob: "*.*" wants a dot, and "" matches nothing.
class WildcardPattern {
public:
    explicit WildcardPattern(const QString& pattern);

    // The name must already be case folded (QString::toCaseFolded), so that a listing folds each
    // name once for both matching and sorting.
    bool matchesCaseFolded(QStringView foldedName) const;

private:
    QString m_folded;
};

} // namespace toolkit
