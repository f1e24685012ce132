// The names of the window elements that the core looks up after building
// them, so that the place that builds an element and every place that finds
// it spell its name once. Elements that nothing looks up keep their names
// where they are built.
#pragma once

namespace q3d::Elementname {

inline constexpr const char* Bau = "Bau";
inline constexpr const char* BsBox = "BsBox";
inline constexpr const char* BsKopf = "BsKopf";
inline constexpr const char* BslDatei = "BslDatei";
inline constexpr const char* BsListe = "BsListe";
inline constexpr const char* Fehl = "Fehl";
inline constexpr const char* Fehlt = "Fehlt";
inline constexpr const char* FotoAbbrechen = "FotoAbbrechen";
inline constexpr const char* FotoBox = "FotoBox";
inline constexpr const char* FotoText = "FotoText";
inline constexpr const char* KopfLp = "KopfLp";
inline constexpr const char* Lagen = "Lagen";
inline constexpr const char* LagenBox = "LagenBox";
inline constexpr const char* Lageplan = "Lageplan";
inline constexpr const char* LageplanBox = "LageplanBox";
inline constexpr const char* LagKopf = "LagKopf";
inline constexpr const char* Mat = "Mat";
inline constexpr const char* MatBox = "MatBox";
inline constexpr const char* NextLp = "NextLp";
inline constexpr const char* prevLp = "prevLp";
inline constexpr const char* ProgressBar1 = "ProgressBar1";
inline constexpr const char* Rest = "Rest";
inline constexpr const char* SchliessBs = "SchliessBs";
inline constexpr const char* SchliessFehlt = "SchliessFehlt";
inline constexpr const char* SchliessLagen = "SchliessLagen";
inline constexpr const char* SchliessLp = "SchliessLp";
inline constexpr const char* SchliessMat = "SchliessMat";
inline constexpr const char* SchliessSuchen = "SchliessSuchen";
inline constexpr const char* SchliessUebrig = "SchliessUebrig";
inline constexpr const char* SchliessVerbrauch = "SchliessVerbrauch";
inline constexpr const char* Steinort = "Steinort";
inline constexpr const char* Suchen = "Suchen";
inline constexpr const char* SuchenKpf = "SuchenKpf";
inline constexpr const char* Uebrig = "Uebrig";
inline constexpr const char* Verbrauch = "Verbrauch";
inline constexpr const char* VerbrauchBox = "VerbrauchBox";
inline constexpr const char* Vorgabe = "Vorgabe";

}  // namespace q3d::Elementname
