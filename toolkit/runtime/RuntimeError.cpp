/*
 * Builds the program's error objects: each carries a number, its fixed description and the subject
 * it concerns, and keeps its report as UTF-8 for what().
 */
#include "toolkit/runtime/RuntimeError.h"

namespace toolkit {

// m_what is set last and after the members report() reads, because members are initialised in
// declaration order.
RuntimeError::RuntimeError(int number, QString description, QString subject)
    : m_number(number)
    , m_description(std::move(description))
    , m_subject(std::move(subject))
    , m_what(report().toUtf8())
{
}

QString RuntimeError::report() const
{
    QString text = QStringLiteral("Run-time error '%1': %2").arg(m_number).arg(m_description);
    // An empty subject adds nothing: invalidCall() reports just "Run-time error '5': Invalid
    // procedure call or argument".
    if (!m_subject.isEmpty())
        text += QStringLiteral(": ") + m_subject;
    return text;
}

namespace errors {
RuntimeError invalidCall(const QString& subject) { return { 5, QStringLiteral("Invalid procedure call or argument"), subject }; }
RuntimeError fileNotFound(const QString& path) { return { 53, QStringLiteral("File not found"), path }; }
RuntimeError deviceUnavailable(const QString& drive) { return { 68, QStringLiteral("Device unavailable"), drive }; }
RuntimeError permissionDenied(const QString& path) { return { 70, QStringLiteral("Permission denied"), path }; }
RuntimeError pathNotFound(const QString& path) { return { 76, QStringLiteral("Path not found"), path }; }
RuntimeError invalidPropertyValue(const QString& value) { return { 380, QStringLiteral("Invalid property value"), value }; }
} // namespace errors

} // namespace toolkit
