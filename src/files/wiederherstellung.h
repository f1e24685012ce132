// Recovery after a crash. While the building has changes that are not saved,
// a copy of it (a construction file) and a short note of its title, of the
// file "Speichern" writes and of the time wait in the program's state
// folder, at most a delay after the change; saving, discarding and closing
// normally remove them. The next start offers what a program that no longer
// runs left behind. Each running program keeps its own pair of files, named
// by its Kennung; whether a program still runs is the caller's knowledge.
//
// Time comes in as arguments (a monotonic clock in ms for the delay, the
// wall clock in seconds for the note), so that every rule can be tested
// without waiting.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "programm/programm.h"

namespace q3d {

// $XDG_STATE_HOME/quirlo3d when that is an absolute path, else
// $HOME/.local/state/quirlo3d; empty when neither is known.
std::string WiederherstellungsOrdner(const char* xdgState, const char* home);

// A fingerprint of what the construction file of the building holds apart
// from the view: the stones that are not deleted (name, colour, the three
// stored vertices), the layers and the box selection. Turning or zooming the
// view is no change of the building; a stone placed and taken back is none.
std::uint64_t Bauwerksmerkmal(const Programm& P);

// Whether the building differs from the state of its file (or from the
// empty building it started as).
bool UngespeicherteAenderungen(const Programm& P);

// The building as it stands is the state of its file: after it was opened
// or saved, and after it was discarded. The recovery copy goes.
void BauwerkUnveraendert(Programm& P);

// Turns the recovery on: the copies go into `ordner` under `kennung`.
void WiederherstellungEinschalten(Programm& P, const std::string& ordner, const std::string& kennung);

// The program closes normally: the copy goes and nothing more is written.
void WiederherstellungBeenden(Programm& P);

// The paths of this program's copy and note.
std::string KopiePfad(const Programm& P);
std::string NotizPfad(const Programm& P);

// After every event: the ms from `jetzt` until the next copy is due, or
// none when no copy needs writing (no unsaved change, or the copy on disk
// holds the building as it stands, or the recovery is off). An unsaved
// building without a copy is removed from disk here. A change while a copy
// is due keeps the time it is due: the copy then takes every change so far.
std::optional<std::int64_t> WiederherstellungNachEreignis(Programm& P, std::int64_t jetzt);

// When the delay has passed: writes the copy through the shared text file,
// then the note with `wanduhr` (seconds since 1970). True when a copy was
// written. A failed write says so once (until a write succeeds again) and
// keeps the previous copy.
bool WiederherstellungFaellig(Programm& P, std::int64_t jetzt, std::int64_t wanduhr);

// One pair of files left in the state folder.
struct Wiederherstellungskopie {
    std::string Kennung;  // of the program that wrote it
    std::string Kopie;    // the construction file
    std::string Notiz;
    std::string Titel;
    std::string Pfad;     // the file "Speichern" wrote to: its folder and Titel + ".q3d"
    std::int64_t Zeit = 0;  // seconds since 1970
};

// The copies in `ordner` whose program no longer runs (`laeuft` of their
// Kennung is false), newest first; a note without its copy, or one that
// cannot be read, is passed over.
std::vector<Wiederherstellungskopie> Wiederherstellungskopien(const std::string& ordner,
                                                               const std::function<bool(const std::string&)>& laeuft);

// Local date and time as the question shows it ("03.05.2024 14:07").
std::string DatumUhrzeit(std::int64_t wanduhr);
std::string WiederherstellungsFrage(const Wiederherstellungskopie& k);

// Opens the copy as the building with unsaved changes: its title and
// folder are the original's, so "Speichern" writes the original file only
// when the user saves. This program's own copy takes the building at once,
// and the old pair goes only once that has been written.
bool WiederherstellungLaden(Programm& P, const Wiederherstellungskopie& k, std::int64_t wanduhr);

// The start question, asked for each copy in turn, newest first: Yes opens
// it and ends the asking (older copies wait for the next start), No removes
// it. True when a building was restored.
bool WiederherstellungAnbieten(Programm& P, const std::vector<Wiederherstellungskopie>& kopien,
                               std::int64_t wanduhr);

// Removes the copy and its note.
void KopieEntfernen(const Wiederherstellungskopie& k);

}  // namespace q3d
