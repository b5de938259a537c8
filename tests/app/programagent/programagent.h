#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QLocalSocket>
#include <QObject>

// The test's hand inside a program that a test started: it reports the program's sounding windows
// and message boxes to the test, and edits, saves and answers there as the test asks, as a user
// would at the screen. It connects to the test at the address the test gives and says which
// process it is in; then every request, one JSON object on a line, is answered with the state
// that follows it on a line of its own.
class ProgramAgent : public QObject {
    Q_OBJECT

public:
    explicit ProgramAgent(const QString& testAddress);

private:
    void readRequests();
    void act(const QJsonObject& request);
    void send(const QJsonObject& object);

    QLocalSocket socket;
    QByteArray received;
};
