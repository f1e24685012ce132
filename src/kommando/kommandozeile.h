// The command line: parsed once into an options struct whose start mode says
// whether the program shows its window or writes its outputs and ends.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "catalog/vektor.h"
#include "platform/ausgabe.h"
#include "programm/foto_zustand.h"
#include "programm/lagen_zustand.h"
#include "programm/material_zustand.h"
#include "programm/sicht_zustand.h"

namespace q3d {

enum class Startart {
    Fenster,   // the main window, with the file opened if one is given
    Ausgeben,  // write the outputs without a window, then end
    Hilfe,     // --help
    Version,   // --version
    Falsch,    // a wrong call: Fehler says what is wrong
};

// Exit codes of a run.
inline constexpr int ErfolgCode = 0;
inline constexpr int DateiFehlerCode = 1;  // a file could not be read or written
inline constexpr int AufrufFehlerCode = 2;  // a wrong call

inline constexpr int MaxBildSeite = 10000;  // pixels, --width and --height
inline constexpr int MaxKastenAnzahl = 9;
inline constexpr int MaxReibung = 10;        // --friction    // what the material line of a file holds

using Kastenwahl = std::array<std::int32_t, KastenZahl>;

// How an option takes its value.
enum class Optionsart {
    Schalter,         // no value: --help, --version
    Ausgabe,          // one output file; "-" is standard output
    MehrereDateien,   // an output of several files (OBJ and MTL): no "-"
    Wert,             // a value that is no output
    Bericht,          // no value: a report of the building on standard output
};

struct Langoption {
    const char* Name;  // "--image"
    Optionsart Art;
};

// Every long option, in the order --help shows them. An unambiguous
// prefix of one of them stands for it, as getopt_long takes it.
const std::vector<Langoption>& LangeOptionen();

struct Aufrufoptionen {
    Startart Art = Startart::Fenster;
    std::string Fehler;  // Falsch: the message, in German
    // Fenster: a message the window shows at its start (a subassembly file
    // given as the building).
    std::string Hinweis;

    std::string Datei;  // the construction file; empty: none

    // Outputs; an empty name: not asked for; "-": standard output.
    std::string Bild;          // --image
    std::string Anleitung;     // --instructions
    std::string Steinliste;    // --stone-list
    std::string Vorrat;        // --stock
    std::string Csv;           // --csv
    std::string CsvExcel;      // --csv-excel
    std::string Obj;           // --export-obj
    std::string Katalog;       // --export-catalog
    std::string Gltf;          // --export-gltf
    std::string Stl;           // --export-stl
    std::string Html;          // --export-html
    std::string Pov;           // --export-pov
    std::string Foto;          // --render
    std::string Speichern;     // --save

    Bildformat BildFormat = Bildformat::Png;  // from the extension of Bild

    // What the outputs are made of.
    std::optional<int> Lage;   // --layer: the plan of this layer instead of the view
    int Breite = BauBreite;    // --width, --height: the size of the building view
    int Hoehe = BauHoehe;
    bool GroesseGegeben = false;
    std::optional<Kastenwahl> Kaesten;  // --boxes, in box order
    std::string Anbau;                  // --attach
    std::optional<Punkt> Referenzpunkt; // --refpoint
    std::string Stein;                  // --stone: with --export-stl, this stone type alone
    Fotoguete Guete = Fotoguete::Normal;  // --quality of --render and --export-pov
    bool Standfestigkeit = false;       // --stability: whether the building stands
    bool Lagenschritte = false;         // --layer-steps: with --stability, after each layer
    std::optional<double> Reibung;      // --friction: with --stability
    AnleitungWahl Anleitungswahl;       // --step-size, --page-size
    bool AnleitungGewaehlt = false;

    bool HatAusgabe() const;
};

// argumente without the program name.
Aufrufoptionen KommandozeileLesen(const std::vector<std::string>& argumente);

// "K6,2xK6A,NS8": box keys in any case, each with an optional count "Nx";
// repeated keys add up. An empty text is the empty selection. On a wrong
// text returns nothing and puts the reason into fehler.
std::optional<Kastenwahl> KastenwahlLesen(const std::string& text, std::string& fehler);

// The picture format an output's name asks for by its extension (".png",
// ".jpg", ".jpeg", ".webp", in any case); "-" is PNG. Nothing for another
// or no extension.
std::optional<Bildformat> BildformatAusName(const std::string& pfad);

std::string Hilfetext();   // --help
std::string Kurzaufruf();  // after the message of a wrong call
// --version: the program's version, the commit it was built from and the
// Qt version it runs with (and was built with, where they differ).
std::string Versionstext(const std::string& qtLaufzeit, const std::string& qtGebaut);

}  // namespace q3d
