/*
 * Each call works on a QFile of its own, which closes the file as the function returns.
 */
#include "file_bytes.h"

#include <QFile>

#include <gtest/gtest.h>

namespace orvane::test_support {

QByteArray FileBytes(const QString& fileName) {
    QFile f(fileName);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool WriteFileBytes(const QString& fileName, const QByteArray& bytes) {
    QFile f(fileName);
    // The flush counts because QFile buffers: a write can take every byte and still fail on its
    // way out.
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size() && f.flush())
        return true;
    ADD_FAILURE() << "cannot write " << fileName.toStdString() << ": " << f.errorString().toStdString();
    return false;
}

} // namespace orvane::test_support
