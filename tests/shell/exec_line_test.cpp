// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include <QTest>

#include "ui/opener/exec_line.h"

using namespace Qt::StringLiterals;

using Words = QList<ExecWord>;

// Checks the way from an Exec line to an argument list, first in its two steps and then as a
// whole. SplitExec cuts the line into words, each a list of pieces that remember whether they were
// quoted, and ExpandFieldCodes turns such words and a target into arguments. The quoted flag has
// to survive the first step because the second treats percent signs in quotes differently.
// ExpandExec is then held to the same rules from line to arguments. Each step has a table of
// accepted input with its exact result and a table of input that must give no value. This overload
// lets a failed comparison print the pieces.
char* toString(const ExecPiece& piece) {
    return QTest::toString((piece.quoted ? u"quoted "_s : u"plain "_s) + piece.text);
}

// Qt Test pairs the slots by name: the one ending in _data fills the table, and its partner then
// runs once for each row. Renaming one of a pair without the other leaves the test without its
// rows.
class ExecLineTest : public QObject {
    Q_OBJECT

private slots:
    void splitsWords_data();
    void splitsWords();
    void refusesBrokenQuoting_data();
    void refusesBrokenQuoting();
    void expandsFieldCodes_data();
    void expandsFieldCodes();
    void refusesBrokenFieldCodes_data();
    void refusesBrokenFieldCodes();
    void expandsExecLines_data();
    void expandsExecLines();
    void rejectsBrokenExecLines_data();
    void rejectsBrokenExecLines();
};

namespace {

// A target that a shell would split, quote or cut at the semicolon.
const QString kTarget = QStringLiteral("https://example.org/a b?q=\"x\";rm -rf 'y' $HOME");
// A target that reads like field codes: it is never expanded itself.
const QString kCodedTarget = QStringLiteral("https://example.org/%u?a=%%20%c \"%F\"");

ExecPiece Plain(const QString& text) {
    return {text, false};
}

ExecPiece Quoted(const QString& text) {
    return {text, true};
}

}  // namespace

void ExecLineTest::splitsWords_data() {
    QTest::addColumn<QString>("exec");
    QTest::addColumn<Words>("expected");

    // A line without words is no error at this step: the result is an empty list, not a missing
    // value. ExpandFieldCodes is the one that refuses the empty list.
    QTest::newRow("no words") << "" << Words{};
    QTest::newRow("only spaces") << "   " << Words{};
    QTest::newRow("runs of spaces") << "  run   -a   %u  "
                                    << Words{{Plain(u"run"_s)}, {Plain(u"-a"_s)}, {Plain(u"%u"_s)}};
    QTest::newRow("quoted word with spaces")
        << "\"/opt/my web/run\" %u" << Words{{Quoted(u"/opt/my web/run"_s)}, {Plain(u"%u"_s)}};
    QTest::newRow("escapes inside quotes")
        << R"(run "a\"b\`c\$d\\e")" << Words{{Plain(u"run"_s)}, {Quoted(u"a\"b`c$d\\e"_s)}};
    QTest::newRow("reserved characters inside quotes")
        << "run \"a;b|c&d 'e' *?#()<>~\"" << Words{{Plain(u"run"_s)}, {Quoted(u"a;b|c&d 'e' *?#()<>~"_s)}};
    // Only a space outside quotes ends a word, so a change between plain and quoted text starts a
    // new piece of the same word: here three pieces, one word.
    QTest::newRow("quoted and plain parts of one word")
        << "--url=\"a b\"c" << Words{{Plain(u"--url="_s), Quoted(u"a b"_s), Plain(u"c"_s)}};
    // Each quoted part is a piece of its own: "%""%" is no %% in quotes.
    QTest::newRow("neighbouring quoted parts") << "\"a%\"\"%b\"" << Words{{Quoted(u"a%"_s), Quoted(u"%b"_s)}};
    // Empty quotes must leave an empty quoted piece behind. Without it the word would be lost, and
    // with it an argument that is meant to be empty.
    QTest::newRow("empty quotes") << "run \"\"" << Words{{Plain(u"run"_s)}, {Quoted(u""_s)}};
    QTest::newRow("empty quotes inside a word")
        << "a\"\"b" << Words{{Plain(u"a"_s), Quoted(u""_s), Plain(u"b"_s)}};
    // Splitting neither reads nor checks field codes. Even the quoted "%u" passes here, and is
    // refused only by ExpandFieldCodes.
    QTest::newRow("percent signs stay as written") << "run 100%% \"50%%\" \"%u\" %u"
                                                   << Words{{Plain(u"run"_s)},
                                                            {Plain(u"100%%"_s)},
                                                            {Quoted(u"50%%"_s)},
                                                            {Quoted(u"%u"_s)},
                                                            {Plain(u"%u"_s)}};
    QTest::newRow("letters of any script")
        << "navegador-ñ βρ %u" << Words{{Plain(u"navegador-ñ"_s)}, {Plain(u"βρ"_s)}, {Plain(u"%u"_s)}};
}

