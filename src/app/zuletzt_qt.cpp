/*
 * Keeps the list of recent buildings and the dialog folder in the user's settings between runs.
 * The constructor loads the stored names into P_.Dateien.Zuletzt, the working list from then on.
 * Abgleichen compares that list with gemerkt_, the state last loaded or stored, and writes only
 * when they differ. Fuellen rebuilds the menu from the working list, and a chosen entry goes to
 * oeffnen_.
 */
#include "app/zuletzt_qt.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QSettings>

#include "programm/programm.h"

namespace q3d::app {

namespace {

constexpr const char* ListenSchluessel = "Zuletzt/Bauwerke";
constexpr const char* OrdnerSchluessel = "Zuletzt/Ordner";

// QSettings cannot be copied; the returned temporary is built directly in the caller.
QSettings Einstellungen() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("quirlo3d"),
                     QStringLiteral("quirlo3d"));
}

// The core holds names as encoded bytes, Qt as QString; encodeName in the constructor is the way
// back.
QStringList AlsListe(const std::vector<std::string>& namen) {
    QStringList l;
    for (const std::string& n : namen) l << QFile::decodeName(QByteArray::fromStdString(n));
    return l;
}

}  // namespace

QString EinstellungenDatei() { return Einstellungen().fileName(); }

QString DialogOrdner() {
    const QString ordner = Einstellungen().value(OrdnerSchluessel).toString();
    return !ordner.isEmpty() && QFileInfo(ordner).isDir() ? ordner : QDir::currentPath();
}

void DialogOrdnerMerken(const QString& ordner) {
    QSettings s = Einstellungen();
    s.setValue(OrdnerSchluessel, ordner);
    s.sync();
}

ZuletztListe::ZuletztListe(Programm& P, std::function<void(const std::string&)> oeffnen)
    : P_(P), oeffnen_(std::move(oeffnen)) {
    gemerkt_ = Einstellungen().value(ListenSchluessel).toStringList();
    P_.Dateien.Zuletzt.clear();
    for (const QString& n : gemerkt_)
        if (!n.isEmpty() && P_.Dateien.Zuletzt.size() < static_cast<size_t>(ZuletztAnzahl))
            P_.Dateien.Zuletzt.push_back(QFile::encodeName(n).toStdString());
    // Taken from the filtered list, not the stored one: otherwise a skipped blank or surplus name
    // would look like a change at the first Abgleichen.
    gemerkt_ = AlsListe(P_.Dateien.Zuletzt);
}

void ZuletztListe::Einhaengen(QMenu* menue) {
    menue_ = menue;
    QObject::connect(menue, &QMenu::aboutToShow, menue, [this] { Fuellen(); });
    // Filled now as well, since a submenu left disabled could not open and so would not emit
    // aboutToShow.
    Fuellen();
}

void ZuletztListe::Fuellen() {
    if (!menue_) return;
    menue_->clear();
    const QStringList liste = AlsListe(P_.Dateien.Zuletzt);
    for (int i = 0; i < liste.size(); ++i) {
        const QFileInfo datei(liste[i]);
        // "&1 Gartenhaus.q3d", the folder as its tooltip.
        QAction* a = menue_->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(datei.fileName()));
        a->setObjectName(QStringLiteral("Zuletzt%1").arg(i + 1));
        a->setToolTip(liste[i]);
        a->setData(liste[i]);
        a->setEnabled(datei.isFile());
        // Captured by value: the list may be reordered while the item's handler runs, so an index
        // or reference could go astray.
        const std::string pfad = P_.Dateien.Zuletzt[static_cast<size_t>(i)];
        QObject::connect(a, &QAction::triggered, menue_, [this, pfad] { oeffnen_(pfad); });
    }
    menue_->setEnabled(!liste.isEmpty());
}

void ZuletztListe::Abgleichen() {
    const QStringList liste = AlsListe(P_.Dateien.Zuletzt);
    if (liste == gemerkt_) return;
    // From {A, B} to {B, A} the first entry is new and its folder is stored; from {A, B} to {A}
    // only the list is, and a folder picked in a dialog stays.
    const bool neuerErster = !liste.isEmpty() && (gemerkt_.isEmpty() || liste.first() != gemerkt_.first());
    gemerkt_ = liste;
    QSettings s = Einstellungen();
    s.setValue(ListenSchluessel, liste);
    // The folder of the building opened or saved last is the one used last.
    if (neuerErster) s.setValue(OrdnerSchluessel, QFileInfo(liste.first()).absolutePath());
    s.sync();
    // Filled anew when it opens: an item may be the one that is running.
    if (menue_) menue_->setEnabled(!liste.isEmpty());
}

}  // namespace q3d::app
