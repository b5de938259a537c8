/*
 * Drives HttpClient through WebStorage against a local StorageServer and checks both ends of each
 * exchange. One end is the method, path, form body and Accept headers that each storage call
 * sends. The other is how each kind of reply (whole, late, cut, encoded, oversized or refused)
 * becomes an HttpReply status, body and error code. Each test builds a ServedStorage first, so
 * that the WebService seam points at the local server, then an HttpClient, then makes calls that
 * return only when the exchange is over. The last tests check that a waiting request holds back
 * user input and a second request, and that with no service or token nothing reaches the network.
 */
#include "storageserver.h"
#include "web/httpclient.h"
#include "web/webstorage.h"

#include <QElapsedTimer>
#include <QPushButton>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <qpa/qwindowsysteminterface.h>

using Ending = StorageServer::Ending;

namespace {

// One value per WebStorage call, so that data rows can name the call to make.
enum class Call { List, Header, Download, FileText, Upload, Delete };

// Makes one storage call and returns its reply. The upload text holds the mark bytes, a blank and
// + & =, so that the form encoding of each can be checked.
HttpReply make(WebStorage& storage, Call call, const QString& name) {
    switch (call) {
    case Call::List:
        return storage.list();
    case Call::Header:
        return storage.header(name);
    case Call::Download:
        return storage.download(name);
    case Call::FileText:
        return storage.fileText(name);
    case Call::Upload:
        return storage.upload(name, "\x1F\x8B payload+&=");
    case Call::Delete:
        return storage.remove(name);
    }
    // Reached only for a value outside the enum; returns an empty reply.
    return {};
}

// A mouse click as the window system delivers it: queued, handled by the event loop.
void queueClick(QWidget* widget) {
    // Both positions are the widget's centre: local in the window's coordinates, global in the
    // screen's.
    QWindow* window = widget->window()->windowHandle();
    const QPointF local = widget->mapTo(widget->window(), widget->rect().center());
    const QPointF global = widget->mapToGlobal(widget->rect().center());
    // Asynchronous delivery only queues the press and release; an event loop must dispatch them,
    // which lets the test see whether the client's wait dispatches user input.
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        window, local, global, Qt::LeftButton, Qt::LeftButton, QEvent::MouseButtonPress);
    QWindowSystemInterface::handleMouseEvent<QWindowSystemInterface::AsynchronousDelivery>(
        window, local, global, Qt::NoButton, Qt::LeftButton, QEvent::MouseButtonRelease);
}

} // namespace

// Lets Call be stored in a QTest column.
Q_DECLARE_METATYPE(Call)

class HttpClientTest : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void requestsAsTheStorageReceivesThem_data();
    void requestsAsTheStorageReceivesThem();
    void formValuesArriveByteForByte();
    void replies_data();
    void replies();
    void onlyAStatusOf2xxSucceeds_data();
    void onlyAStatusOf2xxSucceeds();
    void replyShortOfItsLengthIsNeverWhole();
    void refusedConnectionIsAFailure();
    void waitTakesNoUserInputAndNoSecondRequest();
    void nothingIsSentWithoutAnAccount();
};

