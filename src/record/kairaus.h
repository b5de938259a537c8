#pragma once

#include "core/filestamp.h"
#include "record/headerline.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <functional>
#include <memory>
#include <optional>

// The in-memory record of one sounding: its 20 header lines, one entry per data row in a set of
// parallel per-row lists, the raw data lines of its file, its start and stop codes, its method
// and the identity of its file. Records are shared: every holder of a KairausPtr sees every
// change made to it.
class Kairaus {
public:
    static constexpr int headerLineCount = 20;
    // Forces are held in kilonewtons; files and exports give them in kilograms.
    static constexpr double kilogramsPerKilonewton = 102;

    // Header lines, kept verbatim in file order; what each holds is its HeaderLine.
    std::array<QString, headerLineCount> info;
    // The header line that holds `line`.
    QString& header(HeaderLine line) { return info[headerLineIndex(line)]; }
    const QString& header(HeaderLine line) const { return info[headerLineIndex(line)]; }

    // Per-row lists, one entry per data row in file order; all always hold the same count.
    QList<double> syv; // depth in metres
    QList<double> data1, data2, data3, data4, data5, data6, data7, data8, data9, data10, data11,
        data12;
    QList<double> dataVoima;  // effective force in kN
    QList<double> dataVaanto; // effective torque
    QList<bool> bdata1, bdata2, bdata3, bdata4;
    QList<qint64> idata1; // method code of the row
    QList<qint64> idata2; // soil code
    QList<qint64> idata3; // comment code
    QList<double> vara1, vara2, vara3, vara4, vara5;
    QStringList tx;        // free comment of the row
    QStringList dFilePart; // the raw data lines, verbatim

    qint64 laji = 0;     // sounding method: 1 HP, 2 PA, 3 PO, 4 CPTU, 5 MWD, 6 TR
    qint64 aodata1 = 0;  // start code
    bool avattu = false; // set by every assignment of the stop code

    // Counts the changes of the record's values: every edit that changes a stored value, and
    // every read or clearing that leaves other values than it found. A holder that keeps the
    // count it last showed knows whether the record has changed since.
    quint64 revision() const { return mrevision; }
    // An edit changed a stored value: the record now holds what its file does not.
    void markEdited();
    // The record holds edits that are not saved yet: set by an edit that changes a stored value,
    // cleared by every read and every successful save, so a window re-reading the file never
    // throws away edits that are not saved yet. Every window on the record shows it.
    bool hasUnsavedEdits() const { return munsavedEdits; }

    // Whether the record holds its header lines, as far as its project name tells: a record that
    // the listing made holds none until it is read, nor does one whose project name is empty, so
    // such a record is read (again) before its header is used.
    bool holdsHeader() const { return !header(HeaderLine::Project).isEmpty(); }
    // Whether the export text has been built; a record whose text has not is read before it is
    // exported.
    bool hasExportText() const { return !tekla.isEmpty(); }

    QString localFile;   // path of the sounding's file; empty when it has none
    QString tyonumero;   // job number
    QString pistenumero; // point number
    QString tekla;       // export text, built by the text builder
    QString xmldata;

    // The stop code. Assigning 0 stores 6 (stop at the specified depth); every assignment also
    // sets avattu.
    qint64 aodata2() const { return maodata2; }
    void setAodata2(qint64 code);

    // The sounding is complete.
    bool done() const { return mdone; }
    void setDone(bool value) { mdone = value; }

    // The sounding's file name.
    const QString& fName() const { return mfName; }
    void setFName(const QString& name) { mfName = name; }

    // Empties the header lines, every per-row list and the raw data lines and resets the start
    // and stop codes; done, laji, fName, localFile and tekla keep their values. Counts as a change,
    // and the record no longer holds what its file does.
    void newClean();

    // Makes room for `rows` data rows in every per-row list, so a long read does not regrow them.
    void reserveRows(qsizetype rows);

    // The number of data rows held.
    qsizetype rowCount() const { return dFilePart.size(); }

    // The raw data lines, each followed by CR LF.
    QString dFilePartParse() const;

    // Reads the record from localFile. False, with the record cleared and done false, when there
    // is no file, it cannot be read or it holds fewer than 20 lines; a read error is reported
    // as "Error accessing file". A read that succeeds keeps the file's stamp, one that fails
    // keeps none.
    bool getFileLocal();

    // Reads the record as getFileLocal does unless it holds unsaved edits: only a read the user
    // asks for in its window throws those away, so the record is then used as it is. True when
    // the record holds a whole sounding, the one just read or the edited one.
    bool getFileLocalUnlessEdited();

    // Replaces the record by the sounding in `text`, the text of a sounding file kept elsewhere
    // (the web storage's copy): empties it, as newClean does, and reads the text; whatever the
    // text holds, nothing is left to save. False when it holds fewer than 20 lines.
    bool readText(const QString& text);

    // Writes the record to localFile. The file is replaced only once the whole text is written,
    // so a failed write leaves the old file whole; false then, and the failure is reported. A
    // write that succeeds keeps the written file's stamp.
    bool saveFileLocal();

    // Saves the record with `store`, which writes the whole sounding where it is kept when it has
    // no file of its own (the web storage) and reports its own failure. A store that succeeds
    // leaves nothing to save; one that fails keeps the edits marked as unsaved.
    bool saveTo(const std::function<bool(const Kairaus&)>& store);

    // Whether the file may hold other than the record: it is missing or cannot be examined, its
    // size or modification time differs from when the record last read or saved it, or the record
    // holds nothing read from it (never read, a failed read, values from elsewhere).
    bool fileChangedSinceRead() const;

private:
    // Applies an action to every per-row list but the raw data lines.
    template <class Action> void forEachRowList(Action action);
    // What newClean empties, without counting a change.
    void emptyValues();

    qint64 maodata2 = 0;
    quint64 mrevision = 0;
    bool mdone = false;
    bool munsavedEdits = false;
    QString mfName;
    // The file as the record last read or saved it; none while it holds nothing read from it.
    std::optional<FileStamp> mfileAsRead;
};

using KairausPtr = std::shared_ptr<Kairaus>;
