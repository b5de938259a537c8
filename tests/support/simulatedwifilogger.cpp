/*
 * Runs a local TCP server that plays a WiFi logger. accept() keeps a single client, read() cuts
 * that client's bytes into requests ending in "###", and answer() replies to each request by its
 * first three letters. Every outgoing byte passes through send(): while holding, it gathers in
 * held; otherwise it joins outgoing, and pump() writes it out. pump() cuts each write to
 * pieceSize, pauseLimit and closeLimit, and when pieces are set it writes one piece per timer
 * turn. Adding or deleting files drops the prepared "get" answer.
 */
#include "simulatedwifilogger.h"

#include <QTimer>

#include <algorithm>

SimulatedWifiLogger::SimulatedWifiLogger() {
    connect(&server, &QTcpServer::newConnection, this, &SimulatedWifiLogger::accept);
    // Port 0 lets the system choose a free port, which port() then reads back from the server.
    server.listen(QHostAddress::LocalHost, 0);
}

void SimulatedWifiLogger::addFile(const QString& name, const QByteArray& content, qint64 time) {
    stored << StoredFile{name, content, time};
    forgetPreparedAnswer();
}

void SimulatedWifiLogger::prepareFilesAnswer(const QStringList& names) {
    preparedNames = names;
    preparedAnswer = filesAnswer(names);
}

void SimulatedWifiLogger::forgetPreparedAnswer() {
    preparedNames.clear();
    preparedAnswer.clear();
}

bool SimulatedWifiLogger::connected() const {
    return client && client->state() == QAbstractSocket::ConnectedState;
}

void SimulatedWifiLogger::accept() {
    // Drains every pending connection; each new one aborts the previous client, and the per-client
    // buffers are cleared so no half request or unsent reply carries over.
    while (QTcpSocket* socket = server.nextPendingConnection()) {
        if (client)
            client->abort();
        client = socket;
        ++connections;
        pendingRequest.clear();
        outgoing.clear();
        socket->setSocketOption(QAbstractSocket::LowDelayOption, 1);
        connect(socket, &QTcpSocket::readyRead, this, &SimulatedWifiLogger::read);
        // The socket deletes itself on disconnect, and because client is a QPointer it then reads
        // as null, which makes connected() false and stops pump().
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
    }
}

void SimulatedWifiLogger::read() {
    auto* socket = qobject_cast<QTcpSocket*>(sender());
    // A late readyRead from an aborted, replaced socket is ignored.
    if (socket != client)
        return;
    const QByteArray bytes = socket->readAll();
    received += bytes;
    pendingRequest += bytes;
    qsizetype end;
    // Example: the bytes "lis###get a;" give the request "lis###", while "get a;" waits in
    // pendingRequest until its "###" arrives.
    while ((end = pendingRequest.indexOf("###")) >= 0) {
        const QByteArray request = pendingRequest.left(end + 3);
        pendingRequest.remove(0, end + 3);
        requests << request;
        answer(request);
    }
}

void SimulatedWifiLogger::answer(const QByteArray& request) {
    const QByteArray code = request.left(3);
    // For "get a;b;###", mid(3, size - 6) is "a;b;", which splits into "a", "b" and "", and
    // removeLast drops the "". For "lis###" the list ends up empty.
    QStringList names = QString::fromUtf8(request.mid(3, request.size() - 6)).split(u';');
    names.removeLast(); // every name is closed by its own ";"
    if (code == "lis") {
        send(fileListMessage());
    } else if (code == "get") {
        // The kept answer is used only when the names match exactly, in the same order.
        send(!preparedAnswer.isEmpty() && names == preparedNames ? preparedAnswer
                                                                 : filesAnswer(names));
    } else if (code == "del") {
        // Removes every held file whose name is listed, including duplicates of that name.
        stored.removeIf([&names](const StoredFile& file) { return names.contains(file.name); });
        forgetPreparedAnswer();
        send(fileListMessage());
    } else if (code == "ref") {
        send("ref\"" + ssid.toUtf8() + "\";\"" + password.toUtf8() + "\";###");
    }
}

QByteArray SimulatedWifiLogger::filesAnswer(const QStringList& names) const {
    QList<std::pair<QString, QByteArray>> files;
    // The result follows the order of the names: a name asked twice yields its file twice, and a
    // name held twice yields both files.
    for (const QString& name : names)
        for (const StoredFile& file : stored)
            if (file.name == name)
                files.append({file.name, file.content});
    return filesMessage(files);
}