void HttpClientTest::requestsAsTheStorageReceivesThem_data() {
    QTest::addColumn<Call>("call");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("method");
    QTest::addColumn<QByteArray>("path");
    QTest::addColumn<QByteArray>("body");
    QTest::newRow("list") << Call::List << QString() << QByteArray("POST")
                          << QByteArray("/virude2/list2.php") << QByteArray("b=tok");
    // The name's ending picks the script: the complete .VORNU name goes to getzinfo.php and the
    // .vornupart name to getinfo.php.
    QTest::newRow("header of a complete file")
        << Call::Header << "12_3_a.VORNU" << QByteArray("POST")
        << QByteArray("/virude2/getzinfo.php") << QByteArray("b=tok&c=12_3_a.VORNU");
    QTest::newRow("header of a partial file")
        << Call::Header << "12_3_a.vornupart" << QByteArray("POST")
        << QByteArray("/virude2/getinfo.php") << QByteArray("b=tok&c=12_3_a.vornupart");
    QTest::newRow("download") << Call::Download << "12_3_a.vornu" << QByteArray("GET")
                              << QByteArray("/virude2/tok/12_3_a.vornu") << QByteArray();
    // A download puts the name into the path, percent-encoded, so / becomes %2F and a blank %20,
    // and the whole name stays one path segment below the token.
    QTest::newRow("download of a name with / and blanks")
        << Call::Download << "../12 3/a b.vornu" << QByteArray("GET")
        << QByteArray("/virude2/tok/..%2F12%203%2Fa%20b.vornu") << QByteArray();
    QTest::newRow("file text") << Call::FileText << "12_3_a.vornupart" << QByteArray("POST")
                               << QByteArray("/virude2/getfile.php")
                               << QByteArray("b=tok&c=12_3_a.vornupart");
    // In the form body a blank becomes + while + & = are percent-encoded. The fields come in a, b,
    // c order, with the file text in a, the token in b and the name in c.
    QTest::newRow("upload") << Call::Upload << "12_3_a.vornu" << QByteArray("POST")
                            << QByteArray("/virude2/full.php")
                            << QByteArray("a=%1F%8B+payload%2B%26%3D&b=tok&c=12_3_a.vornu");
    // In a form body / is percent-encoded and a blank becomes +, unlike the %20 of a download
    // path.
    QTest::newRow("delete of a name with / and a blank")
        << Call::Delete << "12/3 a.vornu" << QByteArray("POST") << QByteArray("/virude2/delete.php")
        << QByteArray("b=tok&c=12%2F3+a.vornu");
}

void HttpClientTest::requestsAsTheStorageReceivesThem() {
    QFETCH(Call, call);
    QFETCH(QString, name);
    QFETCH(QByteArray, method);
    QFETCH(QByteArray, path);
    QFETCH(QByteArray, body);
    ServedStorage storage;
    HttpClient client;
    WebStorage web(client);

    // The call returns only after the exchange, so the server's log can be read at once.
    make(web, call, name);
    QCOMPARE(storage.server.requests.size(), 1);
    const StorageServer::Request& received = storage.server.requests.first();
    QCOMPARE(received.method, method);
    QCOMPARE(received.path, path);
    QCOMPARE(received.body, body);
    QByteArray contentType;
    QByteArray accept;
    QByteArray language;
    QByteArray encoding;
    // Header names are matched without case, as HTTP allows any case; a repeated header leaves its
    // last value.
    for (const auto& [header, value] : received.headers) {
        if (header.compare("Content-Type", Qt::CaseInsensitive) == 0)
            contentType = value;
        if (header.compare("Accept", Qt::CaseInsensitive) == 0)
            accept = value;
        if (header.compare("Accept-Language", Qt::CaseInsensitive) == 0)
            language = value;
        if (header.compare("Accept-Encoding", Qt::CaseInsensitive) == 0)
            encoding = value;
    }
    QCOMPARE(accept, "*/*");
    QCOMPARE(language, "en");
    QCOMPARE(encoding, "identity");
    // Only a POST carries a form and so a content type; a GET sends none.
    QCOMPARE(contentType,
             method == "POST" ? QByteArray("application/x-www-form-urlencoded") : QByteArray());
}

void HttpClientTest::formValuesArriveByteForByte() {
    ServedStorage storage;
    HttpClient client;
    QByteArray every;
    // All 256 byte values, including zero, CR, LF, + and %, must survive the form encoding and the
    // server's decoding unchanged.
    for (int byte = 0; byte < 256; ++byte)
        every += char(byte);
    client.post(WebStorage::scriptUrl("full.php"), {{"a", every}, {"b", "t o+k"}}, 5);
    QCOMPARE(storage.server.requests.size(), 1);
    QCOMPARE(storage.server.requests.first().field("a"), every);
    QCOMPARE(storage.server.requests.first().field("b"), "t o+k");
}

