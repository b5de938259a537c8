/*
 * Copies one index out of each of the record's per-column lists into a single ExportRow, so the
 * line builders read one plain struct instead of many lists.
 */
#include "infra/exportrow.h"

#include "record/kairaus.h"

ExportRow exportRowAt(const Kairaus& record, qsizetype row) {
    // Designated initializers must follow the struct's field order, so a field added to ExportRow
    // goes here in the same place.
    return ExportRow{
        .syv = record.syv.value(row),
        .dataVoima = record.dataVoima.value(row),
        .dataVaanto = record.dataVaanto.value(row),
        .data1 = record.data1.value(row),
        .data2 = record.data2.value(row),
        .data4 = record.data4.value(row),
        .data5 = record.data5.value(row),
        .data6 = record.data6.value(row),
        .data7 = record.data7.value(row),
        .data8 = record.data8.value(row),
        .data9 = record.data9.value(row),
        .data10 = record.data10.value(row),
        .vara4 = record.vara4.value(row),
        .bdata1 = record.bdata1.value(row),
        .bdata2 = record.bdata2.value(row),
        .idata2 = record.idata2.value(row),
        .idata3 = record.idata3.value(row),
        .tx = record.tx.value(row),
    };
}
