/*
 * Runs one child process at a time and reports its merged output and exit code through the
 * callbacks passed to Starten, each call going through durch_. Lesen forwards what has arrived,
 * and the finished handler drains the rest before it reports the end. Abbrechen drops the
 * callbacks first, so an aborted program reports nothing more.
 */
#include "app/qt_prozess.h"

#include <QFile>
#include <QStandardPaths>
#include <QStringList>

namespace q3d::app {

QtProzesse::QtProzesse(std::function<void(std::function<void()>)> durch) : durch_(std::move(durch)) {
    if (!durch_) durch_ = [](std::function<void()> f) { f(); };
}

QtProzesse::~QtProzesse() { Abbrechen(); }

std::optional<std::string> QtProzesse::Finden(const std::string& name) {
    const QString pfad = QStandardPaths::findExecutable(QString::fromStdString(name));
    if (pfad.isEmpty()) return std::nullopt;
    return QFile::encodeName(pfad).toStdString();
}

bool QtProzesse::Starten(const std::string& programm, const std::vector<std::string>& argumente,
                         const std::string& ordner, Prozessrueckrufe rueckrufe) {
    if (Laeuft()) return false;
    prozess_ = std::make_unique<QProcess>();
    QStringList liste;
    for (const std::string& a : argumente) liste << QFile::decodeName(a.c_str());
    prozess_->setProgram(QFile::decodeName(programm.c_str()));
    prozess_->setArguments(liste);
    prozess_->setWorkingDirectory(QFile::decodeName(ordner.c_str()));
    prozess_->setProcessChannelMode(QProcess::MergedChannels);
    // A program that reads its input meets end of file at once instead of waiting for it.
    prozess_->setStandardInputFile(QProcess::nullDevice());
    rueckrufe_ = std::move(rueckrufe);
    QObject::connect(prozess_.get(), &QProcess::readyReadStandardOutput, [this] { Lesen(); });
    QObject::connect(prozess_.get(), &QProcess::finished, [this](int code, QProcess::ExitStatus art) {
        // Output may still be buffered when the process ends; reading it here keeps Ausgabe ahead
        // of Ende.
        Lesen();
        // A normal exit with code 3 gives 3; a crash or kill gives -1.
        const int ergebnis = art == QProcess::NormalExit ? code : -1;
        // The process object goes after Qt has finished delivering this signal.
        prozess_.release()->deleteLater();
        // Moved out and cleared before the call, so Ende may itself call Starten without its new
        // callbacks being wiped.
        auto ende = std::move(rueckrufe_.Ende);
        rueckrufe_ = {};
        if (ende) durch_([ende, ergebnis] { ende(ergebnis); });
    });
    prozess_->start();
    // A failed start does not emit finished, so Ende stays silent and false is the only report.
    if (!prozess_->waitForStarted(-1)) {
        prozess_.reset();
        rueckrufe_ = {};
        return false;
    }
    return true;
}

void QtProzesse::Lesen() {
    if (!prozess_) return;
    const QByteArray daten = prozess_->readAllStandardOutput();
    if (daten.isEmpty() || !rueckrufe_.Ausgabe) return;
    // Copied, because durch_ may run the call after rueckrufe_ has changed.
    auto ausgabe = rueckrufe_.Ausgabe;
    durch_([ausgabe, text = daten.toStdString()] { ausgabe(text); });
}

void QtProzesse::Abbrechen() {
    if (!prozess_) return;
    rueckrufe_ = {};
    // Without this, waitForFinished would run the finished handler, which releases prozess_ while
    // it is in use here.
    prozess_->disconnect();
    prozess_->kill();
    prozess_->waitForFinished(-1);
    prozess_.reset();
}

// The finished handler can empty prozess_ during the wait, so the pointer is tested on each round.
void QtProzesse::Warten() {
    while (prozess_ && prozess_->state() != QProcess::NotRunning) prozess_->waitForFinished(200);
}

bool QtProzesse::Laeuft() const { return prozess_ && prozess_->state() != QProcess::NotRunning; }

qint64 QtProzesse::Kennung() const { return Laeuft() ? prozess_->processId() : 0; }

}  // namespace q3d::app