void HttpClientTest::replies_data() {
    QTest::addColumn<StorageServer::Reply>("reply");
    QTest::addColumn<int>("secondMs");
    QTest::addColumn<int>("errorCode");
    QTest::addColumn<int>("status");
    QTest::addColumn<QByteArray>("body");
    // The list request waits 5 seconds without progress. A test second is short only where the
    // reply never comes, or comes a minute late; where the server keeps time against the
    // time-out, its pauses end seconds before it, so a busy machine cannot change the verdict.
    const int longMs = int(TestWebService::longSecond.count());
    const int shortMs = int(TestWebService::shortSecond.count());
    QTest::newRow("whole") << StorageServer::Reply{200, "ok 12_3_a.vornu"} << longMs << 0 << 200
                           << QByteArray("ok 12_3_a.vornu");
    QTest::newRow("error page") << StorageServer::Reply{404, "Not found"} << longMs << 0 << 404
                                << QByteArray("Not found");
    QTest::newRow("server failure")
        << StorageServer::Reply{500, "Failed"} << longMs << 0 << 500 << QByteArray("Failed");
    // The first byte comes after 1 s, well within the 10 s window that 5 seconds of 2000 ms give.
    QTest::newRow("slow start within the time-out")
        << StorageServer::Reply{200, "ok", 1000} << 2000 << 0 << 200 << QByteArray("ok");
    // Twelve one-byte pieces 500 ms apart take about 5.5 s in all, more than the 5 s window of
    // 1000 ms seconds, yet no gap reaches it, so the window counts from the last progress.
    QTest::newRow("pieces, each within the time-out, longer in all")
        << StorageServer::Reply{200, "0123456789ab", 0, 12, 500} << 1000 << 0 << 200
        << QByteArray("0123456789ab");
    // With nothing sent, the 500 ms window (5 × 100 ms) runs out before any status line, so the
    // status stays 0.
    QTest::newRow("no reply") << StorageServer::Reply{200, "ok", 0, 1, 0, Ending::Never} << shortMs
                              << HttpClient::timedOutCode << 0 << QByteArray();
    // The first half arrives under status 200, then a 60 s pause outlasts the 500 ms window; the
    // status is kept but the part of the body already read is dropped.
    QTest::newRow("pause past the time-out")
        << StorageServer::Reply{200, "0123456789", 0, 2, 60000} << shortMs
        << HttpClient::timedOutCode << 200 << QByteArray();
    // A close before the announced length is cut short whatever the status, and the body read so
    // far is discarded.
    QTest::newRow("cut short") << StorageServer::Reply{200, "0123456789", 0, 1, 0, Ending::CutShort}
                               << longMs << HttpClient::cutShortCode << 200 << QByteArray();
    QTest::newRow("one byte short")
        << StorageServer::Reply{200, "0123456789", 0, 1, 0, Ending::OneByteShort} << longMs
        << HttpClient::cutShortCode << 200 << QByteArray();
    QTest::newRow("error page one byte short")
        << StorageServer::Reply{404, "Not found", 0, 1, 0, Ending::OneByteShort} << longMs
        << HttpClient::cutShortCode << 404 << QByteArray();
    // A content encoding the client did not ask for is not decoded, and its bytes are not the
    // text: the reply fails.
    const QByteArray encoded = gzipped("ok 12_3_a.vornu");
    QTest::newRow("content encoding")
        << StorageServer::Reply{200, encoded, 0, 1, 0, Ending::Whole, "Content-Encoding: gzip\r\n"}
        << longMs << HttpClient::encodedBodyCode << 200 << QByteArray();
    // Any named encoding other than identity fails, and the name is matched without case, as
    // "Identity" passes.
    QTest::newRow("content encoding of another name")
        << StorageServer::Reply{200, "ok", 0, 1, 0, Ending::Whole, "Content-Encoding: br\r\n"}
        << longMs << HttpClient::encodedBodyCode << 200 << QByteArray();
    QTest::newRow("identity encoding named")
        << StorageServer::Reply{200, "ok", 0, 1, 0, Ending::Whole, "Content-Encoding: Identity\r\n"}
        << longMs << 0 << 200 << QByteArray("ok");
    // A redirection is a complete reply of its own; it leads nowhere else.
    StorageServer::Reply redirection{302, "ok"};
    redirection.headers = "Location: /virude2/elsewhere.php\r\n";
    QTest::newRow("redirection") << redirection << longMs << 0 << 302 << QByteArray("ok");
    // The size alone decides: the body runs on faster than any busy machine lets 50 s pass
    // without progress.
    QTest::newRow("body over 64 MiB")
        << StorageServer::Reply{200, {}, 0, 1, 0, Ending::Endless} << longMs
        << HttpClient::bodyTooLargeCode << 200 << QByteArray();
}

