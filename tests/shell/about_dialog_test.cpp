// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QToolTip>

#include "game/resource_ids.h"
#include "tests/support/qt/fake_opener.h"
#include "tests/support/qt/message_boxes.h"
#include "tests/support/qt/qtest_main.h"
#include "tests/support/qt/show_dialog.h"
#include "ui/dialogs/about_dlg.h"
#include "ui/links/link_label.h"

using namespace Qt::StringLiterals;

// Drives the about dialog with simulated mouse moves and clicks and checks how its two links look
// and behave. Qt Test runs init before and cleanup after each test function and each data row, so
// every check begins with a new dialog on screen. Colours are judged from a painted image of the
// label. FakeOpener supplies the outcome of a click and records the target, and a function ending
// in _data fills the table for the test of the same name.
class AboutDialogTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void showsNameVersionAndLinks();
    void linksAreFittedUnderlinedHands();
    void fitsToItsAlignment_data();
    void fitsToItsAlignment();
    void toolTipsShowTheTargets();
    void toolTipFollowsThePointer();
    void coloursFollowHoverLeaveAndOpen();
    void onlyTheTextReacts();
    void failedOpenWarns_data();
    void failedOpenWarns();
    void everyOpeningStartsUnvisited();

private:
    CLinkLabel* Link(int id) const { return m_dialog->GetDlgItem<CLinkLabel>(id); }

    // Owns the dialog under test. Once it is replaced, labels must be fetched again through Link,
    // as everyOpeningStartsUnvisited does.
    std::unique_ptr<CAboutDlg> m_dialog;
};

namespace {

constexpr int kMail = controls::kMailLink;
constexpr int kWeb = controls::kWebLink;

const QColor kNormal(0, 0, 238);
const QColor kVisited(85, 26, 139);
const QColor kHover(255, 92, 0);

// The one link colour a fresh painting of the label shows; invalid if it
// shows none or more than one of them.
QColor ShownColour(QWidget* label) {
    // In this format every pixel is opaque, so it can be compared directly with QColor::rgb(),
    // which is opaque too.
    const QImage image = label->grab().toImage().convertToFormat(QImage::Format_RGB32);
    QList<QColor> shown;
    for (const QColor& colour : {kNormal, kVisited, kHover}) {
        bool found = false;
        // Only an exact match counts, so the blended pixels at the edges of letters are passed
        // over. Both loops stop at the first hit.
        for (int y = 0; y < image.height() && !found; ++y) {
            for (int x = 0; x < image.width() && !found; ++x)
                found = image.pixel(x, y) == colour.rgb();
        }
        if (found) shown.append(colour);
    }
    // An invalid colour equals none of the three, so a label that mixes two link colours fails the
    // comparison in the calling test.
    return shown.size() == 1 ? shown.first() : QColor();
}

// The whole text has to match. A null result makes the caller's QVERIFY fail.
QLabel* LabelWithText(QWidget* dialog, const QString& text) {
    for (QLabel* label : dialog->findChildren<QLabel*>()) {
        if (label->text() == text) return label;
    }
    return nullptr;
}

// A point of the dialog well away from both links.
QPoint AwayFromLinks(QWidget* dialog) {
    return QPoint(dialog->width() - 5, dialog->height() - 5);
}

}  // namespace

void AboutDialogTest::init() {
    // The new dialog is built before the assignment destroys the one held so far.
    m_dialog = std::make_unique<CAboutDlg>();
    QVERIFY(ShowOnScreen(*m_dialog));
}

void AboutDialogTest::cleanup() {
    m_dialog.reset();
}

