// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <unistd.h>

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "tests/support/qt/qtest_main.h"
#include "ui/opener/open_target.h"

using namespace Qt::StringLiterals;

// The program ends while the desktop's handler of an open is still running,
// as when the game is closed right after a click on a link: the open goes
// with its label and leaves nothing behind, which the leak check of a
// sanitized build reports on at exit, and the handler runs on, owned by
// nobody here.
class OpenAtExitTest : public QObject {
    Q_OBJECT

private slots:
    void endsWithTheHandlerStillRunning();

private:
    QTemporaryDir m_root;
    QObject m_label;
};

void OpenAtExitTest::endsWithTheHandlerStillRunning() {
    QVERIFY(m_root.isValid());
    const QString pidFile = m_root.filePath(u"pid"_s);
    QFile handler(m_root.filePath(u"xdg-open"_s));
    QVERIFY(handler.open(QIODevice::WriteOnly));
    handler.write("#!/bin/sh\necho $$ > '" + pidFile.toUtf8() + ".part' && /bin/mv '" + pidFile.toUtf8() +
                  ".part' '" + pidFile.toUtf8() + "'\n/bin/sleep 3\n");
    handler.close();
    QVERIFY(handler.setPermissions(handler.permissions() | QFile::ExeOwner));
    qputenv("PATH", m_root.path().toUtf8());

    bool done = false;
    OpenTarget(QStringLiteral("https://example.org/"), &m_label, [&done](LinkOutcome) { done = true; });
    QFile pid(pidFile);
    QTRY_VERIFY_WITH_TIMEOUT(pid.exists(), 5000);
    QVERIFY(pid.open(QIODevice::ReadOnly));
    const QByteArray handlerPid = pid.readAll().trimmed();
    QVERIFY(!done);

    // Not our child: nothing of ours has to wait for it.
    QFile stat(u"/proc/"_s + QString::fromLatin1(handlerPid) + u"/stat"_s);
    QVERIFY(stat.open(QIODevice::ReadOnly));
    const QByteArrayList fields = stat.readAll().split(')').last().split(' ');
    QVERIFY(fields.size() > 2);
    QVERIFY(fields[2].toInt() != int(::getpid()));
}

TARVO_OFFSCREEN_TEST_MAIN(OpenAtExitTest)
#include "open_at_exit_test.moc"