void ExecLineTest::splitsWords() {
    QFETCH(QString, exec);
    QFETCH(Words, expected);
    const auto words = SplitExec(exec);
    // The value is read on the next line, so a refused line has to end the test here.
    QVERIFY(words.has_value());
    QCOMPARE(*words, expected);
}

void ExecLineTest::refusesBrokenQuoting_data() {
    QTest::addColumn<QString>("exec");

    QTest::newRow("unterminated quote") << "run \"abc %u";
    QTest::newRow("quote opened at the end") << "run \"";
    // In a raw string this is a backslash and the letter n, not a newline. Inside quotes a
    // backslash may not stand before such a letter.
    QTest::newRow("escape of a letter in quotes") << R"(run "a\nb")";
    QTest::newRow("backslash at the end of quotes") << "run \"a\\";
    // The backslash takes the last quote as a character of the text, so the quotes are never
    // closed.
    QTest::newRow("backslash before the closing quote") << "run \"a\\\"";
    // One row for each character that must not stand outside quotes; the semicolon, for example,
    // gives "run a;b %u". The double quote and the space are not in the list because they open
    // quotes and part words.
    for (const QChar c : QStringView(u"'\\><~|&;$*?#()`"))
        QTest::addRow("unquoted %s", qPrintable(QString(c))) << u"run a"_s + c + u"b %u"_s;
    // Only the space parts words; a tab is refused rather than taken as a separator.
    QTest::newRow("unquoted tab") << "run\t%u";
    QTest::newRow("unquoted newline") << "run\n%u";
    // The length is given because a plain C string would end at the NUL. All 12 bytes count, the
    // NUL among them.
    QTest::newRow("NUL inside quotes") << QString::fromUtf8("run \"a\0b\" %u", 12);
    // Quotes make reserved characters and spaces ordinary, but not control characters.
    QTest::newRow("tab inside quotes") << "run \"a\tb\" %u";
    QTest::newRow("escape character (code 27) inside quotes") << "run \"a\x1b[2Jb\" %u";
    QTest::newRow("DEL inside quotes") << "run \"a\x7f\" %u";
    QTest::newRow("C1 control character") << QStringLiteral("run a\u0085b %u");
}

void ExecLineTest::refusesBrokenQuoting() {
    QFETCH(QString, exec);
    QCOMPARE(SplitExec(exec), std::nullopt);
}

