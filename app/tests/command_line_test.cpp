// command_line_test.cpp: the command line is read as the game's options, Qt's, or a mistake.
// SPDX-License-Identifier: GPL-2.0-or-later
#include "command_line.h"
#include "language.h"
#include "texts.h"

#include <QApplication>
#include <QTest>

#include <vector>

using Action = cinco::CommandLine::Action;

namespace {

// Builds a C-style argument array from the list and runs the real parser on it. The result owns
// its strings, so it stays valid after the local buffers are gone.
cinco::CommandLine parse(const QStringList& args) {
    // The program name fills index 0, which the parser skips.
    std::vector<QByteArray> bytes{"cinco-pistas"};
    for (const QString& a : args)
        bytes.push_back(a.toLocal8Bit());
    // Pointers are collected in a second loop, once the byte arrays are all in place, and these
    // must live until the parser returns.
    std::vector<const char*> argv;
    for (const QByteArray& b : bytes)
        argv.push_back(b.constData());
    return cinco::parseCommandLine(int(argv.size()), argv.data());
}

} // namespace

class CommandLineTest : public QObject {
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void qtTakesWhatIsLetThrough();
    void languageFromTheEnvironmentOrTheCommandLine_data();
    void languageFromTheEnvironmentOrTheCommandLine();
};

// Each row gives the arguments, the expected action and, for a mistake, the start of the message
// after the program's name; the other rows leave that text empty.
void CommandLineTest::parse_data() {
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<Action>("action");
    QTest::addColumn<QString>("mistake"); // the part of the line that names what is wrong

    // A typed empty list, since the value streamed into a row must match its column's type.
    const QStringList none;
    QTest::newRow("nothing") << none << Action::Play << QString();
    for (const char* help : {"--help", "-h", "-help"})
        QTest::newRow(help) << QStringList{help} << Action::Help << QString();
    for (const char* version : {"--version", "-v", "-version"})
        QTest::newRow(version) << QStringList{version} << Action::Version << QString();

    // "-x-" would be an unknown option on its own; it passes because -qwindowtitle takes it as its
    // value. The closing "--" is accepted since nothing follows it.
    QTest::newRow("Qt's options, one dash or two, values apart or joined")
        << QStringList{"-platform",     "offscreen", "--reverse", "-style=fusion",
                       "--stylesheet",  "x.qss",     "-display",  ":0",
                       "-qwindowtitle", "-x-",       "--"}
        << Action::Play << QString();
    // Play is expected here, not Help: -platform consumes "--help" before it can be seen as an
    // option.
    QTest::newRow("the value of a Qt option is Qt's, whatever it looks like")
        << QStringList{"-platform", "--help"} << Action::Play << QString();
    // Shows that only one argument is skipped after -platform, so --version is still read.
    QTest::newRow("Qt's options, then version")
        << QStringList{"-platform", "xcb", "--version"} << Action::Version << QString();
    // This row and the next hold the same kinds of argument in opposite order: whichever comes
    // first decides, and the rest is not read.
    QTest::newRow("help first") << QStringList{"--help", "--bogus"} << Action::Help << QString();
    QTest::newRow("mistake first")
        << QStringList{"--bogus", "--help"} << Action::Mistake << "unknown option '--bogus'";

    QTest::newRow("unknown short") << QStringList{"-x"} << Action::Mistake << "unknown option '-x'";
    QTest::newRow("unknown word") << QStringList{"--fullscreen"} << Action::Mistake
                                  << "unknown option '--fullscreen'";
    // "platform" is in the table, but not as an option that may be joined to its value, so the
    // whole argument is reported as unknown.
    QTest::newRow("joined value where Qt takes none")
        << QStringList{"--platform=xcb"} << Action::Mistake << "unknown option '--platform=xcb'";
    QTest::newRow("value on a flag")
        << QStringList{"-reverse=yes"} << Action::Mistake << "unknown option '-reverse=yes'";
    // -reverse takes no value, so -platform is read as an option of its own and, being last, has
    // nothing to consume.
    QTest::newRow("missing value") << QStringList{"-reverse", "-platform"} << Action::Mistake
                                   << "option '-platform' needs a value";
    QTest::newRow("argument") << QStringList{"puzzle.txt"} << Action::Mistake
                              << "unexpected argument 'puzzle.txt'";
    // One character is too short to be an option, so the dash is reported as a plain argument.
    QTest::newRow("lone dash") << QStringList{"-"} << Action::Mistake << "unexpected argument '-'";
    QTest::newRow("empty") << QStringList{""} << Action::Mistake << "unexpected argument ''";
    // After "--" even a help option is refused as an argument.
    QTest::newRow("options end at --")
        << QStringList{"--", "--help"} << Action::Mistake << "unexpected argument '--help'";
}

