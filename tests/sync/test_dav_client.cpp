// SPDX-License-Identifier: MIT
// The CalDAV/CardDAV client against a Radicale server of the test's own.
#include "support/RadicaleServer.h"
#include "sync/DavClient.h"
#include "sync/DavXml.h"

#include <QDir>
#include <QSslKey>
#include <QSslServer>
#include <QTcpServer>
#include <QTest>

using namespace syncing;

namespace {

// A self-signed certificate no system trusts, made for this test only.
const QByteArray UntrustedCertificate = R"(-----BEGIN CERTIFICATE-----
MIIBhzCCAS2gAwIBAgIUQVi/1N78Hx58G+JPuMMbQGDdxNAwCgYIKoZIzj0EAwIw
GDEWMBQGA1UEAwwNb3JyaXNkYXktdGVzdDAgFw0yNjEyMDkyMjQyNTdaGA8yMTI2
MTExNTIyNDI1N1owGDEWMBQGA1UEAwwNb3JyaXNkYXktdGVzdDBZMBMGByqGSM49
AgEGCCqGSM49AwEHA0IABApvHwvBVzfRq9IDNimMDIURmaM64kCLbEe0WeAmat0d
5NpN+F/WBz1I1YV54sFTBiZBvmjhSaqfKnqthOcy51CjUzBRMB0GA1UdDgQWBBQr
fLUfxe7htrJzGwQ9jsP51IUJ1DAfBgNVHSMEGDAWgBQrfLUfxe7htrJzGwQ9jsP5
1IUJ1DAPBgNVHRMBAf8EBTADAQH/MAoGCCqGSM49BAMCA0gAMEUCIQDb0yXolzUy
n83VCvFczhPVOhhkb3NgnB/GhjbMhs+3pQIgcMn+fv5JuNsjqCfqdBBlOq3g++1o
ngAgERQFFWY4iBE=
-----END CERTIFICATE-----
)";
const QByteArray UntrustedKey = R"(-----BEGIN PRIVATE KEY-----
MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgCMEpNW7/645+FjRd
0SsOaWAwEV91zCGBUEnCIp8oy+2hRANCAAQKbx8LwVc30avSAzYpjAyFEZmjOuJA
i2xHtFngJmrdHeTaTfhf1gc9SNWFeeLBUwYmQb5o4Umqnyp6rYTnMudQ
-----END PRIVATE KEY-----
)";

QByteArray item(bool card, const QString &uid, const QString &title)
{
    const QString text = card
        ? QStringLiteral("BEGIN:VCARD\r\nVERSION:4.0\r\nUID:%1\r\nFN:%2\r\nEND:VCARD\r\n")
        : QStringLiteral("BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//test//EN\r\nBEGIN:VTODO\r\nUID:%1\r\n"
                         "DTSTAMP:20260101T000000Z\r\nSUMMARY:%2\r\nEND:VTODO\r\nEND:VCALENDAR\r\n");
    return text.arg(uid, title).toUtf8();
}

QByteArray typeOf(bool card)
{
    return card ? "text/vcard; charset=utf-8" : "text/calendar; charset=utf-8";
}

QStringList sortedHrefs(const QList<DavEntry> &entries)
{
    QStringList hrefs;
    for (const DavEntry &entry : entries)
        hrefs << entry.href;
    hrefs.sort();
    return hrefs;
}

} // namespace

class TestDavClient : public QObject
{
    Q_OBJECT

    RadicaleServer m_server;
    QUrl m_writes;

    DavAccount account(const QString &path = {}) const
    {
        return { m_server.url().resolved(QUrl(path)), m_server.user(), m_server.password() };
    }

    /// A fresh collection of the user's, made through the client.
    QUrl collection(DavClient &client, const QString &name, bool addressBook)
    {
        const QUrl url = client.urlOf(QStringLiteral("/anna/%1/").arg(name));
        const DavAnswer made = client.makeCollection(url, addressBook, name);
        return made.succeeded() ? url : QUrl();
    }

private slots:
    void initTestCase()
    {
        if (!RadicaleServer::available())
            QSKIP("Radicale is not installed");
        QVERIFY(m_server.start());
    }