void ExecLineTest::expandsFieldCodes_data() {
    QTest::addColumn<Words>("words");
    QTest::addColumn<QStringList>("expected");

    // This target is itself full of percent codes. Were the result expanded a second time, its %%
    // would shrink to % and its %c would vanish, and the comparison would fail.
    const QString t = kCodedTarget;
    const ExecWord run{Plain(u"run"_s)};
    for (const char* code : {"%f", "%u", "%F", "%U"})
        QTest::addRow("%s standalone", code)
            << Words{run, {Plain(QString::fromLatin1(code))}} << QStringList{u"run"_s, t};
    // %u and %f may be part of a longer argument, while %U and %F must be a word of their own.
    QTest::newRow("%u inside a word")
        << Words{run, {Plain(u"--url=%u"_s)}} << QStringList{u"run"_s, u"--url="_s + t};
    QTest::newRow("%f inside a word") << Words{run, {Plain(u"%f.x"_s)}} << QStringList{u"run"_s, t + u".x"_s};
    QTest::newRow("target in the middle")
        << Words{run, {Plain(u"%F"_s)}, {Plain(u"-x"_s)}} << QStringList{u"run"_s, t, u"-x"_s};
    // A line that has no place for the target still gets it, as the last argument.
    QTest::newRow("no target code appends")
        << Words{run, {Plain(u"-x"_s)}} << QStringList{u"run"_s, u"-x"_s, t};
    QTest::newRow("%% is a percent sign")
        << Words{run, {Plain(u"100%%"_s)}, {Plain(u"%u"_s)}} << QStringList{u"run"_s, u"100%"_s, t};
    // The pair %% is used up first, which leaves the u as a plain letter. The word becomes the
    // text %u, which is no target code, so the target is appended.
    QTest::newRow("%%u is a percent sign and a letter")
        << Words{run, {Plain(u"%%u"_s)}} << QStringList{u"run"_s, u"%u"_s, t};
    QTest::newRow("%% alone is an argument")
        << Words{run, {Plain(u"%%"_s)}} << QStringList{u"run"_s, u"%"_s, t};
    QTest::newRow("%% in the program") << Words{{Plain(u"run%%"_s)}} << QStringList{u"run%"_s, t};
    QTest::newRow("%% inside quotes")
        << Words{run, {Quoted(u"50%%"_s)}} << QStringList{u"run"_s, u"50%"_s, t};
    // These codes are accepted but stand for nothing. A word made only of them gives no argument
    // at all, not an empty one.
    for (const char* code : {"%i", "%c", "%k", "%d", "%D", "%n", "%N", "%v", "%m"})
        QTest::addRow("%s dropped", code)
            << Words{run, {Plain(QString::fromLatin1(code))}, {Plain(u"%u"_s)}} << QStringList{u"run"_s, t};
    QTest::newRow("word of dropped codes vanishes")
        << Words{run, {Plain(u"%c%k"_s)}} << QStringList{u"run"_s, t};
    // The text around a dropped code keeps the word alive, so the argument --name= remains.
    QTest::newRow("dropped code inside a word")
        << Words{run, {Plain(u"--name=%c"_s)}} << QStringList{u"run"_s, u"--name="_s, t};
    QTest::newRow("empty quotes stay an argument")
        << Words{run, {Quoted(u""_s)}} << QStringList{u"run"_s, u""_s, t};
    // The quoted piece, though empty, marks the argument as wanted; the same word without it would
    // vanish.
    QTest::newRow("empty quotes keep a word of dropped codes")
        << Words{run, {Quoted(u""_s), Plain(u"%c"_s)}} << QStringList{u"run"_s, u""_s, t};
    QTest::newRow("pieces of a word make one argument")
        << Words{run, {Plain(u"--a="_s), Quoted(u"b c"_s), Plain(u"%u"_s)}}
        << QStringList{u"run"_s, u"--a=b c"_s + t};
}

void ExecLineTest::expandsFieldCodes() {
    QFETCH(Words, words);
    QFETCH(QStringList, expected);
    const auto args = ExpandFieldCodes(words, kCodedTarget);
    QVERIFY(args.has_value());
    QCOMPARE(*args, expected);
}

