#pragma once

#include <QString>
#include <QValidator>

class QLineEdit;

// The rule of a single-line text field, checked on what the user types or pastes. Line ends are
// dropped, so the field shows its text as it is stored. A field for digits takes only the digits
// 0 to 9, at most a given number of them. A text the program shows is kept as it is until the
// user changes it, even one the rule would refuse; what the user adds to it is checked all the
// same, so a shown "47/1" stays while a typed "ab" is refused, and a refused character the user
// removes from it cannot come back.
class TypedTextValidator : public QValidator {
    Q_OBJECT

public:
    // `digits` 0: any text without line ends. The validator belongs to the field it checks.
    TypedTextValidator(int digits, QLineEdit* field);

    // Shows a text in the field as it is, kept until the user changes it.
    void show(const QString& text);

    State validate(QString& input, int& pos) const override;

private:
    QLineEdit* field;
    int digits;
    // The field's text as the program showed it or the user's last accepted change left it.
    QString kept;
};

// Shows a text in a field as it is, also one its typing rule would refuse.
void showKept(QLineEdit& field, const QString& text);
