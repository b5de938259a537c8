#pragma once

#include "launch.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

// The agents (programagent/) in the programs that launches started with environment() become:
// the test asks each what its program shows and has it act there as a user would. A program is
// known by its process id from the moment its agent reports, which it does as soon as the
// program has built its application.
class ProgramAgents {
public:
    ProgramAgents() {
        QVERIFY(server.listen(QDir(folder.path()).filePath(QStringLiteral("agents"))));
        QObject::connect(&server, &QLocalServer::newConnection, [this] {
            while (QLocalSocket* socket = server.nextPendingConnection())
                unknown.emplace_back(socket);
        });
    }

    // The variables with which a launch that becomes the program loads an agent reporting here.
    QProcessEnvironment environment() const {
        QProcessEnvironment variables;
        variables.insert(QStringLiteral("QT_PLUGIN_PATH"), QStringLiteral(VORNU_TEST_AGENT_PLUGINS));
        variables.insert(QStringLiteral("QT_QPA_GENERIC_PLUGINS"), QStringLiteral("vornutestagent"));
        variables.insert(QStringLiteral("VORNU_TEST_AGENT"), server.fullServerName());
        return variables;
    }

    // The process ids of the programs whose agents have reported so far.
    QList<qint64> programs() {
        identify();
        return agents.keys();
    }

    // Waits until the program of process `program` reports; false when it never does.
    bool waitForProgram(qint64 program) {
        return QTest::qWaitFor([&] { return programs().contains(program); }, patience);
    }

    // Asks the agent in `program` to act (see ProgramAgent::act) and gives the state after it:
    // "windows", each with its "window", "file", "user" and "modified", and "messages".
    QJsonObject request(qint64 program, const QJsonObject& request) {
        const auto found = agents.find(program);
        if (found == agents.end())
            return {};
        QLocalSocket& socket = **found;
        socket.write(QJsonDocument(request).toJson(QJsonDocument::Compact) + '\n');
        if (!QTest::qWaitFor([&] { return socket.canReadLine(); }, patience))
            return {};
        return QJsonDocument::fromJson(socket.readLine()).object();
    }

    QJsonObject state(qint64 program) {
        return request(program, {{QStringLiteral("do"), QStringLiteral("state")}});
    }

    // Waits until the state of `program` is as `expected` says; the last state seen.
    QJsonObject stateWhen(qint64 program, const std::function<bool(const QJsonObject&)>& expected) {
        QJsonObject seen;
        if (!QTest::qWaitFor([&] { return expected(seen = state(program)); }, patience))
            qWarning("The program's state stayed %s", QJsonDocument(seen).toJson().constData());
        return seen;
    }

private:
    // Reads the process id with which each new connection begins.
    void identify() {
        for (auto socket = unknown.begin(); socket != unknown.end();) {
            if (!(*socket)->canReadLine()) {
                ++socket;
                continue;
            }
            const qint64 program =
                QJsonDocument::fromJson((*socket)->readLine()).object().value("process").toInteger();
            agents.insert(program, std::shared_ptr<QLocalSocket>(socket->release()));
            socket = unknown.erase(socket);
        }
    }

    QTemporaryDir folder;
    QLocalServer server;
    std::vector<std::unique_ptr<QLocalSocket>> unknown;
    QHash<qint64, std::shared_ptr<QLocalSocket>> agents;
};

// The windows in a program's state.
inline QJsonArray windowsIn(const QJsonObject& state) {
    return state.value(QStringLiteral("windows")).toArray();
}

// The message boxes' texts in a program's state.
inline QStringList messagesIn(const QJsonObject& state) {
    QStringList texts;
    for (const QJsonValue& text : state.value(QStringLiteral("messages")).toArray())
        texts << text.toString();
    return texts;
}

// The files of a program's sounding windows, sorted.
inline QStringList filesIn(const QJsonObject& state) {
    QStringList files;
    for (const QJsonValue& window : windowsIn(state))
        files << window[QStringLiteral("file")].toString();
    files.sort();
    return files;
}

// Waits until `program` shows `count` sounding windows; its state then.
inline QJsonObject withWindows(ProgramAgents& agents, qint64 program, qsizetype count) {
    return agents.stateWhen(
        program, [count](const QJsonObject& state) { return windowsIn(state).size() == count; });
}
