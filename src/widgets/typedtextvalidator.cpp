#include "widgets/typedtextvalidator.h"

#include <QLineEdit>
#include <QSignalBlocker>

#include <algorithm>

namespace {

bool isDigit(QChar c) {
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

qsizetype digitCount(const QString& text) {
    return std::count_if(text.cbegin(), text.cend(), isDigit);
}

bool isLineEnd(QChar c) {
    return c == QLatin1Char('\r') || c == QLatin1Char('\n');
}

} // namespace

TypedTextValidator::TypedTextValidator(int digitsTaken, QLineEdit* checked)
    : QValidator(checked)
    , field(checked)
    , digits(digitsTaken) {
    // Only a change the user made, and the field accepted, moves what is kept.
    connect(field, &QLineEdit::textEdited, this, [this](const QString& text) {
        QString input = text;
        int pos = 0;
        const bool keptBefore = validate(input, pos) == Acceptable;
        kept = text;
        // Undo brings back a removed character unchecked, and the field then lets the next
        // typed character pass unchecked too. Setting the text afresh (quietly: the change itself
        // is announced by the field) checks it against what is kept now, so the next one is
        // checked.
        if (!keptBefore) {
            const QSignalBlocker quiet(field);
            field->setText(QString());
            field->setText(text);
        }
    });
}

void TypedTextValidator::show(const QString& text) {
    kept = text;
    field->setText(text);
}

QValidator::State TypedTextValidator::validate(QString& input, int& pos) const {
    for (qsizetype i = input.size() - 1; i >= 0; --i) {
        if (isLineEnd(input[i])) {
            input.remove(i, 1);
            if (i < pos)
                --pos;
        }
    }
    if (digits == 0)
        return Acceptable;
    if (digitCount(input) > std::max<qsizetype>(digits, digitCount(kept)))
        return Invalid;
    // A character the rule refuses is there only as often as in the kept text.
    for (const QChar c : input) {
        if (!isDigit(c) && input.count(c) > kept.count(c))
            return Invalid;
    }
    return Acceptable;
}

void showKept(QLineEdit& field, const QString& text) {
    if (auto* rule = field.findChild<TypedTextValidator*>(QString(), Qt::FindDirectChildrenOnly))
        rule->show(text);
    else
        field.setText(text);
}