QByteArray SimulatedWifiLogger::fileListMessage() const {
    QByteArray message("lis");
    for (const StoredFile& file : stored)
        message += QByteArray::number(file.time) + ' ' + (folder + file.name).toUtf8() + '\n';
    return message + "###";
}

QByteArray SimulatedWifiLogger::filesMessage(const QList<std::pair<QString, QByteArray>>& files) {
    static const QByteArray separator = QByteArrayLiteral("#=#=#");
    QList<QByteArray> names;
    // Example: a file "a" with the content "abc" needs 6 + 1 + 3 + 2 × 5 = 20 bytes, exactly the
    // length of "put" + "a" + "#=#=#" + "abc" + "#=#=#" + "###".
    qsizetype size = 6; // "put" and "###"
    for (const auto& [name, content] : files) {
        names << name.toUtf8();
        size += names.back().size() + content.size() + 2 * separator.size();
    }
    // Made in place, in one allocation: a reply of many files is as large as all of them.
    QByteArray message;
    message.reserve(size);
    message += "put";
    for (qsizetype i = 0; i < files.size(); ++i)
        message.append(names[i]).append(separator).append(files[i].second).append(separator);
    message += "###";
    return message;
}

void SimulatedWifiLogger::send(const QByteArray& bytes) {
    // While holding, bytes only gather; pump() is not called.
    if (holding) {
        held += bytes;
        return;
    }
    outgoing += bytes;
    pump();
}

void SimulatedWifiLogger::releaseHeld() {
    holding = false;
    // The held bytes go back through send() as one block, so they become a single write unless
    // pieceSize cuts them.
    send(std::exchange(held, {}));
}

QByteArray SimulatedWifiLogger::takeHeld() {
    holding = false;
    // Unlike releaseHeld(), nothing is queued; the test decides what to do with the bytes.
    return std::exchange(held, {});
}

void SimulatedWifiLogger::pauseAfter(qsizetype bytes) {
    pauseLimit = bytes;
}

void SimulatedWifiLogger::resume() {
    pauseLimit = -1;
    pump();
}

void SimulatedWifiLogger::closeAfter(qsizetype bytes) {
    closeLimit = bytes;
}

void SimulatedWifiLogger::closeConnection() {
    // Clearing outgoing keeps anything still queued from following; under Qt, bytes already
    // written still go out before the socket closes.
    outgoing.clear();
    if (client)
        client->disconnectFromHost();
}

void SimulatedWifiLogger::pump() {
    // While a timer is pending, only that timer continues the sending, so a send() in the meantime
    // just queues.
    if (pumpScheduled)
        return;
    // A pauseLimit of 0 means paused; -1 means no limit.
    while (client && !outgoing.isEmpty() && pauseLimit != 0) {
        // Example: with 10 bytes queued, pieceSize 4 and pauseLimit 3, count becomes 3; pauseLimit
        // then drops to 0 and the loop stops.
        qsizetype count = pieceSize > 0 ? std::min(pieceSize, outgoing.size()) : outgoing.size();
        if (pauseLimit > 0)
            count = std::min(count, pauseLimit);
        if (closeLimit >= 0)
            count = std::min(count, closeLimit);
        QByteArray piece;
        if (count == outgoing.size()) {
            piece = std::exchange(outgoing, {}); // handed over as it is, not copied
        } else {
            piece = outgoing.first(count);
            outgoing.remove(0, count);
        }
        client->write(piece);
        client->flush();
        if (pauseLimit > 0)
            pauseLimit -= count;
        // When the close limit is reached it resets to -1 and the connection closes at once, with
        // no further piece scheduled.
        if (closeLimit >= 0 && (closeLimit -= count) == 0) {
            closeLimit = -1;
            closeConnection();
            return;
        }
        if (pieceSize > 0) {
            // The next piece goes out on a later turn of the event loop, so the client sees it
            // arrive on its own.
            pumpScheduled = true;
            // Using this as the context means the timer never fires after the logger is gone.
            QTimer::singleShot(1, this, [this] {
                pumpScheduled = false;
                pump();
            });
            return;
        }
    }
}
