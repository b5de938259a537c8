#pragma once

#include "record/kairaus.h"
#include "soundingfixtures.h"
#include "testseams.h"

#include <QList>
#include <QString>

// The fixtures every benchmark shares, made once on first use inside one temporary folder: the
// data folder of a season, a sample of its soundings and their records, and a logger dump.
class BenchFixtures {
public:
    static constexpr int seasonSoundings = 10000;
    static constexpr int sampleSoundings = 1000;
    static constexpr qsizetype dumpCharacters = 2 * 1024 * 1024;
    static constexpr int mwdRows = 2000;
    static constexpr int deepMwdRows = 10000;
    static constexpr quint64 seed = 20260615;

    // Made inside the seams' temporary folder.
    explicit BenchFixtures(TestSeams& seams);
    static BenchFixtures& get();

    // The seams installed for the whole run: messages, folders, clock, WiFi logger address.
    TestSeams& seams() { return installedSeams; }

    // 10,000 soundings with their data lines.
    const SoundingFolder& season();
    // The same 10,000 names, each file holding its header lines and trailer only.
    const SoundingFolder& seasonHeadersOnly();
    // 1,000 soundings of the season, every tenth, covering every method and size.
    const QStringList& sampleFiles();
    // One record per sample file, each read once (for the export).
    const QList<KairausPtr>& sampleRecords();
    // One MWD sounding of 2,000 rows, every row annotated with its soil code.
    const QString& mwdSounding();
    // The same of 10,000 rows.
    const QString& deepMwdSounding();
    // A 2 MB logger dump.
    const QString& loggerDump();
    // A new empty folder inside the fixtures' folder.
    QString freshFolder(const QString& name);

private:
    // Writes an MWD sounding of `rows` rows into a folder of its own; returns its path.
    QString writeMwdSounding(int rows);

    TestSeams& installedSeams;
    QString root;
    SoundingFolder seasonFolder;
    SoundingFolder headersOnlyFolder;
    QStringList sample;
    QList<KairausPtr> records;
    QString mwd;
    QString deepMwd;
    QString dump;
    int freshFolders = 0;
};