void AboutDialogTest::showsNameVersionAndLinks() {
    QCOMPARE(m_dialog->windowTitle(), QStringLiteral("About Tarvo game"));
    QVERIFY(LabelWithText(m_dialog.get(), u"Tarvo game v.0.2"_s));
    QVERIFY(LabelWithText(m_dialog.get(), u"A card game against the computer."_s));
    auto* ok = m_dialog->GetDlgItem<QPushButton>(res::kIdOk);
    QVERIFY(ok->hasFocus());
    QVERIFY(ok->isDefault());

    // The e-mail label shows a space after "mailto:"; its target has none.
    QCOMPARE(Link(kMail)->text(), QStringLiteral("mailto: tarvo@example.org"));
    QCOMPARE(Link(kMail)->Target(), QStringLiteral("mailto:tarvo@example.org"));
    QCOMPARE(Link(kWeb)->text(), QStringLiteral("https://tarvo.example.org/"));
    // The web link shows exactly what it opens, unlike the mail link above.
    QCOMPARE(Link(kWeb)->Target(), Link(kWeb)->text());

    QCOMPARE(ShownColour(Link(kMail)), kNormal);
    QCOMPARE(ShownColour(Link(kWeb)), kNormal);
}

void AboutDialogTest::linksAreFittedUnderlinedHands() {
    // Positions are given in dialog units and turned into pixels, so the expected corner follows
    // the dialog's font.
    const QRect mailBox = MapDialogRect(40, 34, 170, 8);
    const QRect webBox = MapDialogRect(40, 46, 170, 8);
    for (const auto& [id, box] : {std::pair{kMail, mailBox}, std::pair{kWeb, webBox}}) {
        CLinkLabel* link = Link(id);
        // Its own copy of the dialog's font, only underlined.
        QFont expected = m_dialog->font();
        expected.setUnderline(true);
        QCOMPARE(link->font(), expected);
        QVERIFY(!m_dialog->font().underline());

        const QSize extent = QFontMetrics(link->font()).size(Qt::TextSingleLine, link->text());
        // The corner stays where the layout put it, while the size comes from the text alone.
        QCOMPARE(link->geometry(), QRect(box.topLeft(), extent));
        // Makes sure the text is narrower than its box; otherwise the check above could pass
        // without any shrinking.
        QVERIFY(extent.width() < box.width());

        QCOMPARE(link->cursor().shape(), Qt::PointingHandCursor);
    }
}

void AboutDialogTest::fitsToItsAlignment_data() {
    QTest::addColumn<int>("alignment");
    QTest::newRow("left, top") << int(Qt::AlignLeft | Qt::AlignTop);
    QTest::newRow("right, top") << int(Qt::AlignRight | Qt::AlignTop);
    QTest::newRow("centred both ways") << int(Qt::AlignCenter);
}

// The label keeps the edge or the centre its alignment names and shrinks
// to its text; a centred one keeps an odd pixel left over.
void AboutDialogTest::fitsToItsAlignment() {
    QFETCH(int, alignment);
    // Width 200 is even and height 41 odd, so centring meets both kinds.
    const QRect place(10, 20, 200, 41);

    // The parent is declared first and so destroyed last. The link removes itself from it before
    // the parent would delete its children.
    QWidget parent;
    CLinkLabel link(QStringLiteral("https://tarvo.example.org/"), &parent);
    link.setAlignment(Qt::Alignment(alignment));
    link.setGeometry(place);
    // Attach does the fitting, so the alignment and the geometry have to be set before it.
    link.Attach();

    const QRect fitted = link.geometry();
    const QSize extent = QFontMetrics(link.font()).size(Qt::TextSingleLine, link.text());
    // AlignCenter consists of the two centring bits, which neither of the other rows sets.
    if (alignment & Qt::AlignCenter) {
        // Centres are whole pixels, so rounding may move them by one.
        QVERIFY(qAbs(fitted.center().x() - place.center().x()) <= 1);
        QVERIFY(qAbs(fitted.center().y() - place.center().y()) <= 1);
        // A text 151 wide leaves 49 of the 200 pixels. That is odd, so the label becomes 152 wide
        // and has 24 free on each side.
        QVERIFY(fitted.width() - extent.width() == (place.width() - extent.width()) % 2);
        QVERIFY(fitted.height() - extent.height() == (place.height() - extent.height()) % 2);
        return;
    }
    QCOMPARE(fitted.size(), extent);
    QCOMPARE(fitted.top(), place.top());
    if (alignment & Qt::AlignRight)
        QCOMPARE(fitted.right(), place.right());
    else
        QCOMPARE(fitted.left(), place.left());
}

