// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/app/start_up_font_configuration.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QList>
#include <QSet>
#include <QXmlStreamReader>
#include <QtGlobal>

#include <sys/stat.h>

namespace {

// Deeper than any configuration goes; a loop of includes ends here.
constexpr int kDeepestInclude = 16;
// Larger than any configuration file; fontconfig's own are some KiB.
constexpr qint64 kLargestRead = 4 * 1024 * 1024;

QByteArray Home() {
    return qgetenv("HOME");
}

// Where fontconfig 2.14 looks for a configuration file of that name: as
// it is, from HOME, or in the configuration folders.
QList<QByteArray> FontConfigurationPaths(const QByteArray& name) {
    if (name.startsWith('/')) return {name};
    if (name.startsWith('~')) return {Home() + name.mid(1)};
    QList<QByteArray> paths;
    for (const QByteArray& folder : qgetenv("FONTCONFIG_PATH").split(':'))
        if (!folder.isEmpty()) paths.append(folder + '/' + name);
    paths.append("/etc/fonts/" + name);
    return paths;
}

// An include with prefix="xdg" is found in the user's configuration folder.
QList<QByteArray> IncludePaths(const QByteArray& name, bool xdg) {
    if (!xdg) return FontConfigurationPaths(name);
    QByteArray folder = qgetenv("XDG_CONFIG_HOME");
    if (folder.isEmpty()) folder = Home() + "/.config";
    return {folder + '/' + name};
}

class Walk {
public:
    // The first of paths that exists, as fontconfig takes it; included
    // from: the file that includes it, empty for the first.
    QString Check(const QList<QByteArray>& paths, const QByteArray& includedFrom, int depth);

private:
    QString CheckFile(const QByteArray& path, int depth);
    QString CheckFolder(const QByteArray& path, int depth);

    QSet<QByteArray> m_seen;
};

QString Walk::Check(const QList<QByteArray>& paths, const QByteArray& includedFrom, int depth) {
    for (const QByteArray& path : paths) {
        struct stat file {};
        if (stat(path.constData(), &file) != 0) continue;
        if (depth > kDeepestInclude || m_seen.contains(path)) return {};
        m_seen.insert(path);
        if (S_ISDIR(file.st_mode)) return CheckFolder(path, depth);
        if (S_ISREG(file.st_mode)) return CheckFile(path, depth);
        const QString shown = QString::fromLocal8Bit(path);
        if (includedFrom.isEmpty() && qEnvironmentVariableIsEmpty("FONTCONFIG_FILE"))
            return QStringLiteral("the font configuration %1 is not a file").arg(shown);
        if (includedFrom.isEmpty())
            return QStringLiteral("the font configuration %1 (FONTCONFIG_FILE) is not a file").arg(shown);
        return QStringLiteral("the font configuration %1, included from %2, is not a file")
            .arg(shown, QString::fromLocal8Bit(includedFrom));
    }
    return {};
}

// Fontconfig takes every entry of a folder whose name ends in ".conf".
QString Walk::CheckFolder(const QByteArray& path, int depth) {
    const QDir folder(QString::fromLocal8Bit(path));
    const QStringList names =
        folder.entryList(QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    for (const QString& name : names) {
        if (name.size() <= 5 || !name.endsWith(QStringLiteral(".conf"))) continue;
        const QString problem = Check({path + '/' + QFile::encodeName(name)}, path, depth + 1);
        if (!problem.isEmpty()) return problem;
    }
    return {};
}

QString Walk::CheckFile(const QByteArray& path, int depth) {
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) return {};
    const QByteArray text = file.read(kLargestRead);
    // Most files include nothing: they are not parsed.
    if (!text.contains("<include")) return {};
    QXmlStreamReader xml(text);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != u"include") continue;
        const bool xdg = xml.attributes().value(QLatin1StringView("prefix")) == u"xdg";
        const QByteArray name = QFile::encodeName(xml.readElementText().trimmed());
        if (name.isEmpty()) continue;
        const QString problem = Check(IncludePaths(name, xdg), path, depth + 1);
        if (!problem.isEmpty()) return problem;
    }
    return {};
}

}  // namespace

QString FontConfigurationProblem() {
    QByteArray name = qgetenv("FONTCONFIG_FILE");
    if (name.isEmpty()) name = "fonts.conf";
    return Walk().Check(FontConfigurationPaths(name), {}, 0);
}
