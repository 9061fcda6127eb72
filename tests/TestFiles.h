#pragma once
// Whole files as bytes, for tests that compare what was written.

#include <QByteArray>
#include <QFile>
#include <QString>

#include <gtest/gtest.h>

namespace tallyra::test {

inline QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << path.toStdString();
    f.write(bytes);
}

} // namespace tallyra::test
