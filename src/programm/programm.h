// All state of one running program (one instance per run, a fresh one per
// test). The members carry the names the program's documentation uses; each
// subsystem keeps its own part in a struct of its own folder.
#pragma once

#include <cstdint>
#include <string>

#include "catalog/vektor.h"
#include "platform/anschluesse.h"
#include "platform/ansi_textdatei.h"
#include "programm/bauwerk.h"
#include "programm/datei_zustand.h"
#include "programm/editier_zustand.h"
#include "programm/elementnamen.h"
#include "programm/foto_zustand.h"
#include "programm/formular.h"
#include "programm/lagen_zustand.h"
#include "programm/material_zustand.h"
#include "programm/sicht_zustand.h"
#include "programm/statik_zustand.h"
#include "programm/vorgang_zustand.h"
#include "programm/wiederherstellung_zustand.h"
#include "programm/zahltext.h"

namespace q3d {

struct Programm {
    explicit Programm(Ports ports);
    Programm(const Programm&) = delete;
    Programm& operator=(const Programm&) = delete;

    Ports io;
    AnsiTextdatei Dateisystem;  // serves io.textdatei unless the front end brings its own

    // The building and the global editing values.
    BWT Bauwerk;  // grows up to MaxSlots; slot 0 is the current stone
    std::int32_t AnzSteine = 0;
    std::uint8_t AktFarbe = 0;
    std::int32_t RefEcke = -1;
    HistT Historie;  // grows as needed; AnzHist entries in use
    std::int32_t AnzHist = 0;
    VorgangZustand Vorgaenge;  // operations of the history entries, and redo
    std::string Titel = StandardTitel;
    Punkt RefPkt;
    bool RefPktGesetzt = false;
    bool AutoRefEcke = false;

    SichtZustand Sicht;          // scenes, raster, projection
    EditierZustand Editieren;    // group matrix, dialog values, click state
    LagenZustand Lagen;          // layer table, layer plan
    AnleitungWahl Anleitung;     // step size and paper of the instructions
    MaterialZustand Material;    // boxes, stock, use counts, lists
    DateiZustand Dateien;        // what the file dialogs remember
    WiederherstellungZustand Wiederherstellung;  // the recovery copy after a crash
    FotoZustand Foto;            // the photo being computed, the last one made
    StatikZustand Statik;        // friction of the statics

    // The windows as data: the main window and the two dialogs.
    Formular Form1;
    Formular Form2;
    Formular Form3;
    Formular Form4;  // the instructions' step size and paper
    std::vector<Menueintrag> Menue;
    Regionales Region;  // decimal separator of the fields; the front end sets it

    // Set by "Beenden": the front end then closes the main window, which
    // asks the closing questions (FormClose).
    bool SchliessenAngefordert = false;
    // Set by the first activation of the main window, whose set-up must not
    // run again: the window is activated anew whenever a message box closes.
    bool Eingerichtet = false;
};

}  // namespace q3d