void CommandLineTest::parse() {
    QFETCH(QStringList, args);
    QFETCH(Action, action);
    QFETCH(QString, mistake);

    // The leading :: picks the helper above; inside the class a plain parse would name this test
    // slot.
    const cinco::CommandLine line = ::parse(args);
    QCOMPARE(line.action, action);
    if (action != Action::Mistake) {
        // Play, Help and Version must carry no message.
        QVERIFY(line.mistake.empty());
        return;
    }
    const QString text = QString::fromStdString(line.mistake);
    // Only the start is compared, so rows need not repeat an ending such as ": the game takes
    // none".
    QVERIFY2(text.startsWith("cinco-pistas: " + mistake), qPrintable(text));
    QVERIFY2(text.endsWith("(see cinco-pistas --help)\n"), qPrintable(text));
    // Together with the check on the ending, a single line break proves that the message is one
    // line.
    QCOMPARE(text.count('\n'), 1);
}

// What the parser lets through, QApplication takes out of argv, values included:
// nothing is left over that Qt would ignore. (The xcb platform's options are only
// taken on xcb; the no_display test shows -display reaching it.)
void CommandLineTest::qtTakesWhatIsLetThrough() {
    // The offscreen platform comes first, so the application object below can be built without a
    // display. Options that may be joined to their value appear in both forms.
    const QStringList qtOptions{"-platform",
                                "offscreen",
                                "--platformpluginpath",
                                "/nowhere",
                                "-platformtheme",
                                "none",
                                "-plugin",
                                "none",
                                "-qwindowgeometry",
                                "100x100",
                                "-qwindowtitle",
                                "Form1",
                                "-qwindowicon",
                                "none.png",
                                "-reverse",
                                "-session",
                                "s1_k1",
                                "-style",
                                "fusion",
                                "-style=fusion",
                                "-stylesheet",
                                "/dev/null",
                                "-stylesheet=/dev/null",
                                "-widgetcount",
                                "-qmljsdebugger",
                                "port:3768",
                                "-qmljsdebugger=port:3768"};
    // The parser has to accept the list first; otherwise the rest would test options that never
    // reach Qt.
    QCOMPARE(::parse(qtOptions).action, Action::Play);

    std::vector<QByteArray> bytes{"cinco-pistas"};
    for (const QString& a : qtOptions)
        bytes.push_back(a.toLocal8Bit());
    // QApplication takes writable char pointers, so the arguments are built again here, not
    // through the const helper.
    std::vector<char*> argv;
    for (QByteArray& b : bytes)
        argv.push_back(b.data());
    // A named variable, because QApplication takes argc by reference and lowers it as it removes
    // the options it knows. It must outlive the application object, as must argv and the bytes;
    // the inner block sees to that.
    int argc = int(argv.size());
    {
        QApplication app(argc, argv.data());
        QStringList left;
        // Starts at 1 because the program name stays in argv; whatever follows it is an option
        // that Qt did not take.
        for (int i = 1; i < argc; ++i)
            left << QString::fromLocal8Bit(argv[size_t(i)]);
        QCOMPARE(left, QStringList());
    }
}

