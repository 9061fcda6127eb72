#pragma once
// Running tallyra-cli from a test, and fixtures in the files' code page.

#include "common/text/Cp932.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>

namespace tallyra::test {

struct CliRun {
    int exitCode = -1;
    QByteArray out;
    QString err;
};

inline CliRun runCli(const QStringList& args, const QString& shellPrefix = QString())
{
    QProcess p;
    if (shellPrefix.isEmpty()) {
        p.start(QStringLiteral(TALLYRA_CLI), args);
    } else {
        QStringList quoted;
        for (const QString& a : args)
            quoted << QLatin1Char('\'') + a + QLatin1Char('\'');
        p.start(QStringLiteral("/bin/sh"),
                {QStringLiteral("-c"), shellPrefix + QStringLiteral(" exec '") +
                                           QStringLiteral(TALLYRA_CLI) + QStringLiteral("' ") +
                                           quoted.join(u' ')});
    }
    p.waitForFinished(60000);
    CliRun r;
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = p.readAllStandardOutput();
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Fixtures are kept as UTF-8 text with LF; the files the suite reads and
// writes are CP932 with CR LF.
inline QByteArray cp932(const QString& utf8Text)
{
    QString t = utf8Text;
    t.replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    const text::EncodeResult e = text::encodeCp932(t);
    EXPECT_TRUE(e.ok);
    return e.bytes;
}

} // namespace tallyra::test
