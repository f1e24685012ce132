#include "app/wiederherstellung_qt.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <cstdlib>
#include <string>

#include "app/hauptfenster_qt.h"
#include "files/wiederherstellung.h"

namespace q3d::app {

namespace {

QString Q(const std::string& s) { return QFile::decodeName(s.c_str()); }

QString SperrPfad(const QString& ordner, const QString& kennung) {
    return QDir(ordner).filePath(kennung + QStringLiteral(".lock"));
}

// A program holds the lock of its Kennung while it runs; the lock of one
// that ended, however it ended, can be taken (and is then cleared away).
bool Laeuft(const QString& ordner, const QString& kennung) {
    QLockFile sperre(SperrPfad(ordner, kennung));
    sperre.setStaleLockTime(0);
    if (!sperre.tryLock(0)) return true;
    sperre.unlock();
    return false;
}

std::int64_t Verzoegerung() {
    const QByteArray wert = qgetenv("Q3D_WIEDERHERSTELLUNG_MS");
    bool ok = false;
    const qint64 ms = wert.toLongLong(&ok);
    return ok && ms > 0 ? ms : StandardVerzoegerungMs;
}

}  // namespace

Wiederherstellung::Wiederherstellung(Hauptfenster& fenster) : fenster_(fenster) {
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] { Faellig(); });
    uhr_.start();
}

Wiederherstellung::~Wiederherstellung() = default;

bool Wiederherstellung::Starten() {
    const std::string ordner = WiederherstellungsOrdner(std::getenv("XDG_STATE_HOME"), std::getenv("HOME"));
    if (ordner.empty()) return false;
    const QString qordner = Q(ordner);
    if (!QDir().mkpath(qordner)) return false;
    QFile::setPermissions(qordner, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    // The copies are found before this program takes its own lock: a copy
    // left under this program's number by an earlier one is offered too.
    const std::vector<Wiederherstellungskopie> kopien =
        Wiederherstellungskopien(ordner, [&](const std::string& k) { return Laeuft(qordner, Q(k)); });
    // Locks of programs that ended with nothing to recover.
    for (const QString& datei : QDir(qordner).entryList({QStringLiteral("*.lock")}, QDir::Files))
        Laeuft(qordner, datei.chopped(5));

    const QString kennung = QString::number(QCoreApplication::applicationPid());
    sperre_ = std::make_unique<QLockFile>(SperrPfad(qordner, kennung));
    sperre_->setStaleLockTime(0);
    // Without its lock the copy would look orphaned to every other program.
    if (!sperre_->tryLock(0)) {
        sperre_.reset();
        return false;
    }
    bool wieder = false;
    fenster_.Aufrufen([&](Programm& P) {
        WiederherstellungEinschalten(P, ordner, kennung.toStdString());
        P.Wiederherstellung.VerzoegerungMs = Verzoegerung();
        wieder = WiederherstellungAnbieten(P, kopien, QDateTime::currentSecsSinceEpoch());
    });
    return wieder;
}

void Wiederherstellung::NachEreignis() {
    if (fenster_.ImAufruf()) return;
    const std::optional<std::int64_t> rest = WiederherstellungNachEreignis(fenster_.Kern(), uhr_.elapsed());
    if (rest)
        timer_.start(static_cast<int>(std::min<std::int64_t>(*rest, 24 * 3600 * 1000)));
    else
        timer_.stop();
}

void Wiederherstellung::Faellig() {
    // Never in the middle of a handler (a message box waiting for its
    // answer): the end of that call arms the timer again, already due.
    if (fenster_.ImAufruf()) return;
    fenster_.Aufrufen([this](Programm& P) {
        WiederherstellungFaellig(P, uhr_.elapsed(), QDateTime::currentSecsSinceEpoch());
    });
}

}  // namespace q3d::app
