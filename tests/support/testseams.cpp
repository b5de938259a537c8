/*
 * Builds the test seams: a temporary folder whose Documents subfolder is created at construction,
 * while Preferences is only named, plus a fixed clock and one override installed per seam. Also
 * provides whole-file read and write helpers.
 */
#include "testseams.h"

#include <QDir>
#include <QFile>
#include <QTest>

TemporaryFolders::TemporaryFolders() {
    QDir(dir.path()).mkpath(QStringLiteral("Documents"));
}

QString TemporaryFolders::documentsFolder() const {
    return dir.filePath(QStringLiteral("Documents"));
}

QString TemporaryFolders::preferencesFolder() const {
    return dir.filePath(QStringLiteral("Preferences"));
}

// The overrides are declared after the seams they point to, so they are built only once those
// exist.
TestSeams::TestSeams()
    : clock(QDateTime(QDate(2026, 6, 15), QTime(12, 0)))
    , messagesOverride(messages)
    , foldersOverride(folders)
    , clockOverride(clock)
    , wifiLoggerOverride(wifiLogger) {}

QByteArray readBytes(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}
