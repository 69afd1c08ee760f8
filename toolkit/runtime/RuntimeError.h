#pragma once

#include <QByteArray>
#include <QString>
#include <exception>

namespace toolkit {

// The one error type of the program: the runtime's error number and text, and the path or drive
// that the failing operation was given.
class RuntimeError : public std::exception {
public:
    RuntimeError(int number, QString description, QString subject = {});

    int number() const { return m_number; }
    const QString& description() const { return m_description; }
    const QString& subject() const { return m_subject; }

    // "Run-time error '68': Device unavailable: D:"
    QString report() const;

    const char* what() const noexcept override { return m_what.constData(); }

private:
    int m_number;
    QString m_description;
    QString m_subject;
    QByteArray m_what;
};

namespace errors {
RuntimeError invalidCall(const QString& subject = {});    // 5
RuntimeError fileNotFound(const QString& path);           // 53
RuntimeError deviceUnavailable(const QString& drive);     // 68
RuntimeError permissionDenied(const QString& path);       // 70
RuntimeError pathNotFound(const QString& path);           // 76
RuntimeError invalidPropertyValue(const QString& value);  // 380
} // namespace errors

} // namespace toolkit