    // Servers other than the one at hand write the same answers with other prefixes and forms.
    void multistatusShapes_data()
    {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("read"); // href|status|etag|types|data|sync-token; empty: unreadable
        QTest::newRow("default namespace, encoded href, CDATA")
            << QByteArray(R"(<multistatus xmlns="DAV:"><response><href>/cal/a%20b.ics</href><propstat><prop>)"
                          R"(<getetag>"1"</getetag><C:calendar-data xmlns:C="urn:ietf:params:xml:ns:caldav">)"
                          "<![CDATA[\nBEGIN:VCALENDAR\nEND:VCALENDAR\n]]></C:calendar-data></prop>"
                          "<status>HTTP/1.1 200 OK</status></propstat></response></multistatus>")
            << "/cal/a b.ics|200|\"1\"||BEGIN:VCALENDAR\r\nEND:VCALENDAR\r\n|";
        QTest::newRow("properties not found beside found ones")
            << QByteArray(R"(<d:multistatus xmlns:d="DAV:" xmlns:x="urn:other"><d:response><d:href>/cal/</d:href>)"
                          R"(<d:propstat><d:prop><d:resourcetype><d:collection/><c:calendar xmlns:c="urn:ietf:params:xml:ns:caldav"/>)"
                          "</d:resourcetype><x:getetag>foreign</x:getetag></d:prop><d:status>HTTP/1.1 200 OK</d:status></d:propstat>"
                          "<d:propstat><d:prop><d:getetag/></d:prop><d:status>HTTP/1.1 404 Not Found</d:status></d:propstat>"
                          "</d:response></d:multistatus>")
            << "/cal/|200||collection,calendar||";
        QTest::newRow("removed member")
            << QByteArray(R"(<D:multistatus xmlns:D="DAV:"><D:response><D:href>http://h/cal/x%C3%A9.ics</D:href>)"
                          "<D:status>HTTP/1.1 404 Not Found</D:status></D:response><D:sync-token>t2</D:sync-token></D:multistatus>")
            << u"http://h/cal/x\u00e9.ics|404||||t2"_qs;
        QTest::newRow("an error") << QByteArray(R"(<error xmlns="DAV:"><valid-sync-token/></error>)") << QString();
    }

    void multistatusShapes()
    {
        QFETCH(QByteArray, body);
        QFETCH(QString, read);
        QList<DavEntry> entries;
        QString token, error;
        QCOMPARE(readMultistatus(body, &entries, &token, &error), !read.isEmpty());
        if (read.isEmpty())
            return;
        QCOMPARE(entries.size(), 1);
        const DavEntry &entry = entries.first();
        QCOMPARE(QStringList({ entry.href, QString::number(entry.status), entry.etag, entry.types.join(u','),
                     entry.data, token }).join(u'|'), read);
    }

