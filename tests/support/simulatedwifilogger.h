#pragma once

#include <QByteArray>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTcpServer>
#include <QTcpSocket>

#include <utility>

// A WiFi logger on 127.0.0.1 at a port of its own: it holds sounding files with their times and
// answers "lis" with its file list, "get" with the named files it holds, "del" by deleting the
// named files and sending its list again, and "ref" with its WiFi settings. Everything it sends,
// answers and messages of the test's own alike, goes out through one queue whose delivery the
// test shapes: cut into pieces of a set size (one write per turn of the event loop), held back
// and then joined into one write, paused after some bytes, or the connection closed after some
// bytes. One client at a time; a new one replaces the old.
class SimulatedWifiLogger : public QObject {
    Q_OBJECT

public:
    struct StoredFile {
        QString name;
        QByteArray content;
        qint64 time = 0; // seconds since 1970
    };

    // The folder the logger keeps its files in, as its list shows it: four levels deep.
    static inline const QString folder = QStringLiteral("/home/pi/VornU/data/");

    SimulatedWifiLogger();

    quint16 port() const { return server.serverPort(); }

    void addFile(const QString& name, const QByteArray& content, qint64 time);

    // Makes now the answer to a "get" of these names, in this order, and keeps it: when that
    // request comes, the kept bytes go out as they are. A benchmark so times the download, not the
    // logger building its reply. Adding or deleting files forgets the kept answer.
    void prepareFilesAnswer(const QStringList& names);

    // The client is connected.
    bool connected() const;
    int connections = 0;
    // Every byte the client sent, and each of its requests in order, "###" included.
    QByteArray received;
    QList<QByteArray> requests;

    // The WiFi settings sent in answer to "ref###".
    QString ssid = QStringLiteral("VornU-0042");
    QString password = QStringLiteral("kaira2026");

    // Delivery. Pieces of this many bytes, each written on its own; 0 writes whole.
    qsizetype pieceSize = 0;
    // Everything queued from now on waits until releaseHeld(), which queues it as one write.
    void hold() { holding = true; }
    void releaseHeld();
    // Ends the holding and hands over what was held, unsent, for the test to send as it likes.
    QByteArray takeHeld();
    // The next `bytes` bytes go out, then sending stops until resume().
    void pauseAfter(qsizetype bytes);
    void resume();
    // The next `bytes` bytes go out, then the connection is closed.
    void closeAfter(qsizetype bytes);

    // Queues bytes for the client.
    void send(const QByteArray& bytes);
    void closeConnection();

    // The "lis" message of the files held, in the order they were added.
    QByteArray fileListMessage() const;
    // A "put" message of name and content pairs, names used as given.
    static QByteArray filesMessage(const QList<std::pair<QString, QByteArray>>& files);

private:
    void accept();
    void read();
    void answer(const QByteArray& request);
    // The "put" message of the held files of these names, in the order of the names.
    QByteArray filesAnswer(const QStringList& names) const;
    void forgetPreparedAnswer();
    void pump();

    QTcpServer server;
    QPointer<QTcpSocket> client;
    QList<StoredFile> stored;
    QStringList preparedNames;
    QByteArray preparedAnswer;
    QByteArray pendingRequest;
    QByteArray outgoing;
    QByteArray held;
    bool holding = false;
    bool pumpScheduled = false;
    qsizetype pauseLimit = -1; // bytes still to send before pausing; -1 none
    qsizetype closeLimit = -1; // bytes still to send before closing; -1 none
};