void HttpClientTest::replies() {
    QFETCH(StorageServer::Reply, reply);
    QFETCH(int, secondMs);
    QFETCH(int, errorCode);
    QFETCH(int, status);
    QFETCH(QByteArray, body);
    ServedStorage storage;
    // Set before the request is made, so that its time-out is counted in this row's second.
    storage.service.second = std::chrono::milliseconds(secondMs);
    storage.server.answer("list2.php", reply);
    HttpClient client;

    const HttpReply received = WebStorage(client).list();
    QCOMPARE(received.errorCode, errorCode);
    // The client also keeps the last error code, and it must equal the reply's.
    QCOMPARE(client.errorCode(), errorCode);
    QCOMPARE(received.status, status);
    QCOMPARE(received.body, body);
    // One request only: the client neither retries nor follows the redirection.
    QCOMPARE(storage.server.requests.size(), 1);
}

void HttpClientTest::onlyAStatusOf2xxSucceeds_data() {
    QTest::addColumn<StorageServer::Reply>("reply");
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("succeeds");
    // 200 and 299 succeed, while their neighbours 199 and 300 fail.
    QTest::newRow("200") << StorageServer::Reply{200, "ok"} << 200 << true;
    QTest::newRow("299") << StorageServer::Reply{299, "ok"} << 299 << true;
    QTest::newRow("300") << StorageServer::Reply{300, "ok"} << 300 << false;
    QTest::newRow("199") << StorageServer::Reply{199, "ok"} << 199 << false;
    // The network ends such a request with the interim status and no body.
    StorageServer::Reply earlyHints{200, "ok"};
    earlyHints.interim = "HTTP/1.1 103 Early Hints\r\nLink: </style.css>; rel=preload\r\n\r\n";
    QTest::newRow("103, then 200") << earlyHints << 103 << false;
}

void HttpClientTest::onlyAStatusOf2xxSucceeds() {
    QFETCH(StorageServer::Reply, reply);
    ServedStorage storage;
    storage.server.answer("list2.php", reply);
    HttpClient client;

    const HttpReply received = WebStorage(client).list();
    // QTEST compares with the current row's column of the given name.
    QTEST(received.status, "status");
    QTEST(received.succeeded(), "succeeds");
}

void HttpClientTest::replyShortOfItsLengthIsNeverWhole() {
    // The network takes such a reply as whole only now and then: asked often, it never may.
    ServedStorage storage;
    storage.server.answer("list2.php", {200, "ok 12_3_a.vornu", 0, 1, 0, Ending::OneByteShort});
    HttpClient client;
    // Each of 200 rounds must report cutShortCode with no body; one round read as whole fails the
    // test.
    for (int request = 0; request < 200; ++request) {
        const HttpReply reply = WebStorage(client).list();
        QCOMPARE(reply.errorCode, HttpClient::cutShortCode);
        QVERIFY(reply.body.isEmpty());
    }
}

