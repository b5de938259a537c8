/*
 * Keeps the record's change count and clearing rules. newClean empties values through emptyValues,
 * drops the file stamp and counts a change. markEdited flags unsaved edits, and forEachRowList
 * gives clearing and reserving the same set of lists.
 */
#include "record/kairaus.h"

void Kairaus::setAodata2(qint64 code) {
    // Stop code 0 means the sounding stopped at the specified depth, row 6 of the stop table.
    maodata2 = code == 0 ? 6 : code;
    avattu = true;
}

template <class Action> void Kairaus::forEachRowList(Action action) {
    // Every per-row list but dFilePart, which emptyValues and reserveRows handle themselves; a
    // list left out here would keep stale rows.
    for (QList<double>* list : {&syv,   &data1, &data2, &data3,  &data4,     &data5,     &data6,
                                &data7, &data8, &data9, &data10, &data11,    &data12,    &vara1,
                                &vara2, &vara3, &vara4, &vara5,  &dataVoima, &dataVaanto})
        action(*list);
    for (QList<bool>* list : {&bdata1, &bdata2, &bdata3, &bdata4})
        action(*list);
    for (QList<qint64>* list : {&idata1, &idata2, &idata3})
        action(*list);
    action(tx);
}

void Kairaus::markEdited() {
    munsavedEdits = true;
    ++mrevision;
}

void Kairaus::newClean() {
    emptyValues();
    mfileAsRead.reset();
    ++mrevision;
}

void Kairaus::emptyValues() {
    forEachRowList([](auto& list) { list.clear(); });
    aodata1 = 0;
    // Goes through setAodata2, so the stop code becomes 6 and avattu is set.
    setAodata2(0);
    for (QString& line : info)
        line.clear();
    dFilePart.clear();
}

void Kairaus::reserveRows(qsizetype rows) {
    forEachRowList([rows](auto& list) { list.reserve(rows); });
    dFilePart.reserve(rows);
}

QString Kairaus::dFilePartParse() const {
    QString text;
    for (const QString& line : dFilePart)
        text += line + QStringLiteral("\r\n");
    return text;
}