void AboutDialogTest::toolTipsShowTheTargets() {
    for (int id : {kMail, kWeb}) {
        CLinkLabel* link = Link(id);
        QCOMPARE(link->toolTip(), link->Target());
        QTest::mouseMove(link, link->rect().center());
        // A tip appears only after a delay, so the check is repeated until it holds.
        QTRY_VERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), link->Target());
        // The tip has to be gone before the next label is tried, or the old one would satisfy the
        // visibility check.
        QTest::mouseMove(m_dialog.get(), AwayFromLinks(m_dialog.get()));
        QToolTip::hideText();
        QTRY_VERIFY(!QToolTip::isVisible());
    }
    QVERIFY(!Link(kMail)->toolTip().contains(u' '));
}

// A tip hides once the pointer has left its label, although the label
// held the mouse, and the next label shows its own.
void AboutDialogTest::toolTipFollowsThePointer() {
    CLinkLabel* web = Link(kWeb);
    CLinkLabel* mail = Link(kMail);
    QTest::mouseMove(web, web->rect().center());
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), web->Target());

    QTest::mouseMove(m_dialog.get(), AwayFromLinks(m_dialog.get()));
    // Qt fades a tip out within 300 ms; the wake-up delay of a tip is longer
    // than that, so a tip asked for where the pointer has gone would show.
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 500);
    // Waits a full second, so a tip that was still pending would have appeared by now.
    QTest::qWait(1000);
    QVERIFY(!QToolTip::isVisible());

    QTest::mouseMove(mail, mail->rect().center());
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), mail->Target());
    QTest::mouseMove(m_dialog.get(), AwayFromLinks(m_dialog.get()));
    QTRY_VERIFY_WITH_TIMEOUT(!QToolTip::isVisible(), 500);
}

void AboutDialogTest::coloursFollowHoverLeaveAndOpen() {
    // Clicks in this test end as opened, and their targets are collected here.
    FakeOpener opener(LinkOutcome::Opened);
    CLinkLabel* web = Link(kWeb);
    const QPoint inside = web->rect().center();

    QTest::mouseMove(web, inside);
    QCOMPARE(ShownColour(web), kHover);
    // The label holds the mouse while hovered, so moves outside it still arrive and it can tell
    // when the pointer leaves.
    QCOMPARE(QWidget::mouseGrabber(), web);
    QCOMPARE(ShownColour(Link(kMail)), kNormal);

    // The move that leaves reaches the label through its hold on the mouse.
    QTest::mouseMove(m_dialog.get(), AwayFromLinks(m_dialog.get()));
    QCOMPARE(ShownColour(web), kNormal);
    QCOMPARE(QWidget::mouseGrabber(), nullptr);

    QTest::mouseMove(web, inside);
    QTest::mouseClick(web, Qt::LeftButton, {}, inside);
    QCOMPARE(opener.targets, QStringList{u"https://tarvo.example.org/"_s});
    // Visited at once, although the mouse is still over it.
    QCOMPARE(ShownColour(web), kVisited);

    // A move by one pixel inside the label brings the hover colour back, even on a visited link.
    QTest::mouseMove(web, inside + QPoint(1, 0));
    QCOMPARE(ShownColour(web), kHover);
    QTest::mouseMove(m_dialog.get(), AwayFromLinks(m_dialog.get()));
    // Leaving now returns to the visited colour, where before the click it returned to the normal
    // one.
    QCOMPARE(ShownColour(web), kVisited);
    QCOMPARE(QWidget::mouseGrabber(), nullptr);

    // The mail link is still unvisited here, and the target it opens has no space after the colon.
    QTest::mouseMove(Link(kMail), Link(kMail)->rect().center());
    QTest::mouseClick(Link(kMail), Qt::LeftButton, {}, Link(kMail)->rect().center());
    QCOMPARE(opener.targets.last(), QStringLiteral("mailto:tarvo@example.org"));
    QCOMPARE(ShownColour(Link(kMail)), kVisited);
}

