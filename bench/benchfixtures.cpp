/*
 * Makes and holds the one set of benchmark fixtures, reached through a static pointer that the
 * constructor sets. Each fixture is made on its first request and kept in a member, so later calls
 * return the same object without writing again. The season and its header-only twin are written
 * under the seams' root folder. The sample is drawn from the season's files and the records are
 * read from the sample, so asking for records first writes the season if it is not there yet.
 * Writing or reading failures throw std::runtime_error.
 */
#include "benchfixtures.h"

#include "loggerdumpfixture.h"

#include <QDir>
#include <QFile>
#include <QTextStream>

#include <stdexcept>

namespace {

// Set by the constructor; get() throws std::logic_error while it is still null, so the fixtures
// must be built before any benchmark asks for them.
BenchFixtures* instance = nullptr;

// Fixture making takes seconds: say so, so a silent terminal is not taken for a hang.
void tell(const QString& text) {
    QTextStream(stderr) << text << Qt::endl;
}

} // namespace

BenchFixtures::BenchFixtures(TestSeams& seams)
    : installedSeams(seams)
    , root(seams.folders.root()) {
    instance = this;
}

BenchFixtures& BenchFixtures::get() {
    if (!instance)
        throw std::logic_error("no bench fixtures");
    return *instance;
}

const SoundingFolder& BenchFixtures::season() {
    // An empty file list means the season has not been written yet; writing it takes seconds,
    // hence the messages around it.
    if (seasonFolder.files.isEmpty()) {
        tell(QStringLiteral("Writing %1 soundings...").arg(seasonSoundings));
        seasonFolder = soundingfixtures::write(QDir(root).filePath(QStringLiteral("season")),
                                               seasonSoundings, seed);
        tell(QStringLiteral("  %1 data lines, %2 MB")
                 .arg(seasonFolder.rows)
                 .arg(double(seasonFolder.bytes) / 1e6, 0, 'f', 1));
    }
    return seasonFolder;
}

const SoundingFolder& BenchFixtures::seasonHeadersOnly() {
    if (headersOnlyFolder.files.isEmpty())
        headersOnlyFolder = soundingfixtures::write(
            QDir(root).filePath(QStringLiteral("season-headers")), seasonSoundings, seed, true);
    return headersOnlyFolder;
}

const QStringList& BenchFixtures::sampleFiles() {
    if (sample.isEmpty()) {
        const QStringList& files = season().files;
        // For 10,000 files and 1,000 samples the step is 10, so files 0, 10, …, 9990 are taken,
        // and the size check stops the loop at 1,000.
        const qsizetype step = files.size() / sampleSoundings;
        for (qsizetype i = 0; i < files.size() && sample.size() < sampleSoundings; i += step)
            sample.append(files[i]);
    }
    return sample;
}

const QList<KairausPtr>& BenchFixtures::sampleRecords() {
    if (records.isEmpty()) {
        for (const QString& file : sampleFiles()) {
            auto record = std::make_shared<Kairaus>();
            record->localFile = file;
            // A failed read throws rather than keeping a half-filled record, so every kept record
            // holds a whole file.
            if (!record->getFileLocal())
                throw std::runtime_error("cannot read the fixture " + file.toStdString());
            records.append(record);
        }
    }
    return records;
}

const QString& BenchFixtures::mwdSounding() {
    if (mwd.isEmpty())
        mwd = writeMwdSounding(mwdRows);
    return mwd;
}

const QString& BenchFixtures::deepMwdSounding() {
    if (deepMwd.isEmpty())
        deepMwd = writeMwdSounding(deepMwdRows);
    return deepMwd;
}

QString BenchFixtures::writeMwdSounding(int rows) {
    constexpr int mwdMethod = 5;
    // Each call gets its own numbered folder, so the 2,000-row and 10,000-row soundings, which
    // share one file name, never overwrite each other.
    const QString path = freshFolder(QStringLiteral("mwd")) + QStringLiteral("/2301_1_V42.vornu");
    QFile file(path);
    const QByteArray bytes = soundingfixtures::sounding(mwdMethod, rows, seed);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush())
        throw std::runtime_error("cannot write the fixture " + path.toStdString());
    return path;
}

const QString& BenchFixtures::loggerDump() {
    if (dump.isEmpty())
        dump = loggerdumpfixture::text(dumpCharacters, seed);
    return dump;
}

QString BenchFixtures::freshFolder(const QString& name) {
    const QString folder =
        QDir(root).filePath(name + QStringLiteral("-") + QString::number(++freshFolders));
    if (!QDir().mkpath(folder))
        throw std::runtime_error("cannot make the folder " + folder.toStdString());
    return folder;
}