void HttpClientTest::refusedConnectionIsAFailure() {
    ServedStorage storage;
    QTcpServer closed;
    // Port 0 asks the system for a free port; closing the listener at once leaves an address where
    // nothing listens, so the connection is refused.
    QVERIFY(closed.listen(QHostAddress::LocalHost, 0));
    storage.service.base = QStringLiteral("http://127.0.0.1:%1/virude2/").arg(closed.serverPort());
    closed.close();
    HttpClient client;

    const HttpReply reply = WebStorage(client).list();
    // Any positive error code is accepted; the test does not fix which one a refusal gives.
    QVERIFY(reply.errorCode > 0);
    QVERIFY(reply.body.isEmpty());
}

void HttpClientTest::waitTakesNoUserInputAndNoSecondRequest() {
    ServedStorage storage;
    // This path is never answered, so the request's window is 5 short seconds, 500 ms.
    storage.server.answer("list2.php", {200, "ok", 0, 1, 0, Ending::Never});
    HttpClient client;
    QPushButton button("Delete");
    button.show();
    // Waits up to 30 s for the button's window to be shown, so that the queued click has a window
    // to reach.
    QVERIFY(QTest::qWaitForWindowExposed(&button, 30000));
    int clicks = 0;
    connect(&button, &QPushButton::clicked, [&] { ++clicks; });

    // While the request waits: the user clicks, and a timer asks for a second request.
    int clicksDuringWait = -1;
    HttpReply second;
    // At 100 ms, inside the first request's wait, a click is queued and the same client is asked
    // for a second list; it must refuse with busyCode rather than open a second connection.
    QTimer::singleShot(100, [&] {
        queueClick(&button);
        second = WebStorage(client).list();
    });
    // At 300 ms, still inside the 500 ms wait, the count is read: timers fire during the wait,
    // while queued user input must not be handled.
    QTimer::singleShot(300, [&] { clicksDuringWait = clicks; });
    QElapsedTimer elapsed;
    elapsed.start();
    const HttpReply first = WebStorage(client).list();

    QCOMPARE(first.errorCode, HttpClient::timedOutCode);
    QVERIFY(elapsed.elapsed() >= 500);
    QCOMPARE(clicksDuringWait, 0); // timers ran, the click did not
    QCOMPARE(second.errorCode, HttpClient::busyCode);
    // Only the first request ever connected.
    QCOMPARE(storage.server.connections(), 1);
    // The click was real: it acts once the wait is over.
    QTRY_COMPARE_WITH_TIMEOUT(clicks, 1, 30000);
}

void HttpClientTest::nothingIsSentWithoutAnAccount() {
    // A server that no seam points at, so that any connection the client opened would still show
    // in its count.
    StorageServer server;
    HttpClient client;
    WebStorage web(client);
    {
        // The program's own setting: no storage and no account.
        QCOMPARE(web.list().errorCode, HttpClient::noServiceCode);
        QCOMPARE(web.download("12_3_a.vornu").errorCode, HttpClient::noServiceCode);
    }
    {
        TestWebService service(server);
        service.base = server.baseUrl();
        // The right base but an empty token, so that the missing account alone must stop each
        // request.
        service.token.clear();
        seams::Override<WebService> noAccount(service);
        QCOMPARE(web.list().errorCode, HttpClient::noServiceCode);
        QCOMPARE(web.upload("12_3_a.vornu", "x").errorCode, HttpClient::noServiceCode);
    }
    // Gives a stray connection time to arrive before the count is read.
    QTest::qWait(50);
    QCOMPARE(server.connections(), 0);
}

QTEST_MAIN(HttpClientTest)
#include "tst_httpclient.moc"