    void discovery_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("server base") << QString();
        QTest::newRow("principal") << QStringLiteral("anna/");
        QTest::newRow("calendar") << QStringLiteral("anna/orrisday-calendar/");
        QTest::newRow("address book") << QStringLiteral("anna/orrisday-contacts");
        QTest::newRow("well-known, redirected") << QStringLiteral(".well-known/caldav");
    }

    void discovery()
    {
        QFETCH(QString, path);
        DavClient fromBase(account());
        Collections first;
        QCOMPARE(discoverCollections(fromBase, &first).failure, QString());
        DavClient client(account(path));
        Collections found;
        QCOMPARE(discoverCollections(client, &found).failure, QString());

        QCOMPARE(found.calendar, m_server.url().resolved(QUrl("anna/orrisday-calendar/")));
        QCOMPARE(found.addressBook, m_server.url().resolved(QUrl("anna/orrisday-contacts/")));
        // Made once, and then found again.
        QCOMPARE(QDir(m_server.userFolder()).entryList({ "orrisday-*" }, QDir::Dirs),
            QStringList({ "orrisday-calendar", "orrisday-contacts" }));
        QList<DavEntry> calendar;
        QVERIFY(client.propfind(found.calendar, 0, "<c:supported-calendar-component-set/>", &calendar).succeeded());
        QCOMPARE(calendar.value(0).components, QStringList({ "VEVENT", "VTODO" }));
    }

    void refusals_data()
    {
        QTest::addColumn<QString>("server");
        QTest::addColumn<QString>("password");
        QTest::addColumn<QString>("failure");
        QTest::newRow("wrong password") << m_server.url().toString() << "wrong"
                                        << "The server refused the user name or password.";
        QTest::newRow("nothing listening") << QStringLiteral("http://127.0.0.1:%1/").arg(RadicaleServer::freePort())
                                           << "secret" << "The server could not be reached: Connection refused.";
        QTest::newRow("no answer") << "silent" << "secret" << "The server did not answer within 1 second.";
        QTest::newRow("untrusted certificate") << "tls" << "secret" << "The server's certificate is not trusted: ";
    }

    void refusals()
    {
        QFETCH(QString, server);
        QFETCH(QString, password);
        QFETCH(QString, failure);
        QTcpServer silent; // takes connections and never answers
        QVERIFY(silent.listen(QHostAddress::LocalHost));
        QSslServer secure;
        secure.setSslConfiguration([] {
            QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
            tls.setLocalCertificate(QSslCertificate(UntrustedCertificate));
            tls.setPrivateKey(QSslKey(UntrustedKey, QSsl::Ec));
            return tls;
        }());
        QVERIFY(secure.listen(QHostAddress::LocalHost));
        const bool quiet = server == "silent";
        if (quiet)
            server = QStringLiteral("http://127.0.0.1:%1/").arg(silent.serverPort());
        if (server == "tls")
            server = QStringLiteral("https://127.0.0.1:%1/").arg(secure.serverPort());
        DavClient client({ QUrl(server), m_server.user(), password }, std::chrono::milliseconds(quiet ? 300 : 10000));
        Collections found;
        const DavAnswer answer = discoverCollections(client, &found);
        QVERIFY2(answer.failure.startsWith(failure), qPrintable(answer.failure));
        QVERIFY(found.calendar.isEmpty());
    }

    void conditionalWrites_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<bool>("remove");
        QTest::addColumn<QString>("match"); // "", "stale" or "current" etag
        QTest::addColumn<int>("refusal");   // 0 when the write succeeds
        QTest::newRow("create") << false << false << "" << 0;
        QTest::newRow("create again") << true << false << "" << 412;
        QTest::newRow("replace a stale version") << true << false << "stale" << 412;
        QTest::newRow("replace the current version") << true << false << "current" << 0;
        QTest::newRow("delete a stale version") << true << true << "stale" << 412;
        QTest::newRow("delete the current version") << true << true << "current" << 0;
    }

    void conditionalWrites()
    {
        QFETCH(bool, exists);
        QFETCH(bool, remove);
        QFETCH(QString, match);
        QFETCH(int, refusal);
        DavClient client(account());
        if (m_writes.isEmpty())
            m_writes = collection(client, "writes", false);
        const QUrl calendar = m_writes;
        QVERIFY(calendar.isValid());
        const QString uid = QString::fromLatin1(QTest::currentDataTag()).replace(' ', '-');
        const QUrl url = calendar.resolved(QUrl(uid + ".ics"));
        QByteArray stale, current;
        if (exists) {
            stale = client.put(url, item(false, uid, "first"), typeOf(false), {}).etag;
            current = client.put(url, item(false, uid, "second"), typeOf(false), stale).etag;
            QVERIFY(!stale.isEmpty() && !current.isEmpty() && stale != current);
        }
        const QByteArray etag = match == "stale" ? stale : match == "current" ? current : QByteArray();
        const DavAnswer answer = remove ? client.remove(url, etag) : client.put(url, item(false, uid, "third"), typeOf(false), etag);

        QCOMPARE(answer.status == 412, refusal == 412);
        QCOMPARE(answer.succeeded(), refusal == 0);
        const DavAnswer after = client.get(url);
        if (refusal) {
            QVERIFY(after.body.contains("SUMMARY:second"));
        } else if (remove) {
            QCOMPARE(after.status, 404);
        } else {
            QVERIFY(after.body.contains("SUMMARY:third"));
            QCOMPARE(after.etag, answer.etag);
        }
    }

    void changesAndMultiget_data()
    {
        QTest::addColumn<bool>("card");
        QTest::newRow("calendar") << false;
        QTest::newRow("address book") << true;
    }

    void changesAndMultiget()
    {
        QFETCH(bool, card);
        DavClient client(account());
        const QString name = card ? "changing-contacts" : "changing-calendar";
        const QUrl home = collection(client, name, card);
        QVERIFY(home.isValid());
        const QString path = home.path();
        const auto put = [&](const QString &file, const QString &title, const QByteArray &etag) {
            return client.put(home.resolved(QUrl(file)), item(card, file, title), typeOf(card), etag).etag;
        };
        const QByteArray a = put("a", "one", {});
        put("b", "one", {});

        CollectionChanges all;
        QCOMPARE(client.changesSince(home, {}, &all).failure, QString());
        QCOMPARE(sortedHrefs(all.changed), QStringList({ path + "a", path + "b" }));
        QVERIFY(all.removed.isEmpty() && !all.token.isEmpty());
        QList<DavEntry> members;
        QVERIFY(client.members(home, &members).succeeded());
        QCOMPARE(sortedHrefs(members), sortedHrefs(all.changed));

        put("a", "two", a);
        QVERIFY(client.remove(home.resolved(QUrl("b")), {}).succeeded());
        const QByteArray spaced = put("c%20d", "three", {});
        CollectionChanges later;
        QCOMPARE(client.changesSince(home, all.token, &later).failure, QString());
        QCOMPARE(sortedHrefs(later.changed), QStringList({ path + "a", path + "c d" }));
        QCOMPARE(later.removed, QStringList({ path + "b" }));
        QVERIFY(!later.token.isEmpty() && later.token != all.token);

        QList<DavEntry> fetched;
        QVERIFY(client.multiget(home, card, { path + "c d", path + "a" }, &fetched).succeeded());
        QCOMPARE(sortedHrefs(fetched), QStringList({ path + "a", path + "c d" }));
        const DavEntry spacedEntry = fetched.at(fetched.at(0).href.endsWith("a") ? 1 : 0);
        const DavAnswer got = client.get(client.urlOf(path + "c d"));
        QVERIFY(got.body.contains("three"));
        QCOMPARE(spacedEntry.data, got.body);
        QCOMPARE(spacedEntry.etag, spaced);
        QCOMPARE(got.etag, spaced);

        CollectionChanges refused;
        QVERIFY(!client.changesSince(home, "http://radicale.org/ns/sync/unknown", &refused).succeeded());
        QVERIFY(refused.tokenRefused);
    }
};

QTEST_GUILESS_MAIN(TestDavClient)
#include "test_dav_client.moc"
