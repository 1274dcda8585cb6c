// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <chrono>
#include <optional>

#include <QElapsedTimer>
#include <QFileInfo>
#include <QTest>

#include "tests/shell/made_up_desktop.h"
#include "tests/support/qt/qtest_main.h"
#include "ui/links/link_label.h"
#include "ui/opener/open_target.h"

using namespace Qt::StringLiterals;

// A handler that has not ended within the wait has handed the target on:
// the open counts as done, and the handler's later failure changes nothing
// and starts no browser. Once with a short wait, as a test may give it, and
// once with the wait of the link label's own opener, the one that ships.
class HandlerWaitTest : public QObject, protected MadeUpDesktop {
    Q_OBJECT

private slots:
    void init() { SetUp(); }
    void cleanup() { TearDown(); }
    void handlerStillRunningCountsAsOpened_data();
    void handlerStillRunningCountsAsOpened();
};

namespace {

// The opener every link label uses unless a test replaces it.
CLinkLabel::Opener ShippedOpener() {
    CLinkLabel::Opener shipped = CLinkLabel::SetOpener({});
    CLinkLabel::SetOpener(shipped);
    return shipped;
}

}  // namespace

void HandlerWaitTest::handlerStillRunningCountsAsOpened_data() {
    QTest::addColumn<bool>("shipped");
    QTest::addColumn<std::chrono::milliseconds>("wait");

    QTest::newRow("a wait given") << false << std::chrono::milliseconds(200);
    QTest::newRow("the link label's, as shipped")
        << true << std::chrono::milliseconds(std::chrono::seconds(5));
}

void HandlerWaitTest::handlerStillRunningCountsAsOpened() {
    QFETCH(bool, shipped);
    QFETCH(std::chrono::milliseconds, wait);
    const qint64 waitMs = wait.count();
    InstallHeldXdgOpen();
    Write(u"config/mimeapps.list"_s, "[Default Applications]\nx-scheme-handler/http=web.desktop\n");

    std::optional<LinkOutcome> outcome;
    QObject context;
    const auto done = [&outcome](LinkOutcome result) { outcome = result; };
    QElapsedTimer clock;
    clock.start();
    if (shipped)
        ShippedOpener()(kTarget, &context, done);
    else
        OpenTarget(kTarget, &context, done, wait);
    QVERIFY(QTest::qWaitFor([&outcome] { return outcome.has_value(); }, waitMs + 5000));
    const qint64 elapsed = clock.elapsed();
    QCOMPARE(*outcome, LinkOutcome::Opened);
    // A coarse timer may fire up to 5 % early; the upper bound tells each
    // wait from the other.
    QVERIFY2(elapsed >= waitMs * 95 / 100 && elapsed < waitMs + 2500, qPrintable(QString::number(elapsed)));
    const QString pid = HeldXdgOpenPid();
    QVERIFY(QFileInfo::exists(u"/proc/"_s + pid));
    ReleaseXdgOpen();
    QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo::exists(u"/proc/"_s + pid), 6000);
    QCOMPARE(Recorded(u"browser.args"_s, 300), std::nullopt);
}

TARVO_OFFSCREEN_TEST_MAIN(HandlerWaitTest)
#include "handler_wait_test.moc"