void ExecLineTest::refusesBrokenFieldCodes_data() {
    QTest::addColumn<Words>("words");

    const ExecWord run{Plain(u"run"_s)};
    QTest::newRow("no words") << Words{};
    // Inside quotes only %% is allowed, so a code that would be replaced or dropped outside them
    // is an error here.
    QTest::newRow("field code inside quotes") << Words{run, {Quoted(u"%u"_s)}};
    QTest::newRow("dropped code inside quotes") << Words{run, {Quoted(u"a%cb"_s)}};
    QTest::newRow("lone percent inside quotes") << Words{run, {Quoted(u"50%"_s)}};
    // Each piece is read by itself. Joined first, the two would read a%%b and wrongly pass.
    QTest::newRow("quoted percents split by quotes") << Words{run, {Quoted(u"a%"_s), Quoted(u"%b"_s)}};
    QTest::newRow("unknown field code") << Words{run, {Plain(u"%z"_s)}};
    QTest::newRow("lone percent at the end") << Words{run, {Plain(u"%"_s)}};
    // The code may not be completed from the next piece, or this would turn into %u.
    QTest::newRow("lone percent before quotes") << Words{run, {Plain(u"%"_s), Quoted(u"u"_s)}};
    // The target may be put in only once, whether the second code is in another word or in the
    // same one.
    QTest::newRow("two target codes") << Words{run, {Plain(u"%u"_s)}, {Plain(u"%f"_s)}};
    QTest::newRow("two target codes in one word") << Words{run, {Plain(u"%u%u"_s)}};
    QTest::newRow("%U inside a word") << Words{run, {Plain(u"--x=%U"_s)}};
    QTest::newRow("%F before more of its word") << Words{run, {Plain(u"%F.x"_s)}};
    // Even empty quotes next to %U or %F mean that the code no longer stands alone.
    QTest::newRow("%U before quotes") << Words{run, {Plain(u"%U"_s), Quoted(u""_s)}};
    QTest::newRow("%F after quotes") << Words{run, {Quoted(u""_s), Plain(u"%F"_s)}};
    // The first word names the program to run, so the target must never supply it.
    QTest::newRow("program from the target") << Words{{Plain(u"%u"_s)}};
    // The first word would vanish, and "run" must not move up to become the program.
    QTest::newRow("program from a dropped code") << Words{{Plain(u"%c"_s)}, run};
    QTest::newRow("field code inside the program") << Words{{Plain(u"run%u"_s)}};
}

void ExecLineTest::refusesBrokenFieldCodes() {
    QFETCH(Words, words);
    QCOMPARE(ExpandFieldCodes(words, kTarget), std::nullopt);
}

// The same rules again from the written line to the arguments, now with a target full of spaces,
// quotes and a semicolon. It must arrive as one argument, or as part of one, with nothing in it
// split or unquoted.
void ExecLineTest::expandsExecLines_data() {
    QTest::addColumn<QString>("exec");
    QTest::addColumn<QStringList>("expected");

    const QString t = kTarget;
    QTest::newRow("%u standalone") << "browser %u" << QStringList{u"browser"_s, t};
    QTest::newRow("%U standalone") << "browser --new %U" << QStringList{u"browser"_s, u"--new"_s, t};
    QTest::newRow("%f and %F") << "viewer %f" << QStringList{u"viewer"_s, t};
    QTest::newRow("%F") << "viewer %F -x" << QStringList{u"viewer"_s, t, u"-x"_s};
    QTest::newRow("%u inside an argument")
        << "browser --url=%u" << QStringList{u"browser"_s, u"--url="_s + t};
    QTest::newRow("no target code appends")
        << "/opt/web/run -private" << QStringList{u"/opt/web/run"_s, u"-private"_s, t};
    QTest::newRow("other codes dropped") << "browser %i %c %k %u" << QStringList{u"browser"_s, t};
    QTest::newRow("deprecated codes dropped") << "browser %d %D %n %N %v %m" << QStringList{u"browser"_s, t};
    QTest::newRow("code dropped inside an argument")
        << "browser --name=%c %u" << QStringList{u"browser"_s, u"--name="_s, t};
    QTest::newRow("%% is a percent") << "browser 100%% %u" << QStringList{u"browser"_s, u"100%"_s, t};
    QTest::newRow("quoted program with space")
        << "\"/opt/my web/run\" %u" << QStringList{u"/opt/my web/run"_s, t};
    QTest::newRow("quoted escapes") << R"(run "a\"b\`c\$d\\e" %u)"
                                    << QStringList{u"run"_s, u"a\"b`c$d\\e"_s, t};
    QTest::newRow("quoted reserved characters")
        << "run \"a;b|c&d\" %u" << QStringList{u"run"_s, u"a;b|c&d"_s, t};
    // The quoted %% is no target code, so the target still follows as an argument of its own.
    QTest::newRow("%% inside quotes") << "run \"50%%\"" << QStringList{u"run"_s, u"50%"_s, t};
    QTest::newRow("empty quoted argument stays") << "run \"\" %u" << QStringList{u"run"_s, u""_s, t};
    QTest::newRow("runs of spaces") << "  run   -a   %u  " << QStringList{u"run"_s, u"-a"_s, t};
}

