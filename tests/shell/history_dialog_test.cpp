// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <QWindow>

#include "game/resource_ids.h"
#include "res/strings/strings.h"
#include "tests/support/qt/message_boxes.h"
#include "tests/support/qt/qtest_main.h"
#include "tests/support/qt/show_dialog.h"
#include "ui/dialogs/history_dlg.h"

using namespace Qt::StringLiterals;

// Checks the change log at two levels: the stored string first, then the dialog that displays it.
// Both are held against the same list of expected lines, so a failure only in the dialog test
// points at how the text is loaded or shown, not at the text. Tests of content and typing show a
// dialog without a modal loop, while the test of how it ends runs DoModal once per data row. Each
// test builds its own dialog, so no state passes between them.
class HistoryDialogTest : public QObject {
    Q_OBJECT

private slots:
    void changeLogIsNineLinesApartByCrLf();
    void showsTheChangeLogLineByLine();
    void acceptsNoTyping();
    void ends_data();
    void ends();
};

namespace {

constexpr int kEdit = controls::kChangeLogEdit;

// The space that ends the fourth entry belongs to the expected text; trimming it breaks both
// comparisons.
const QStringList kLines{
    u"1 November 2001: version 0.2"_s,
    u"Changes:"_s,
    u"* Bugs with displaying player's cards are fixed."_s,
    u"* Added: this history, hyperlinks in \"about\" window, 'new game' menu and new icon. "_s,
    u"* Computer became smarter."_s,
    u"* Player's cards are sorted"_s,
    u"* Buttons disabling bug is fixed."_s,
    u""_s,
    u"30 October 2001: version 0.1"_s,
};

// A text block is one paragraph however it is laid out, so wrapping would not change this list,
// and empty paragraphs keep their place in it.
QStringList Lines(const QPlainTextEdit* edit) {
    QStringList lines;
    for (QTextBlock block = edit->document()->begin(); block.isValid(); block = block.next())
        lines.append(block.text());
    return lines;
}

}  // namespace

void HistoryDialogTest::changeLogIsNineLinesApartByCrLf() {
    const QByteArray log(res::kChangeLog);
    QCOMPARE(QString::fromUtf8(log).split(QStringLiteral("\r\n")), kLines);
    // Every line break is CR LF, and none follows the last line.
    QCOMPARE(log.count('\n'), 8);
    // Nine parts from the split mean eight CR LF pairs, so a count of eight for each character
    // leaves no stray CR or LF.
    QCOMPARE(log.count('\r'), 8);
    QVERIFY(!log.endsWith('\n'));
}

void HistoryDialogTest::showsTheChangeLogLineByLine() {
    CHistoryDlg dialog;
    QVERIFY(ShowOnScreen(dialog));

    QCOMPARE(dialog.windowTitle(), QStringLiteral("ChangeLog"));
    auto* edit = dialog.GetDlgItem<QPlainTextEdit>(kEdit);
    QVERIFY(edit);
    const QStringList lines = Lines(edit);
    // Compared first, as a mismatch returns here and keeps the indexing below in range.
    QCOMPARE(lines.size(), kLines.size());
    for (qsizetype i = 0; i < kLines.size(); ++i)
        QCOMPARE(lines[i], kLines[i]);
    QVERIFY(!edit->toPlainText().contains(u'\r'));

    // Both bars are there, the lines do not wrap and the long line needs the
    // horizontal one.
    QCOMPARE(edit->lineWrapMode(), QPlainTextEdit::NoWrap);
    QVERIFY(edit->verticalScrollBar()->isVisible());
    QVERIFY(edit->horizontalScrollBar()->isVisible());
    // A bar can be visible with nothing to scroll; a maximum above zero proves that the text is
    // wider than the view.
    QVERIFY(edit->horizontalScrollBar()->maximum() > 0);

    QVERIFY(dialog.GetDlgItem<QPushButton>(res::kIdOk)->hasFocus());
}

void HistoryDialogTest::acceptsNoTyping() {
    CHistoryDlg dialog;
    QVERIFY(ShowOnScreen(dialog));
    auto* edit = dialog.GetDlgItem<QPlainTextEdit>(kEdit);
    const QString before = edit->toPlainText();

    // The viewport is the part of a scroll area that receives clicks.
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, {}, QPoint(5, 5));
    QTest::keyClicks(edit, u"typed"_s);
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);

    QCOMPARE(edit->toPlainText(), before);
    QVERIFY(edit->isReadOnly());
}

// The first column must match a string tested in ends(); any other value falls through to the
// close box.
void HistoryDialogTest::ends_data() {
    QTest::addColumn<QString>("how");
    QTest::addColumn<int>("result");

    QTest::newRow("OK button") << "ok" << res::kIdOk;
    QTest::newRow("Enter key") << "enter" << res::kIdOk;
    QTest::newRow("Enter in the edit") << "enter in edit" << res::kIdOk;
    QTest::newRow("Escape key") << "escape" << res::kIdCancel;
    QTest::newRow("close box") << "close" << res::kIdCancel;
}

void HistoryDialogTest::ends() {
    QFETCH(QString, how);
    QFETCH(int, result);

    CHistoryDlg dialog;
    // Set up before DoModal, which does not return until the dialog has ended.
    NextModal<CHistoryDlg> watch([how](CHistoryDlg* shown) {
        if (how == u"ok") {
            QTest::mouseClick(shown->GetDlgItem(res::kIdOk), Qt::LeftButton);
        } else if (how == u"enter") {
            QTest::keyClick(shown, Qt::Key_Return);
        } else if (how == u"enter in edit") {
            QWidget* edit = shown->GetDlgItem(kEdit);
            QTest::mouseClick(edit, Qt::LeftButton);
            QVERIFY(edit->hasFocus());
            // A text edit normally takes Enter as a line break; here the key must end the dialog
            // with the OK result.
            QTest::keyClick(edit, Qt::Key_Return);
        } else if (how == u"escape") {
            QTest::keyClick(shown, Qt::Key_Escape);
        } else {
            shown->windowHandle()->close();
        }
    });
    QCOMPARE(dialog.DoModal(), result);
    // Shows that the result came from a dialog that was really driven.
    QVERIFY(watch.Seen());
    QVERIFY(!dialog.isVisible());
}

TARVO_OFFSCREEN_TEST_MAIN(HistoryDialogTest)
#include "history_dialog_test.moc"
