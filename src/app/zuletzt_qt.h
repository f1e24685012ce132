// What the window keeps from one run to the next (QSettings): the buildings
// opened or saved last and the folder the file dialogs start in. Fills the
// submenu "Zuletzt geöffnet" of "Datei".
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <string>

class QMenu;

namespace q3d {
struct Programm;
}

namespace q3d::app {

// The settings file of the program (in the user's configuration folder).
QString EinstellungenDatei();

// The folder the file dialogs start in: the one used last, while it exists;
// else the working directory.
QString DialogOrdner();
void DialogOrdnerMerken(const QString& ordner);

class ZuletztListe {
public:
    // oeffnen: opens a building of the list, through the window's one road
    // into the core.
    ZuletztListe(Programm& P, std::function<void(const std::string&)> oeffnen);

    // The submenu; it shows the list as it is whenever it opens
    // (aboutToShow). Files that are gone are shown disabled.
    void Einhaengen(QMenu* menue);
    // After every call of the core: keeps the list when it changed.
    void Abgleichen();

private:
    void Fuellen();
    Programm& P_;
    std::function<void(const std::string&)> oeffnen_;
    QMenu* menue_ = nullptr;
    QStringList gemerkt_;
};

}  // namespace q3d::app