void ExecLineTest::expandsExecLines() {
    QFETCH(QString, exec);
    QFETCH(QStringList, expected);
    const auto args = ExpandExec(exec, kTarget);
    QVERIFY(args.has_value());
    QCOMPARE(*args, expected);
}

void ExecLineTest::rejectsBrokenExecLines_data() {
    QTest::addColumn<QString>("exec");

    // SplitExec accepts this line and the next with an empty list, so the refusal has to come from
    // the lack of a program.
    QTest::newRow("empty") << "";
    QTest::newRow("only spaces") << "   ";
    QTest::newRow("unterminated quote") << "run \"abc %u";
    QTest::newRow("bad escape in quotes") << R"(run "a\nb" %u)";
    QTest::newRow("backslash at the end of quotes") << "run \"a\\";
    QTest::newRow("field code in quotes") << "run \"%u\"";
    QTest::newRow("unknown field code") << "run %z";
    QTest::newRow("lone percent at the end") << "run %";
    QTest::newRow("two target codes") << "run %u %f";
    QTest::newRow("%U not standalone") << "run --x=%U";
    QTest::newRow("program from the target") << "%u";
    QTest::newRow("program from a dropped code") << "%c run";
    QTest::newRow("unquoted semicolon") << "run a;b %u";
    // Single quotes do not quote here as they would in a shell; they are reserved characters.
    QTest::newRow("unquoted single quote") << "run 'a b' %u";
    QTest::newRow("unquoted dollar") << "run $HOME %u";
    // A backslash escapes only inside double quotes, so it cannot join two words across a space.
    QTest::newRow("unquoted backslash") << "run a\\ b %u";
    QTest::newRow("unquoted backtick") << "run `id` %u";
    QTest::newRow("unquoted pipe") << "run %u | sh";
    QTest::newRow("unquoted tab") << "run\t%u";
    QTest::newRow("NUL inside quotes") << QString::fromUtf8("run \"a\0b\" %u", 12);
    QTest::newRow("tab inside quotes") << "run \"a\tb\" %u";
    QTest::newRow("escape character (code 27) inside quotes") << "run \"a\x1b[2Jb\" %u";
    QTest::newRow("C1 control character") << QStringLiteral("run a\u0085b %u");
}

void ExecLineTest::rejectsBrokenExecLines() {
    QFETCH(QString, exec);
    QVERIFY(!ExpandExec(exec, kTarget).has_value());
}

// The tests need no window system, so this main function sets up a core application only. The
// include after it brings in the meta-object code for the class, which is declared in a source
// file and not in a header.
QTEST_GUILESS_MAIN(ExecLineTest)
#include "exec_line_test.moc"