void AboutDialogTest::onlyTheTextReacts() {
    FakeOpener opener(LinkOutcome::Opened);
    CLinkLabel* web = Link(kWeb);
    // Inside the label's place in the dialog, right of its text.
    const QPoint pastText(web->geometry().right() + 10, web->geometry().center().y());
    // Confirms that the point lies in the box the link had before it shrank. A label that kept its
    // full width would react here.
    QVERIFY(MapDialogRect(40, 46, 170, 8).contains(pastText));

    QTest::mouseMove(m_dialog.get(), pastText);
    QTest::mouseClick(m_dialog.get(), Qt::LeftButton, {}, pastText);
    QCOMPARE(ShownColour(web), kNormal);
    QCOMPARE(QWidget::mouseGrabber(), nullptr);
    QVERIFY(opener.targets.isEmpty());
}

// Each row gives the link to click, the code the opener returns and the full text of the warning.
// Code 4 has no wording of its own, so the message carries the number.
void AboutDialogTest::failedOpenWarns_data() {
    QTest::addColumn<int>("link");
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("message");

    QTest::newRow("sharing violation")
        << kWeb << 26 << "Unable to open hyperlink:\n\nA sharing violation occurred. ";
    QTest::newRow("unknown code") << kMail << 4 << "Unable to open hyperlink:\n\nUnknown Error (4) occurred.";
    QTest::newRow("no handler") << kWeb << 31
                                << "Unable to open hyperlink:\n\nThere is no application associated\n"
                                   "with the given filename extension.";
    QTest::newRow("out of resources, code 0")
        << kMail << 0 << "Unable to open hyperlink:\n\nThe operating system is out\nof memory or resources.";
    QTest::newRow("32 is still a failure")
        << kWeb << 32 << "Unable to open hyperlink:\n\nThe specified dynamic-link library was not found.";
}

void AboutDialogTest::failedOpenWarns() {
    QFETCH(int, link);
    QFETCH(int, code);
    QFETCH(QString, message);

    CLinkLabel* label = Link(link);
    const QPoint inside = label->rect().center();
    FakeOpener opener(LinkOutcome::Opened);
    QTest::mouseMove(label, inside);
    QTest::mouseClick(label, Qt::LeftButton, {}, inside);
    // The first click succeeds, so there is a visited mark for the failure to take away.
    QCOMPARE(ShownColour(label), kVisited);

    // A failure after a success: the label counts as not visited again.
    opener.outcome = LinkOutcome(code);
    // Set up before the click, because the box opens while the click is being handled.
    NextMessageBox watch;
    QTest::mouseMove(label, inside + QPoint(1, 0));
    QTest::mouseClick(label, Qt::LeftButton, {}, inside);
    const SeenBox& box = watch.Box();
    // Checked first, since the other fields mean nothing if no box appeared.
    QVERIFY(box.seen);
    QCOMPARE(box.text, message);
    QCOMPARE(box.title, QCoreApplication::applicationName());
    QCOMPARE(box.icon, QMessageBox::Warning);
    // The box had the mouse: the label let go of it before the box opened.
    QCOMPARE(box.mouseGrabber.data(), nullptr);
    // The failed attempt reached the opener as well, after the successful one.
    QCOMPARE(opener.targets.size(), 2);
    QCOMPARE(opener.targets.last(), label->Target());
    // Neither visited nor hovered, although the pointer has not been moved off the label.
    QCOMPARE(ShownColour(label), kNormal);
}

void AboutDialogTest::everyOpeningStartsUnvisited() {
    FakeOpener opener(LinkOutcome::Opened);
    QTest::mouseMove(Link(kWeb), Link(kWeb)->rect().center());
    QTest::mouseClick(Link(kWeb), Qt::LeftButton, {}, Link(kWeb)->rect().center());
    QCOMPARE(ShownColour(Link(kWeb)), kVisited);

    // Calling init again replaces the dialog, as closing and reopening it would. The visited mark
    // must go with the old labels.
    init();
    QCOMPARE(ShownColour(Link(kWeb)), kNormal);
    QCOMPARE(ShownColour(Link(kMail)), kNormal);
}

// The generated moc source is included below because a class with Q_OBJECT is defined in this
// source file itself.
TARVO_OFFSCREEN_TEST_MAIN(AboutDialogTest)
#include "about_dialog_test.moc"
