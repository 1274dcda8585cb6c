// SPDX-FileCopyrightText: 2026 The Tarvo authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLatin1String>
#include <QObject>
#include <QString>

// For an accessibility factory (QAccessible::installFactory), which Qt asks
// once for each class of the object, most derived first: the object as a T
// when className names T itself, else nullptr.
template <class T>
T* ObjectOfClass(const QString& className, QObject* object) {
    if (className != QLatin1String(T::staticMetaObject.className())) return nullptr;
    return qobject_cast<T*>(object);
}
