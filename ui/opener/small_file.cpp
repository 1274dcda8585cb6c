// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ui/opener/small_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <QFile>

std::optional<QByteArray> ReadSmallFile(const QString& path) {
    // Opening a FIFO waits for a writer unless it is opened non-blocking.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return std::nullopt;
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return std::nullopt;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size > kSmallFileLimit)
        return std::nullopt;
    // One byte more than the limit tells a file that grew meanwhile.
    QByteArray contents = file.read(kSmallFileLimit + 1);
    if (contents.size() > kSmallFileLimit || file.error() != QFileDevice::NoError) return std::nullopt;
    return contents;
}
