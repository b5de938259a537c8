#pragma once

#include "browser/jobpointmodel.h"

#include <QMetaEnum>
#include <QString>

// A row kind's name as the enumeration spells it, for lists of rows that tests compare as text.
inline QString kindName(JobPointModel::RowKind kind) {
    return QString::fromLatin1(QMetaEnum::fromType<JobPointModel::RowKind>().valueToKey(int(kind)));
}