void CommandLineTest::languageFromTheEnvironmentOrTheCommandLine_data() {
    QTest::addColumn<QStringList>("environment"); // NAME=value; the other three are unset
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("language"); // empty: the line is a mistake

    const QStringList none;
    QTest::newRow("LANG=en_US.UTF-8") << QStringList{"LANG=en_US.UTF-8"} << none << "en";
    QTest::newRow("LANGUAGE=en:pt") << QStringList{"LANGUAGE=en:pt"} << none << "en";
    QTest::newRow("LANGUAGE=en:pt over LANG=pt_BR.UTF-8")
        << QStringList{"LANGUAGE=en:pt", "LANG=pt_BR.UTF-8"} << none << "en";
    QTest::newRow("LANG=pt_BR.UTF-8") << QStringList{"LANG=pt_BR.UTF-8"} << none << "pt";
    // "C" names no language of the game, so Portuguese is expected, as with nothing set.
    QTest::newRow("LANG=C") << QStringList{"LANG=C"} << none << "pt";
    QTest::newRow("nothing set") << none << none << "pt";
    QTest::newRow("LC_ALL=fr_FR.UTF-8") << QStringList{"LC_ALL=fr_FR.UTF-8"} << none << "pt";
    // LC_ALL hides LANG even when its language is not spoken, so the result is "pt" and not "en".
    QTest::newRow("LC_ALL=fr_FR.UTF-8 over LANG=en_US.UTF-8")
        << QStringList{"LC_ALL=fr_FR.UTF-8", "LANG=en_US.UTF-8"} << none << "pt";
    QTest::newRow("LC_MESSAGES=en_GB.UTF-8 over LANG=pt_BR.UTF-8")
        << QStringList{"LC_MESSAGES=en_GB.UTF-8", "LANG=pt_BR.UTF-8"} << none << "en";
    // Unlike LC_ALL, a LANGUAGE list with no spoken language does not settle the matter: LANG is
    // still consulted and gives "en".
    QTest::newRow("LANGUAGE=fr:de, then LANG=en_US.UTF-8")
        << QStringList{"LANGUAGE=fr:de", "LANG=en_US.UTF-8"} << none << "en";
    QTest::newRow("--lang en over LANG=pt_BR.UTF-8")
        << QStringList{"LANG=pt_BR.UTF-8"} << QStringList{"--lang", "en"} << "en";
    QTest::newRow("--lang=pt over LANGUAGE=en")
        << QStringList{"LANGUAGE=en"} << QStringList{"--lang=pt"} << "pt";
    // A wrong --lang is a mistake even though the environment offers a language that would do.
    QTest::newRow("--lang xx") << QStringList{"LANG=en_US.UTF-8"} << QStringList{"--lang", "xx"}
                               << QString();
    QTest::newRow("--lang without its value") << none << QStringList{"--lang"} << QString();
}

void CommandLineTest::languageFromTheEnvironmentOrTheCommandLine() {
    QFETCH(QStringList, environment);
    QFETCH(QStringList, args);
    QFETCH(QString, language);
    // Clears the settings of the machine and of the row before, so that only this row's variables
    // count.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"})
        qunsetenv(name);
    // Splits at the first '=': "LANG=en_US.UTF-8" sets LANG to "en_US.UTF-8", and any further '='
    // would stay in the value.
    for (const QString& setting : environment)
        qputenv(qPrintable(setting.section(u'=', 0, 0)), setting.section(u'=', 1).toUtf8());

    const cinco::CommandLine line = ::parse(args);
    if (language.isEmpty()) {
        QCOMPARE(line.action, Action::Mistake);
        return;
    }
    QCOMPARE(line.action, Action::Play);
    // The same two steps as at the game's start: an empty language from the parser leaves the
    // choice to the environment set above.
    QCOMPARE(QString::fromUtf8(cinco::playedLanguage(line.language)), language);
}

// No application object is made here, as qtTakesWhatIsLetThrough builds its own and a process can
// hold only one at a time.
QTEST_APPLESS_MAIN(CommandLineTest)
#include "command_line_test.moc"
