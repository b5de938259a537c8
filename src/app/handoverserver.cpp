#include "app/handoverserver.h"

#include "app/handoverlistener.h"

HandOverServer::HandOverServer(QObject* parent)
    : QObject(parent) {
    thread.setObjectName(QStringLiteral("hand-over"));
}

HandOverServer::~HandOverServer() {
    thread.quit();
    thread.wait();
}

bool HandOverServer::listen(HandOverName taken) {
    auto* listener = new HandOverListener;
    listener->moveToThread(&thread);
    // The listener, its server and its connections are deleted in their thread as it ends.
    connect(&thread, &QThread::finished, listener, &QObject::deleteLater);
    connect(listener, &HandOverListener::documentsHandedOver, this,
            &HandOverServer::documentsHandedOver);
    thread.start();
    bool listening = false;
    // The listener closes the socket from now on.
    const int socket = taken.handOnSocket();
    QMetaObject::invokeMethod(
        listener, [&listening, listener, socket] { listening = listener->listen(socket); },
        Qt::BlockingQueuedConnection);
    if (!listening) {
        thread.quit();
        thread.wait();
        return false;
    }
    name.emplace(std::move(taken));
    return true;
}
