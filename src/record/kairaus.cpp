#include "record/kairaus.h"

void Kairaus::setAodata2(qint64 code) {
    // Stop code 0 means the sounding stopped at the specified depth, row 6 of the stop table.
    maodata2 = code == 0 ? 6 : code;
    avattu = true;
}

void Kairaus::newClean() {
    for (QList<double>* list : {&syv,   &data1, &data2, &data3,  &data4,     &data5,     &data6,
                                &data7, &data8, &data9, &data10, &data11,    &data12,    &vara1,
                                &vara2, &vara3, &vara4, &vara5,  &dataVoima, &dataVaanto})
        list->clear();
    for (QList<bool>* list : {&bdata1, &bdata2, &bdata3, &bdata4})
        list->clear();
    for (QList<qint64>* list : {&idata1, &idata2, &idata3})
        list->clear();
    tx.clear();
    aodata1 = 0;
    setAodata2(0);
    for (QString& line : info)
        line.clear();
    dFilePart.clear();
}

QString Kairaus::dFilePartParse() const {
    QString text;
    for (const QString& line : dFilePart)
        text += line + QStringLiteral("\r\n");
    return text;
}
