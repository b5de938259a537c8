#include "programagent.h"

#include "../../sounding/soundingwindows.h"
#include "widgets/cmetrobutton.h"

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

namespace {

// A window's number in the test's requests: stable while the window lives.
qint64 windowId(const SoundingWindow* window) {
    return qint64(reinterpret_cast<quintptr>(window));
}

QList<QMessageBox*> shownMessageBoxes() {
    QList<QMessageBox*> boxes;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        auto* box = qobject_cast<QMessageBox*>(widget);
        if (box && box->isVisible())
            boxes << box;
    }
    return boxes;
}

SoundingWindow* windowOf(const QJsonObject& request) {
    for (SoundingWindow* window : openSoundingWindows()) {
        if (windowId(window) == request.value(QStringLiteral("window")).toInteger())
            return window;
    }
    return nullptr;
}

// What the test sees: each sounding window's file, user field and whether it holds unsaved
// edits, and the text of each message box shown.
QJsonObject state() {
    QJsonArray windows;
    for (const SoundingWindow* window : openSoundingWindows()) {
        windows.append(QJsonObject{
            {QStringLiteral("window"), windowId(window)},
            {QStringLiteral("file"), window->oKairaus() ? window->oKairaus()->localFile : QString()},
            {QStringLiteral("user"), window->headerField(HeaderLine::User)->text()},
            {QStringLiteral("modified"), window->isWindowModified()}});
    }
    QJsonArray messages;
    for (const QMessageBox* box : shownMessageBoxes())
        messages.append(box->text());
    return {{QStringLiteral("windows"), windows}, {QStringLiteral("messages"), messages}};
}

} // namespace

ProgramAgent::ProgramAgent(const QString& testAddress) {
    connect(&socket, &QLocalSocket::readyRead, this, &ProgramAgent::readRequests);
    connect(&socket, &QLocalSocket::connected, this, [this] {
        send({{QStringLiteral("process"), QCoreApplication::applicationPid()}});
    });
    socket.connectToServer(testAddress);
}

void ProgramAgent::readRequests() {
    received += socket.readAll();
    qsizetype end = 0;
    while ((end = received.indexOf('\n')) >= 0) {
        const QByteArray line = received.first(end);
        received.remove(0, end + 1);
        act(QJsonDocument::fromJson(line).object());
    }
}

// Requests: "state" (nothing else), "type" (`text` into the user field of `window`), "save"
// (`window`) and "dismiss" (every message box shown, as its OK button does).
void ProgramAgent::act(const QJsonObject& request) {
    const QString action = request.value(QStringLiteral("do")).toString();
    SoundingWindow* window = windowOf(request);
    if (action == QStringLiteral("type") && window) {
        QTest::keyClicks(window->headerField(HeaderLine::User),
                         request.value(QStringLiteral("text")).toString());
    } else if (action == QStringLiteral("save") && window) {
        Q_EMIT window->saveButton()->Action();
    } else if (action == QStringLiteral("dismiss")) {
        for (QMessageBox* box : shownMessageBoxes())
            box->done(QMessageBox::Ok);
    }
    send(state());
}

void ProgramAgent::send(const QJsonObject& object) {
    socket.write(QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n');
    socket.flush();
}
